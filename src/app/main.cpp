// Kelvaro's entry point. Without any display to show a window on, it says so
// in one line instead of letting the toolkit abort; otherwise it runs the
// window set and returns 0 whatever happened.
#include <QtGlobal>
#include <cstdio>
#include <string>

#include "Application.h"
#include "StartOptions.h"
#include "WindowSet.h"

namespace {

bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    const kelvaro::StartMode mode = kelvaro::StartModeOf(argc, argv);
    if (mode == kelvaro::StartMode::Help || mode == kelvaro::StartMode::Version) {
        const std::string text =
            mode == kelvaro::StartMode::Help ? kelvaro::HelpText() : kelvaro::VersionText();
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    if (!DisplayAvailable()) {
        // The suggestion names the program as it was started, so that it can
        // be copied as it stands, from a build folder as well as from PATH.
        const char* program =
            (argc > 0 && argv[0] != nullptr && argv[0][0] != '\0') ? argv[0] : "kelvaro";
        std::fprintf(stderr,
                     "kelvaro: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                     "to run it without one, use: xvfb-run -a %s\n",
                     program);
        return 1;
    }
    kelvaro::TApplication app(argc, argv);
    return kelvaro::RunKelvaro(app, kelvaro::StandardWindowSteps(), mode);
}
