// The program's run, from the command line to the end of the event loop.
// The command line is read first: help, the version and a usage error need
// no display. Without a display that answers, it says so in one line
// instead of letting the toolkit abort; otherwise it runs the window set, in
// the desktop's language, and returns its status. Its own texts on the
// terminal are in that language too.
#include "Program.h"

#include <QCoreApplication>
#include <cstdio>
#include <optional>
#include <string>

#include "DisplayCheck.h"
#include "HomeFolder.h"
#include "StartClock.h"
#include "StartOptions.h"
#include "Translations.h"
#include "WindowSet.h"

namespace kelvaro {

int RunProgram(int argc, char** argv, const ApplicationMade& made) {
    // Help, a usage error and an ignored argument are worded in the
    // desktop's language before any display is asked for: a plain core
    // application carries the catalogues until the window set's own.
    std::optional<QCoreApplication> words(std::in_place, argc, argv);
    InstallTranslations(*words);
    const StartOptions options = ReadStartOptions(argc, argv);
    switch (options.Mode) {
        case StartMode::Help:
            std::fputs(HelpText().c_str(), stdout);
            return 0;
        case StartMode::Version:
            std::fputs(VersionText().c_str(), stdout);
            return 0;
        case StartMode::UsageError:
            std::fputs(UsageErrorText(options.Problem).c_str(), stderr);
            return ExitUsage;
        case StartMode::MainWindow:
        case StartMode::Planner:
        case StartMode::Tray:
            break;
    }
    for (const std::string& argument : options.Ignored) {
        std::fputs(IgnoredArgumentText(argument).c_str(), stderr);
    }
    words.reset();
    // The suggestion names the program as it was started, so that it can be
    // copied as it stands, from a build folder as well as from PATH.
    const char* program =
        (argc > 0 && argv[0] != nullptr && argv[0][0] != '\0') ? argv[0] : "kelvaro";
    std::optional<DisplayCheck> display(std::in_place, program);
    if (display->Problem()) {
        std::fputs(display->Problem()->c_str(), stderr);
        return 1;
    }
    if (const std::optional<std::string> homeless = SettleHomeFolder()) {
        std::fputs(homeless->c_str(), stderr);
    }
    TApplication app(argc, argv);
    InstallTranslations(app);
    display.reset();  // the toolkit has its own connection now
    if (made) {
        made(app);
    }
    const InstantClock clock =
        options.Now ? ClockFromNow(*options.Now) : InstantClock(SystemUtcNow);
    return RunKelvaro(app, StandardWindowSteps(), options.Mode, PlannerFromModule(), clock);
}

}  // namespace kelvaro
