// The version comes from the project's CMake version, so the text can never
// lag behind a release.
#include "StartOptions.h"

#include "KelvaroVersion.h"

#include <string_view>

namespace kelvaro {

StartMode StartModeOf(int argc, const char* const* argv) {
    bool planner = false;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) {
            continue;
        }
        const std::string_view argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            return StartMode::Help;
        }
        if (argument == "--version") {
            return StartMode::Version;
        }
        planner = planner || argument == "--planner";
    }
    return planner ? StartMode::Planner : StartMode::MainWindow;
}

std::string HelpText() {
    return "Usage: kelvaro [--planner]\n"
           "\n"
           "Biorhythmic acupuncture calculator: the cycle codes and the active point\n"
           "of a moment, and the Planner with a day's periods, a week's points and\n"
           "when a point opens.\n"
           "\n"
           "Options:\n"
           "  --planner   open the Planner on its own; the program ends when it closes\n"
           "  --help, -h  show this text\n"
           "  --version   show the version\n"
           "\n"
           "Any other argument is ignored. In the main window, F2 or the context menu\n"
           "opens the Planner.\n";
}

std::string VersionText() { return "kelvaro " + std::string(KelvaroVersion) + "\n"; }

}  // namespace kelvaro
