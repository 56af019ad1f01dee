// The clock of `kelvaro --now`: it starts at the given instant and moves on
// from there as time passes, so a demonstration or a check at a fixed moment
// still sees the current period change. The Planner's timers take their
// phase from this clock itself, so its minutes need not turn with the
// system clock's.
#pragma once

#include <cstdint>
#include <functional>

#include "UtcInstant.h"

namespace kelvaro {

// Milliseconds gone since the clock started.
using Elapsed = std::function<std::int64_t()>;

// `start` plus `sinceStart`.
InstantClock ClockFrom(UtcInstant start, Elapsed sinceStart);

// Starts now at `start` and runs on the system's monotonic time.
InstantClock ClockFromNow(UtcInstant start);

}  // namespace kelvaro
