// Kelvaro's entry point. Without a display that answers, it says so in one
// line instead of letting the toolkit abort; otherwise it runs the window set
// and returns 0 whatever happened.
#include <cstdio>
#include <optional>
#include <string>

#include "Application.h"
#include "DisplayCheck.h"
#include "StartOptions.h"
#include "WindowSet.h"

int main(int argc, char** argv) {
    const kelvaro::StartMode mode = kelvaro::StartModeOf(argc, argv);
    if (mode == kelvaro::StartMode::Help || mode == kelvaro::StartMode::Version) {
        const std::string text =
            mode == kelvaro::StartMode::Help ? kelvaro::HelpText() : kelvaro::VersionText();
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    // The suggestion names the program as it was started, so that it can be
    // copied as it stands, from a build folder as well as from PATH.
    const char* program =
        (argc > 0 && argv[0] != nullptr && argv[0][0] != '\0') ? argv[0] : "kelvaro";
    std::optional<kelvaro::DisplayCheck> display(std::in_place, program);
    if (display->Problem()) {
        std::fputs(display->Problem()->c_str(), stderr);
        return 1;
    }
    kelvaro::TApplication app(argc, argv);
    display.reset();  // the toolkit has its own connection now
    return kelvaro::RunKelvaro(app, kelvaro::StandardWindowSteps(), mode);
}
