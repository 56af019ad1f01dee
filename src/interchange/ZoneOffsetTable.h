// The table of offsets of anything that answers date/tz's get_info for an
// instant (a zone of the zone data, a POSIX rule), from half a year before
// the range to half a year after it, each change kept to the minute.
#pragma once

#include <date/tz.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro {

// One offset from an instant on; plain C++17, for the file built as such.
struct TableOffset {
    std::int64_t FromMinute = 0;  // minutes since 1970 UTC
    std::int32_t Minutes = 0;     // east of UTC
    bool Daylight = false;
    std::string Abbreviation;
};

// Seconds since 1970 UTC as minutes, rounded toward earlier minutes; zones
// change on whole minutes here.
inline std::int64_t MinuteOfSeconds(std::int64_t seconds) {
    return seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
}

inline std::int64_t MinuteOf(date::sys_seconds time) {
    return MinuteOfSeconds(time.time_since_epoch().count());
}

template <class Zone>
std::vector<TableOffset> OffsetsOf(const Zone& zone) {
    using namespace std::chrono;
    const date::sys_seconds from = date::sys_days{date::year{2001} / 6 / 1};
    const date::sys_seconds until = date::sys_days{date::year{2062} / 7 / 1};
    std::vector<TableOffset> offsets;
    date::sys_seconds at = from;
    while (at < until) {
        const date::sys_info info = zone.get_info(at);
        const auto minutes = static_cast<std::int32_t>(info.offset.count() / 60);
        if (offsets.empty() || offsets.back().Minutes != minutes) {
            offsets.push_back(TableOffset{offsets.empty() ? 0 : MinuteOf(info.begin), minutes,
                                          info.save != std::chrono::minutes{0}, info.abbrev});
        }
        if (info.end <= at) break;
        at = info.end;
    }
    return offsets;
}

}  // namespace kelvaro
