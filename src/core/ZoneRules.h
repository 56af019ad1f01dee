// A time zone as the timeline reads it: a name and its offsets from UTC as a
// list of changes, filled from the system's zone data outside the core (or a
// fixed offset). Instants are whole minutes since 1970-01-01 00:00 UTC; every
// offset that zones use within 2002-2061 is a whole number of minutes. The
// value has no hidden state, so an answer never depends on earlier calls.
#pragma once

#include "CalendarDate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro {

// Minutes since 1970-01-01 00:00 UTC.
using UtcMinute = std::int64_t;

inline constexpr std::int64_t MinutesPerDay64 = 1440;

// A local reading as minutes since 1970-01-01 00:00 of the same clock.
std::int64_t ReadingMinuteOf(const CalendarDate& date, std::int32_t minuteOfDay);

// The offset in force from an instant on.
struct ZoneOffset {
    UtcMinute From = 0;        // the first instant of the offset
    std::int32_t Minutes = 0;  // east of UTC
    bool Daylight = false;     // summer time
    std::string Abbreviation;  // "CEST"; may be empty
};

// How often a reading occurs: a switch forward skips readings, a switch back
// repeats them.
struct ReadingInstants {
    std::int32_t Count = 0;  // 0 skipped, 1, or 2 repeated
    UtcMinute First = 0;     // the earlier pass (or, when skipped, the switch)
    UtcMinute Second = 0;    // the later pass when Count is 2
};

class ZoneRules {
 public:
    // A zone that keeps one offset.
    static ZoneRules Fixed(std::string name, std::int32_t offsetMinutes,
                           std::string abbreviation = {});

    // `offsets` in time order; the first one holds before every later one.
    ZoneRules(std::string name, std::vector<ZoneOffset> offsets);

    const std::string& Name() const { return name_; }
    const std::vector<ZoneOffset>& Offsets() const { return offsets_; }

    // The offset in force at an instant.
    const ZoneOffset& OffsetAt(UtcMinute instant) const;
    // The first change of offset after `instant`, or none.
    bool NextChangeAfter(UtcMinute instant, UtcMinute& change) const;

    // The instants whose local reading is `reading` (ReadingMinuteOf).
    ReadingInstants InstantsOf(std::int64_t reading) const;
    // The first instant whose reading is `reading` or later: its first pass,
    // or the switch that skips it.
    UtcMinute FirstInstantFrom(std::int64_t reading) const;
    // The last instant whose reading is before `reading`: where the clocks
    // go back across it, this lies after the first instant from it.
    UtcMinute LastInstantBefore(std::int64_t reading) const;

 private:
    std::string name_;
    std::vector<ZoneOffset> offsets_;  // never empty
};

// The zone that keeps UTC: where no zone is given, and what TZ="" means.
const ZoneRules& UtcZone();

// A reading minute (minutes since 1970-01-01 00:00 of some clock, or of the
// sun) as a date and minute of the day.
DayMinute DayMinuteOfReading(std::int64_t reading);

}  // namespace kelvaro
