// "When does this point open?": every clock interval of a range of dates in
// which the point with a given number is active. The point of a period
// depends on its hour code alone (the persons differ only in the hand), so a
// point is active in one period of every five days; a Zi period found on a
// date gives its two intervals of that date.
#pragma once

#include "CalendarDate.h"
#include "DaySchedule.h"
#include "SolarTime.h"

#include <cstdint>
#include <vector>

namespace kelvaro {

struct FoundInterval {
    ClockInterval Interval;
    CalendarDate CodeDate;
    PeriodPoints Period;
};

struct SearchResult {
    CalendarDate FirstDay;
    CalendarDate LastDay;  // the last day searched; never after 2061-12-31
    std::vector<FoundInterval> Found;
};

// From a date in range over `days` days (1..DaysInRange), in clock order; the
// range ends early at 2061-12-31.
SearchResult FindActivePeriods(std::int32_t point, const CalendarDate& from, std::int32_t days);

// The same by true solar time: each clock date's solar rows, which may carry
// the codes of the day before or after.
SearchResult FindActivePeriods(std::int32_t point, const CalendarDate& from, std::int32_t days,
                               const SolarSetting& setting);

}  // namespace kelvaro
