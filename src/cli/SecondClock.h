// A clock that asks the underlying local clock at most once per second of
// wall-clock time and otherwise repeats its last answer. The answer is minute
// exact all the same, since a minute can only change when the second does;
// batch uses it because every line's YEAR step reads the clock.
#pragma once

#include "LocalClock.h"

#include <ctime>
#include <functional>

namespace kelvaro::cli {

// The wall-clock second it counts by; the system's by default.
using SecondSource = std::function<std::time_t()>;

LocalClock PerSecond(
    LocalClock clock, SecondSource seconds = [] { return std::time(nullptr); });

}  // namespace kelvaro::cli
