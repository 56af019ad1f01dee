// The command line of kelvaro: --planner, --help and --version; any other
// argument is ignored, as it always was. Read before the application object
// exists, so --help and --version need no display.
#pragma once

#include <string>

namespace kelvaro {

enum class StartMode { MainWindow, Planner, Help, Version };

// The first of --help and --version wins; otherwise --planner, if given.
StartMode StartModeOf(int argc, const char* const* argv);

std::string HelpText();
std::string VersionText();

}  // namespace kelvaro
