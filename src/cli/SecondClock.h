// The readings of a clock of instants, worked out at most once per second of
// that clock and otherwise repeated. The answer is minute exact all the
// same, since a minute can only change when the second does; batch uses it
// because every line's YEAR step reads the clock, and a reading (the zone's
// rules, or the C library's) costs far more than the instant.
#pragma once

#include "LocalClock.h"
#include "UtcInstant.h"

#include <functional>

namespace kelvaro::cli {

// How an instant is read: in the process's zone or in a zone's rules.
using ReadingOf = std::function<LocalDateTime(UtcInstant)>;

LocalClock PerSecond(InstantClock clock, ReadingOf reading);

}  // namespace kelvaro::cli
