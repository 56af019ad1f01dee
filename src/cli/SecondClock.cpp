// The clock wrapper keeps its last second and answer in shared state owned by
// the returned function object (copies of it share one cache).
#include "SecondClock.h"

#include <memory>

namespace kelvaro::cli {

LocalClock PerSecond(LocalClock clock, SecondSource seconds) {
    struct Cache {
        LocalClock Clock;
        SecondSource Seconds;
        std::time_t Second = -1;
        LocalDateTime Moment;
    };
    auto cache = std::make_shared<Cache>(Cache{std::move(clock), std::move(seconds), -1, {}});
    return [cache] {
        const std::time_t now = cache->Seconds();
        if (now != cache->Second) {
            cache->Moment = cache->Clock();
            cache->Second = now;
        }
        return cache->Moment;
    };
}

}  // namespace kelvaro::cli
