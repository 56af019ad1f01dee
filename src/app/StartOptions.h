// The command line of kelvaro: --planner, --tray, --now, --help and --version. Read
// before the application object exists, so --help, --version and a usage
// error need no display.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "UtcInstant.h"

namespace kelvaro {

enum class StartMode { MainWindow, Planner, Tray, Help, Version, UsageError };

struct StartOptions {
    StartMode Mode = StartMode::MainWindow;
    // --now: the instant the program's clock starts at.
    std::optional<UtcInstant> Now;
    // With StartMode::UsageError: what is wrong, in one line.
    std::string Problem;
    // Arguments that mean nothing to Kelvaro: each is named once on standard
    // error and the program starts as without it.
    std::vector<std::string> Ignored;
};

// A --now that is not a real date and time of the process's zone is a usage
// error; an unknown option or an argument that is no option is ignored.
// Otherwise the first of --help and --version wins, then --planner, then
// --tray.
StartOptions ReadStartOptions(int argc, const char* const* argv);
StartMode StartModeOf(int argc, const char* const* argv);

std::string HelpText();
std::string VersionText();
// The problem and where help is, as kelvaro-calc says it.
std::string UsageErrorText(const std::string& problem);
// "kelvaro: '--colour=red' ignored; see kelvaro --help".
std::string IgnoredArgumentText(const std::string& argument);

// The status of a run that ended with a usage error.
constexpr int ExitUsage = 2;

}  // namespace kelvaro
