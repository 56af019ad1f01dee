// An opening lasts at most a few hours, so the rule is applied minute by
// minute: each real minute's clock reading is its instant plus the row's one
// offset, and a run of kept minutes becomes a part. Going by minutes makes
// the switch days need no rule of their own beyond "first pass only".
#include "WorkingHours.h"

#include "CalendarDate.h"
#include "SolarTime.h"

namespace kelvaro {

bool WorkingWeek::Empty() const {
    for (const std::vector<ClockRange>& day : Days) {
        if (!day.empty()) return false;
    }
    return true;
}

bool WorkingWeek::Holds(std::int32_t weekday, std::int32_t minuteOfDay) const {
    if (weekday < 1 || weekday > DaysPerWeek) return false;
    for (const ClockRange& range : Days[static_cast<std::size_t>(weekday - 1)]) {
        if (minuteOfDay >= range.First && minuteOfDay < range.End) return true;
    }
    return false;
}

namespace {

ScheduleRow PartOf(const ScheduleRow& row, UtcMinute start, UtcMinute end, const TimeBasis& basis) {
    ScheduleRow part = row;
    part.Start = start;
    part.End = end;
    part.ClockFirst = DayMinuteOfReading(start + row.Offset);
    part.ClockLast = DayMinuteOfReading(end - 1 + row.Offset);
    part.Interval = {part.ClockFirst.Date, part.ClockFirst.Minute, part.ClockLast.Minute};
    if (basis.Solar) {
        part.SolarFirst = SolarReadingAt(start, basis.Longitude);
        part.SolarLast = SolarReadingAt(end - 1, basis.Longitude);
    }
    // Which other row shows the same period is a fact of a day's table, not
    // of a part.
    part.SharedWith = -1;
    return part;
}

}  // namespace

std::vector<WorkingOpening> WithinHours(const std::vector<ScheduleRow>& openings,
                                        const WorkingWeek& week, const ZoneRules& zone,
                                        const TimeBasis& basis, std::int32_t leastMinutes) {
    std::vector<WorkingOpening> parts;
    for (const ScheduleRow& row : openings) {
        UtcMinute runStart = 0;
        bool inRun = false;
        CalendarDate runDate;
        const auto close = [&](UtcMinute end) {
            if (inRun && end - runStart >= leastMinutes && end > runStart) {
                parts.push_back({PartOf(row, runStart, end, basis), row});
            }
            inRun = false;
        };
        for (UtcMinute minute = row.Start; minute < row.End; ++minute) {
            const std::int64_t reading = minute + row.Offset;
            const DayMinute clock = DayMinuteOfReading(reading);
            const bool kept = week.Holds(WeekdayOf(clock.Date), clock.Minute) &&
                              (!row.Repeated || zone.InstantsOf(reading).First == minute);
            if (inRun && (!kept || clock.Date != runDate)) close(minute);
            if (kept && !inRun) {
                inRun = true;
                runStart = minute;
                runDate = clock.Date;
            }
        }
        close(row.End);
    }
    return parts;
}

}  // namespace kelvaro
