// The clock wrapper keeps its last second and answer in shared state owned by
// the returned function object (copies of it share one cache).
#include "SecondClock.h"

#include <memory>
#include <optional>

namespace kelvaro::cli {

LocalClock PerSecond(InstantClock clock, ReadingOf reading) {
    struct Cache {
        InstantClock Clock;
        ReadingOf Reading;
        std::optional<std::int64_t> Second;
        LocalDateTime Moment;
    };
    auto cache = std::make_shared<Cache>(Cache{std::move(clock), std::move(reading), {}, {}});
    return [cache] {
        const UtcInstant now = cache->Clock();
        const std::int64_t second = MinuteOf(now) * 60 + MillisecondsIntoMinute(now) / 1000;
        if (second != cache->Second) {
            cache->Moment = cache->Reading(now);
            cache->Second = second;
        }
        return cache->Moment;
    };
}

}  // namespace kelvaro::cli
