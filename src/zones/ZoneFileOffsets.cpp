// The table runs over the same stretch as that of a POSIX rule
// (ZoneOffsetTable.h), from half a year before the range to half a year
// after it, so the sun may take a reading from just outside.
#include "ZoneFileOffsets.h"

#include <cctz/civil_time.h>
#include <cctz/time_zone.h>

#include <chrono>

namespace kelvaro {
namespace {

using Seconds = cctz::time_point<cctz::seconds>;

TableOffset OffsetFrom(const cctz::time_zone& zone, Seconds at, std::int64_t fromMinute) {
    const cctz::time_zone::absolute_lookup info = zone.lookup(at);
    return TableOffset{fromMinute, static_cast<std::int32_t>(info.offset / 60), info.is_dst,
                       info.abbr != nullptr ? std::string(info.abbr) : std::string()};
}

}  // namespace

std::optional<std::vector<TableOffset>> OffsetsOfZoneFile(const std::string& nameOrPath) {
    cctz::time_zone zone;
    // cctz falls back to UTC for a name it cannot load and says so only in
    // its result: a missing zone must never be read as UTC.
    if (!cctz::load_time_zone(nameOrPath, &zone)) return std::nullopt;
    const cctz::time_zone utc = cctz::utc_time_zone();
    const Seconds from = cctz::convert(cctz::civil_second(2001, 6, 1, 0, 0, 0), utc);
    const Seconds until = cctz::convert(cctz::civil_second(2062, 7, 1, 0, 0, 0), utc);

    std::vector<TableOffset> offsets{OffsetFrom(zone, from, 0)};
    Seconds at = from;
    cctz::time_zone::civil_transition change;
    while (zone.next_transition(at, &change)) {
        // The instant of a change is its first civil time after it, read in
        // the offset that follows (for a switch back that reading repeats:
        // its later pass is the change).
        const Seconds instant = zone.lookup(change.to).post;
        if (instant <= at || instant >= until) break;
        at = instant;
        TableOffset next =
            OffsetFrom(zone, instant, MinuteOfSeconds(instant.time_since_epoch().count()));
        // Only a change of offset moves the clock; a new abbreviation or
        // summer-time flag alone is no change of readings.
        if (next.Minutes != offsets.back().Minutes) offsets.push_back(std::move(next));
    }
    return offsets;
}

}  // namespace kelvaro
