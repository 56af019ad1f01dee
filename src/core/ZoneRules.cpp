// Offsets are found by bisection in the list of changes. A reading maps back
// to instants by trying each offset in force near it: an offset o gives the
// instant reading - o, which counts only where o is in force then.
#include "ZoneRules.h"

#include <algorithm>

namespace kelvaro {
namespace {

// Wider than any offset a zone has used: readings and instants differ by
// less than this.
constexpr std::int64_t OffsetReach = 26 * 60;

}  // namespace

std::int64_t ReadingMinuteOf(const CalendarDate& date, std::int32_t minuteOfDay) {
    return EpochDayOf(date) * MinutesPerDay64 + minuteOfDay;
}

ZoneRules ZoneRules::Fixed(std::string name, std::int32_t offsetMinutes, std::string abbreviation) {
    return ZoneRules(std::move(name),
                     {ZoneOffset{0, offsetMinutes, false, std::move(abbreviation)}});
}

ZoneRules::ZoneRules(std::string name, std::vector<ZoneOffset> offsets)
    : name_(std::move(name)), offsets_(std::move(offsets)) {
    if (offsets_.empty()) offsets_.push_back(ZoneOffset{});
}

const ZoneOffset& ZoneRules::OffsetAt(UtcMinute instant) const {
    // The last offset that starts at or before the instant; the first one
    // also holds before its start.
    const auto later = std::upper_bound(
        offsets_.begin() + 1, offsets_.end(), instant,
        [](UtcMinute value, const ZoneOffset& offset) { return value < offset.From; });
    return *(later - 1);
}

bool ZoneRules::NextChangeAfter(UtcMinute instant, UtcMinute& change) const {
    const auto later = std::upper_bound(
        offsets_.begin() + 1, offsets_.end(), instant,
        [](UtcMinute value, const ZoneOffset& offset) { return value < offset.From; });
    if (later == offsets_.end()) return false;
    change = later->From;
    return true;
}

ReadingInstants ZoneRules::InstantsOf(std::int64_t reading) const {
    // Each offset in force near the reading gives one candidate instant,
    // inside that offset's own stretch; the stretches follow one another,
    // so the candidates come in time order.
    UtcMinute passes[4];
    std::int32_t count = 0;
    UtcMinute start = reading - OffsetReach;
    while (start <= reading + OffsetReach) {
        const ZoneOffset& offset = OffsetAt(start);
        UtcMinute end = 0;
        const bool hasEnd = NextChangeAfter(start, end);
        const UtcMinute instant = reading - offset.Minutes;
        if (instant >= start && (!hasEnd || instant < end) && count < 4) passes[count++] = instant;
        if (!hasEnd) break;
        start = end;
    }
    ReadingInstants found;
    if (count == 0) {
        found.First = found.Second = FirstInstantFrom(reading);
        return found;
    }
    found.Count = count >= 2 ? 2 : 1;
    found.First = passes[0];
    found.Second = passes[count >= 2 ? 1 : 0];
    return found;
}

UtcMinute ZoneRules::FirstInstantFrom(std::int64_t reading) const {
    // The earliest instant whose reading is not before `reading`: readings
    // grow with instants except at a switch back, so a scan over the offsets
    // near it finds the candidates.
    UtcMinute best = reading - OffsetAt(reading).Minutes;
    bool haveBest = false;
    UtcMinute start = reading - OffsetReach;
    while (start <= reading + OffsetReach) {
        const ZoneOffset& offset = OffsetAt(start);
        UtcMinute end = 0;
        const bool hasEnd = NextChangeAfter(start, end);
        // Within [start, end) the reading is instant + offset.
        UtcMinute candidate = std::max(start, reading - offset.Minutes);
        if ((!hasEnd || candidate < end) && (!haveBest || candidate < best)) {
            best = candidate;
            haveBest = true;
        }
        if (!hasEnd) break;
        start = end;
    }
    return best;
}

UtcMinute ZoneRules::LastInstantBefore(std::int64_t reading) const {
    // The mirror of FirstInstantFrom: the latest candidate of each offset
    // near the reading whose reading is still earlier.
    UtcMinute best = reading - 1 - OffsetAt(reading).Minutes;
    bool haveBest = false;
    UtcMinute start = reading - OffsetReach;
    while (start <= reading + OffsetReach) {
        const ZoneOffset& offset = OffsetAt(start);
        UtcMinute end = 0;
        const bool hasEnd = NextChangeAfter(start, end);
        UtcMinute candidate = reading - 1 - offset.Minutes;
        if (hasEnd) candidate = std::min(candidate, end - 1);
        if (candidate >= start && (!haveBest || candidate > best)) {
            best = candidate;
            haveBest = true;
        }
        if (!hasEnd) break;
        start = end;
    }
    return best;
}

const ZoneRules& UtcZone() {
    static const ZoneRules utc = ZoneRules::Fixed("UTC", 0, "UTC");
    return utc;
}

DayMinute DayMinuteOfReading(std::int64_t reading) {
    const std::int64_t day = reading >= 0 ? reading / MinutesPerDay64
                                          : -((-reading + MinutesPerDay64 - 1) / MinutesPerDay64);
    return {DateOfEpochDay(day), static_cast<std::int32_t>(reading - day * MinutesPerDay64)};
}

}  // namespace kelvaro
