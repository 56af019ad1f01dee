// A timer may wake late under load, so only a difference of several
// seconds counts as a jump; a false alarm only re-reads the clock.
#include "ClockTimes.h"

#include <algorithm>
#include <cstdlib>

namespace kelvaro {

namespace {

constexpr std::int64_t BoundaryMargin = 50;
constexpr std::int64_t JumpTolerance = 10'000;

}  // namespace

int MillisecondsUntilMinute(UtcInstant now, UtcMinute minute, std::int64_t longest) {
    const std::int64_t wait =
        StartOfMinute(minute).Milliseconds - now.Milliseconds + BoundaryMargin;
    return static_cast<int>(std::clamp<std::int64_t>(wait, 0, longest));
}

bool ClockJumps::Jumped(UtcInstant now) {
    const std::int64_t passed = monotonic_.isValid() ? monotonic_.restart() : 0;
    if (!monotonic_.isValid()) monotonic_.start();
    const bool jumped =
        last_ && std::abs(now.Milliseconds - last_->Milliseconds - passed) > JumpTolerance;
    last_ = now;
    return jumped;
}

}  // namespace kelvaro
