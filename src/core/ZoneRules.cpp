// Offsets are found by bisection in the list of changes. A reading maps back
// to instants by trying each offset in force near it: an offset o gives the
// instant reading - o, which counts only where o is in force then.
#include "ZoneRules.h"

#include <algorithm>
#include <optional>

namespace kelvaro {
namespace {

// Wider than any offset a zone has used: readings and instants differ by
// less than this.
constexpr std::int64_t OffsetReach = 26 * 60;

// The part of one offset's stretch that lies near a reading: Start up to End
// (none where no change follows).
struct Stretch {
    std::int32_t Offset = 0;
    UtcMinute Start = 0;
    bool HasEnd = false;
    UtcMinute End = 0;

    bool Holds(UtcMinute instant) const { return instant >= Start && (!HasEnd || instant < End); }
};

// Each offset in force within OffsetReach of a reading, in time order: the
// only offsets that can give the reading.
template <typename Visit>
void ForEachStretchNear(const ZoneRules& zone, std::int64_t reading, Visit visit) {
    UtcMinute start = reading - OffsetReach;
    while (start <= reading + OffsetReach) {
        Stretch stretch{zone.OffsetAt(start).Minutes, start, false, 0};
        stretch.HasEnd = zone.NextChangeAfter(start, stretch.End);
        visit(stretch);
        if (!stretch.HasEnd) break;
        start = stretch.End;
    }
}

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
    ForEachStretchNear(*this, reading, [&](const Stretch& stretch) {
        const UtcMinute instant = reading - stretch.Offset;
        if (stretch.Holds(instant) && count < 4) passes[count++] = instant;
    });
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
    // grow with instants except at a switch back, so the earliest candidate
    // of the stretches near it is the one.
    std::optional<UtcMinute> best;
    ForEachStretchNear(*this, reading, [&](const Stretch& stretch) {
        // Within a stretch the reading is instant + offset.
        const UtcMinute candidate = std::max(stretch.Start, reading - stretch.Offset);
        if (stretch.Holds(candidate) && (!best || candidate < *best)) best = candidate;
    });
    return best ? *best : reading - OffsetAt(reading).Minutes;
}

UtcMinute ZoneRules::LastInstantBefore(std::int64_t reading) const {
    // The mirror of FirstInstantFrom: the latest candidate of the stretches
    // whose reading is still earlier.
    std::optional<UtcMinute> best;
    ForEachStretchNear(*this, reading, [&](const Stretch& stretch) {
        UtcMinute candidate = reading - 1 - stretch.Offset;
        if (stretch.HasEnd) candidate = std::min(candidate, stretch.End - 1);
        if (stretch.Holds(candidate) && (!best || candidate > *best)) best = candidate;
    });
    return best ? *best : reading - 1 - OffsetAt(reading).Minutes;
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
