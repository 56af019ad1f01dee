// Kelvaro's entry point. The command line is read first: help, the version
// and a usage error need no display. Without a display that answers, it says
// so in one line instead of letting the toolkit abort; otherwise it runs the
// window set, in the desktop's language, and returns its status. Its own
// texts on the terminal are in that language too.
#include <QCoreApplication>
#include <cstdio>
#include <optional>
#include <string>

#include "Application.h"
#include "DisplayCheck.h"
#include "HomeFolder.h"
#include "StartClock.h"
#include "StartOptions.h"
#include "Translations.h"
#include "WindowSet.h"

int main(int argc, char** argv) {
    // Help, a usage error and an ignored argument are worded in the
    // desktop's language before any display is asked for: a plain core
    // application carries the catalogues until the window set's own.
    std::optional<QCoreApplication> words(std::in_place, argc, argv);
    kelvaro::InstallTranslations(*words);
    const kelvaro::StartOptions options = kelvaro::ReadStartOptions(argc, argv);
    switch (options.Mode) {
        case kelvaro::StartMode::Help:
            std::fputs(kelvaro::HelpText().c_str(), stdout);
            return 0;
        case kelvaro::StartMode::Version:
            std::fputs(kelvaro::VersionText().c_str(), stdout);
            return 0;
        case kelvaro::StartMode::UsageError:
            std::fputs(kelvaro::UsageErrorText(options.Problem).c_str(), stderr);
            return kelvaro::ExitUsage;
        case kelvaro::StartMode::MainWindow:
        case kelvaro::StartMode::Planner:
        case kelvaro::StartMode::Tray:
            break;
    }
    for (const std::string& argument : options.Ignored) {
        std::fputs(kelvaro::IgnoredArgumentText(argument).c_str(), stderr);
    }
    words.reset();
    // The suggestion names the program as it was started, so that it can be
    // copied as it stands, from a build folder as well as from PATH.
    const char* program =
        (argc > 0 && argv[0] != nullptr && argv[0][0] != '\0') ? argv[0] : "kelvaro";
    std::optional<kelvaro::DisplayCheck> display(std::in_place, program);
    if (display->Problem()) {
        std::fputs(display->Problem()->c_str(), stderr);
        return 1;
    }
    if (const std::optional<std::string> homeless = kelvaro::SettleHomeFolder()) {
        std::fputs(homeless->c_str(), stderr);
    }
    kelvaro::TApplication app(argc, argv);
    kelvaro::InstallTranslations(app);
    display.reset();  // the toolkit has its own connection now
    const kelvaro::InstantClock clock = options.Now ? kelvaro::ClockFromNow(*options.Now)
                                                    : kelvaro::InstantClock(kelvaro::SystemUtcNow);
    return kelvaro::RunKelvaro(app, kelvaro::StandardWindowSteps(), options.Mode,
                               kelvaro::PlannerFromModule(), clock);
}
