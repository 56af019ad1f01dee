// The whole of the kelvaro program: the command line, the display check, the
// language and the window set. main() is only this; the start-up benchmark
// runs the same, so what it measures is what a user starts.
#pragma once

#include <functional>

#include "Application.h"

namespace kelvaro {

// Called once the application object exists and before any window is made.
using ApplicationMade = std::function<void(TApplication&)>;

// The program's run and its exit status.
int RunProgram(int argc, char** argv, const ApplicationMade& made = {});

}  // namespace kelvaro
