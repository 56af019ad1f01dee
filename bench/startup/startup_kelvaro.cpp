// Kelvaro's own start-up, exactly as the kelvaro program runs it, stopped at
// the main window's first paint.
#include "Application.h"
#include "DisplayCheck.h"
#include "FirstPaintProbe.h"
#include "WindowSet.h"

#include <optional>

int main(int argc, char** argv) {
    std::optional<kelvaro::DisplayCheck> display(std::in_place, argv[0]);
    if (display->Problem()) {
        return 1;
    }
    kelvaro::TApplication app(argc, argv);
    display.reset();
    // Only the main window is shown at start-up, so the first top-level paint
    // is the main window's.
    FirstPaintProbe probe(&app);
    return kelvaro::RunKelvaro(app, kelvaro::StandardWindowSteps());
}
