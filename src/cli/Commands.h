// Running kelvaro-calc: parse the arguments, run the command, write its
// output and return the exit status (0 done, 1 nothing found, a batch line
// failed or output failed, 2 usage error or rejected entry). The streams and the clock of
// instants come from the caller, so main() is the only place that knows the process.
#pragma once

#include "UtcInstant.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace kelvaro::cli {

inline constexpr int ExitDone = 0;
inline constexpr int ExitFailedLines = 1;
inline constexpr int ExitNothingFound = 1;
inline constexpr int ExitUsage = 2;

// `decimalSeparator`: the locale's, for a longitude typed as the user writes numbers.
int RunCommandLine(const std::vector<std::string_view>& args, std::FILE* in, std::FILE* out,
                   std::FILE* err, const InstantClock& clock,
                   std::string_view decimalSeparator = ".");

}  // namespace kelvaro::cli
