// "When does this point open?": every interval of a range of dates in which
// the point with a given number is active, read from the timeline of each
// date that may hold it. The point of a period depends on its hour code
// alone (the persons differ only in the hand), so a point is active in one
// period of every five days; a Zi period found on a date gives its two
// intervals of that date.
#pragma once

#include "CalendarDate.h"
#include "DaySchedule.h"
#include "Timeline.h"

#include <cstdint>
#include <vector>

namespace kelvaro {

// A row of a schedule in which the point is active.
using FoundInterval = ScheduleRow;

struct SearchResult {
    CalendarDate FirstDay;
    CalendarDate LastDay;  // the last day searched; never after 2061-12-31
    std::vector<FoundInterval> Found;
};

// From a date in range over `days` days (1..DaysInRange), in time order; the
// range ends early at 2061-12-31.
SearchResult FindActivePeriods(std::int32_t point, const CalendarDate& from, std::int32_t days,
                               const ZoneRules& zone, const TimeBasis& basis);
// By the clock in UTC.
SearchResult FindActivePeriods(std::int32_t point, const CalendarDate& from, std::int32_t days);

}  // namespace kelvaro
