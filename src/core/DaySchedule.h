// The calendar day as the main window computes it: every minute of a date
// takes the codes of that same date, so the day's Zi period (hour code of
// 23:00-00:59) covers 00:00-00:59 and 23:00-23:59 of one date, and
// 01:00-02:59 comes before 03:00. A schedule lists the day in clock order as
// intervals of clock time; the twelve periods behind them are kept as well,
// for pictures that show one sector per period.
#pragma once

#include "ActivePoint.h"
#include "CalendarDate.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvaro {

inline constexpr std::int32_t PeriodsPerDay = 12;
inline constexpr std::int32_t MinutesPerDay = 1440;
// The double hour whose code covers 23:00-00:59 of the same date.
inline constexpr std::int32_t ZiPeriod = 10;

// One two-hour period of a date: its codes and both persons' points.
struct PeriodPoints {
    std::int32_t DoubleHour = 0;  // 0 = 03:00-04:59 .. 9 = 21:00-22:59, 10 Zi, 11 = 01:00-02:59
    std::int32_t HourEntry = 0;
    std::string_view HourCode;
    std::int32_t Meridian = 0;  // place in BranchOrder
    std::int32_t Point = 0;     // the same for both persons; they differ in the hand
    ActivePoint Woman;
    ActivePoint Man;

    const ActivePoint& For(bool isMan) const { return isMan ? Man : Woman; }
};

PeriodPoints PeriodOf(std::int32_t dayEntry, std::int32_t doubleHour);

// The first minute of a double hour's (first) clock interval, 0..1439.
std::int32_t PeriodStartMinute(std::int32_t doubleHour);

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

// A run of clock minutes of one date that all give the same codes.
struct ScheduleRow {
    ClockInterval Interval;
    CalendarDate CodeDate;  // the date whose codes apply; the clock's own date
    PeriodPoints Period;
    // Another row of the same schedule shows the same period (the Zi period
    // at both ends of the day); -1 when there is none.
    std::int32_t SharedWith = -1;
};

struct DaySchedule {
    CalendarDate Date;
    std::int32_t DayEntry = 0;
    std::array<PeriodPoints, PeriodsPerDay> Periods;  // by double hour
    std::vector<ScheduleRow> Rows;                    // clock order, 00:00 to 23:59

    // The row of a minute of the day, or -1 outside the day.
    std::int32_t RowAt(std::int32_t minuteOfDay) const;
    // The clock intervals in which the date's own period of a double hour is
    // active, in clock order: two for the Zi period. By the sun, the minutes
    // that carry the day before's or after's codes are not among them.
    std::vector<ClockInterval> OwnIntervals(std::int32_t doubleHour) const;
};

// The schedule of a date in range: 13 rows, 00:00-00:59 and 23:00-23:59
// sharing the Zi period.
DaySchedule ScheduleOf(const CalendarDate& date);

// The schedules of `days` consecutive dates from `first`, fewer where the
// range ends on 2061-12-31.
std::vector<DaySchedule> WeekOf(const CalendarDate& first, std::int32_t days = 7);

}  // namespace kelvaro
