// Kelvaro's entry point. Without any display to show a window on, it says so
// in one line instead of letting the toolkit abort; otherwise it runs the
// window set and returns 0 whatever happened.
#include <QtGlobal>
#include <cstdio>

#include "Application.h"
#include "WindowSet.h"

namespace {

bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable()) {
        std::fputs(
            "kelvaro: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "to run it without one, use: xvfb-run -a kelvaro\n",
            stderr);
        return 1;
    }
    kelvaro::TApplication app(argc, argv);
    return kelvaro::RunKelvaro(app, kelvaro::StandardWindowSteps());
}
