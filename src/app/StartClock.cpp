// Monotonic time drives the clock, so setting the system's wall clock does
// not move a clock that was started at a chosen moment.
#include "StartClock.h"

#include <QElapsedTimer>
#include <memory>

namespace kelvaro {

InstantClock ClockFrom(UtcInstant start, Elapsed sinceStart) {
    return [start, sinceStart = std::move(sinceStart)] {
        return UtcInstant{start.Milliseconds + sinceStart()};
    };
}

InstantClock ClockFromNow(UtcInstant start) {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return ClockFrom(start, [timer] { return std::int64_t{timer->elapsed()}; });
}

}  // namespace kelvaro
