// The clock of `kelvaro --now`: it starts at the given minute and moves on
// from there as time passes, so a demonstration or a check at a fixed moment
// still sees the current period change.
#pragma once

#include <cstdint>
#include <functional>

#include "LocalClock.h"

namespace kelvaro {

// Milliseconds gone since the clock started.
using Elapsed = std::function<std::int64_t()>;

// `start` plus the whole minutes of `sinceStart`, counted from `intoMinute`
// milliseconds into the start minute.
LocalClock ClockFrom(const LocalDateTime& start, Elapsed sinceStart, std::int64_t intoMinute = 0);

// Starts now at `start` and runs on the system's monotonic time. Its minute
// turns when the system clock's minute turns, so whatever waits for the next
// minute on the system clock sees this clock's minute change as well.
LocalClock ClockFromNow(const LocalDateTime& start);

}  // namespace kelvaro
