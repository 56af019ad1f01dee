// The Planner's timers against the program's clock of instants: how long to
// sleep until a minute of that clock (its phase taken from the clock's own
// instant, never from the system's time beside it), and whether the clock
// jumped since it was last read (a machine that slept, a wall clock that
// was set), told by a monotonic timer running beside it.
#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <optional>

#include "UtcInstant.h"

namespace kelvaro {

// Milliseconds from `now` until a little after the start of `minute`, so
// the clock surely reads it: 0 when that has passed, at most `longest`.
int MillisecondsUntilMinute(UtcInstant now, UtcMinute minute, std::int64_t longest);

class ClockJumps {
 public:
    // Whether the clock moved otherwise than the monotonic time since the
    // last call, by more than a timer's lateness; false on the first call.
    bool Jumped(UtcInstant now);

 private:
    QElapsedTimer monotonic_;
    std::optional<UtcInstant> last_;
};

}  // namespace kelvaro
