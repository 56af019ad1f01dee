// Kelvaro's own start-up, exactly as the kelvaro program runs it (the same
// RunProgram as its main, with the command line, the display check and the
// catalogues of the desktop's language), stopped at the main window's first
// paint.
#include "FirstPaintProbe.h"
#include "Program.h"

int main(int argc, char** argv) {
    // Only the main window is shown at start-up, so the first top-level paint
    // is the main window's.
    return kelvaro::RunProgram(argc, argv,
                               [](kelvaro::TApplication& app) { new FirstPaintProbe(&app); });
}
