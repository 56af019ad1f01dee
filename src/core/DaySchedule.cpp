// Schedules from table entries: the date gives the day entry, each double
// hour its hour entry, and ActivePointOf both persons' points without any
// text steps.
#include "DaySchedule.h"

#include "CycleCodes.h"
#include "CycleTables.h"

namespace kelvaro {
namespace {

constexpr std::int32_t FirstPeriodStart = 3 * 60;  // 03:00
constexpr std::int32_t PeriodLength = 120;

struct RowPlan {
    std::int32_t First;
    std::int32_t Last;
    std::int32_t DoubleHour;
};

// The day in clock order: the Zi period's first hour, 01:00-02:59, the ten
// periods from 03:00, the Zi period's last hour.
constexpr std::array<RowPlan, PeriodsPerDay + 1> ClockOrder = [] {
    std::array<RowPlan, PeriodsPerDay + 1> rows{};
    rows[0] = {0, 59, ZiPeriod};
    rows[1] = {60, 179, ZiPeriod + 1};
    for (std::int32_t h = 0; h < ZiPeriod; ++h) {
        const std::int32_t start = FirstPeriodStart + PeriodLength * h;
        rows[static_cast<std::size_t>(h + 2)] = {start, start + PeriodLength - 1, h};
    }
    rows[PeriodsPerDay] = {23 * 60, MinutesPerDay - 1, ZiPeriod};
    return rows;
}();

}  // namespace

PeriodPoints PeriodOf(std::int32_t dayEntry, std::int32_t doubleHour) {
    PeriodPoints period;
    period.DoubleHour = doubleHour;
    period.HourEntry = HourEntryOf(dayEntry, doubleHour);
    period.HourCode = HourCodeAt(period.HourEntry);
    period.Meridian = static_cast<std::int32_t>(CycleTables::BranchOrder.find(period.HourCode[1]));
    period.Woman = ActivePointOf(dayEntry, period.HourEntry, false);
    period.Man = ActivePointOf(dayEntry, period.HourEntry, true);
    period.Point = period.Woman.PointIndex;
    return period;
}

std::int32_t PeriodStartMinute(std::int32_t doubleHour) {
    return (FirstPeriodStart + PeriodLength * doubleHour) % MinutesPerDay;
}

std::int32_t DaySchedule::RowAt(std::int32_t minuteOfDay) const {
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (Rows[i].Interval.Contains(minuteOfDay)) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::vector<ClockInterval> DaySchedule::OwnIntervals(std::int32_t doubleHour) const {
    std::vector<ClockInterval> intervals;
    for (const ScheduleRow& row : Rows) {
        if (row.Period.DoubleHour == doubleHour && row.CodeDate == Date) {
            intervals.push_back(row.Interval);
        }
    }
    return intervals;
}

DaySchedule ScheduleOf(const CalendarDate& date) {
    DaySchedule schedule;
    schedule.Date = date;
    schedule.DayEntry = DayEntryOf(date.Year, date.Month, date.Day);
    for (std::int32_t h = 0; h < PeriodsPerDay; ++h) {
        schedule.Periods[static_cast<std::size_t>(h)] = PeriodOf(schedule.DayEntry, h);
    }
    schedule.Rows.reserve(ClockOrder.size());
    for (const RowPlan& plan : ClockOrder) {
        ScheduleRow row;
        row.Interval = {date, plan.First, plan.Last};
        row.CodeDate = date;
        row.Period = schedule.Periods[static_cast<std::size_t>(plan.DoubleHour)];
        schedule.Rows.push_back(row);
    }
    schedule.Rows.front().SharedWith = PeriodsPerDay;
    schedule.Rows.back().SharedWith = 0;
    return schedule;
}

std::vector<DaySchedule> WeekOf(const CalendarDate& first, std::int32_t days) {
    std::vector<DaySchedule> week;
    for (std::int32_t n = 0; n < days; ++n) {
        const auto date = AddDays(first, n);
        if (!date) break;
        week.push_back(ScheduleOf(*date));
    }
    return week;
}

}  // namespace kelvaro
