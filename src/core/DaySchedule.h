// A calendar day as a view of the timeline: the intervals of real time whose
// clock readings fall on the date, in order, as rows. By the clock every
// minute takes the codes of its own date, so the Zi period (hour code of
// 23:00-00:59) covers 00:00-00:59 and 23:00-23:59 of one date; by the sun a
// row takes the codes of the sun's date and period. A switch of the clocks
// splits rows at the switch and marks readings that occur twice. The twelve
// periods of the date are kept as well, for pictures that show one sector
// per period.
#pragma once

#include "CalendarDate.h"
#include "PeriodPoints.h"
#include "Timeline.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro {

// Minutes First..Last (both counted) of the clock on Date.
struct ClockInterval {
    CalendarDate Date;
    std::int32_t First = 0;
    std::int32_t Last = 0;

    bool Contains(std::int32_t minuteOfDay) const {
        return minuteOfDay >= First && minuteOfDay <= Last;
    }
    friend bool operator==(const ClockInterval&, const ClockInterval&) = default;
};

// An interval of the timeline as a row of its clock date: a run of clock
// readings of one date, in one offset, that all give the same codes.
struct ScheduleRow : TimelineInterval {
    ClockInterval Interval;  // its readings on the clock date
    // Another row of the same schedule shows the same period and does not
    // join this one (the Zi period at both ends of the day); -1 when none.
    std::int32_t SharedWith = -1;
    bool Solar = false;  // read by the sun: SolarFirst..SolarLast
};

struct DaySchedule {
    CalendarDate Date;
    std::int32_t DayEntry = 0;
    std::array<PeriodPoints, PeriodsPerDay> Periods;  // the clock date's, by double hour
    std::vector<ScheduleRow> Rows;                    // in real time
    std::vector<ClockSwitch> Switches;                // readings skipped or repeated

    // The first row of a clock minute of the day, or -1 where the minute
    // has no row (skipped, or the sun's date outside the range).
    std::int32_t RowAt(std::int32_t minuteOfDay) const;
    // The row holding an instant, or -1.
    std::int32_t RowAtInstant(UtcMinute instant) const;
    // The clock intervals in which the date's own period of a double hour is
    // active, in order: two for the Zi period. By the sun, the minutes that
    // carry the day before's or after's codes are not among them.
    std::vector<ClockInterval> OwnIntervals(std::int32_t doubleHour) const;
};

// "02:00-02:59", and "02:00-02:59 (+01:00)" where the readings occur twice:
// a row's readings as every front end writes them.
std::string RowReadingsText(const ScheduleRow& row);

// Where the period of `rows[row]` is active in the day's other runs (the
// other end of the Zi period, and its second pass where the clocks repeat
// it): the readings a "same period as" note names, as the runs they make.
// Empty where no other row shows the period.
std::vector<ReadingRun> SharedRunsOf(const std::vector<ScheduleRow>& rows, std::size_t row);

// A row of the timeline's interval.
ScheduleRow RowOf(const TimelineInterval& interval);

// The schedule of a date in range in a zone, by a basis.
DaySchedule ScheduleOf(const CalendarDate& date, const ZoneRules& zone, const TimeBasis& basis);
// By the clock of a zone without switches (UTC).
DaySchedule ScheduleOf(const CalendarDate& date);

// The schedules of `days` consecutive dates from `first`, fewer where the
// range ends on 2061-12-31; one timeline for all of them.
std::vector<DaySchedule> WeekOf(const CalendarDate& first, const ZoneRules& zone,
                                const TimeBasis& basis, std::int32_t days = 7);
std::vector<DaySchedule> WeekOf(const CalendarDate& first, std::int32_t days = 7);

// Every day has the same rows at the same clock minutes (by the clock
// without switches, or a week whose sun moves by less than a minute), so a
// week can name the intervals once; otherwise each day names its own.
bool SameRows(const std::vector<DaySchedule>& week);
}  // namespace kelvaro
