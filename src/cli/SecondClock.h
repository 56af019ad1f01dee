// A clock that asks the underlying local clock at most once per second of
// wall-clock time and otherwise repeats its last answer. The answer is minute
// exact all the same, since a minute can only change when the second does;
// batch uses it because every line's YEAR step reads the clock.
#pragma once

#include "LocalClock.h"

namespace kelvaro::cli {

LocalClock PerSecond(LocalClock clock);

}  // namespace kelvaro::cli
