// The program's clock gives an instant, never a reading: milliseconds since
// 1970-01-01 00:00 UTC. Only a zone turns an instant into a clock reading
// (ClockReadingAt), so the second pass of a repeated hour stays itself.
// Whatever waits for the next minute takes the phase from the same
// instant, so a clock fixed by a test or by --now moves every timer alike.
#pragma once

#include "ZoneRules.h"

#include <compare>
#include <cstdint>
#include <functional>

namespace kelvaro {

inline constexpr std::int64_t MillisecondsPerMinute64 = 60'000;

struct UtcInstant {
    std::int64_t Milliseconds = 0;

    friend auto operator<=>(const UtcInstant&, const UtcInstant&) = default;
};

// The minute holding an instant (instants before 1970 round down).
constexpr UtcMinute MinuteOf(UtcInstant instant) {
    const std::int64_t ms = instant.Milliseconds;
    return ms / MillisecondsPerMinute64 - (ms % MillisecondsPerMinute64 < 0 ? 1 : 0);
}

// How far into its minute an instant lies, 0..59999.
constexpr std::int64_t MillisecondsIntoMinute(UtcInstant instant) {
    return instant.Milliseconds - MinuteOf(instant) * MillisecondsPerMinute64;
}

constexpr UtcInstant StartOfMinute(UtcMinute minute) {
    return UtcInstant{minute * MillisecondsPerMinute64};
}

using InstantClock = std::function<UtcInstant()>;

// The system's wall clock.
UtcInstant SystemUtcNow();

}  // namespace kelvaro
