// Schedules cut from the timeline by the clock date of each interval.
#include "DaySchedule.h"

#include "CycleCodes.h"

namespace kelvaro {
namespace {

// Identity rests on the code date and the double hour, not on clock readings, so by the clock
// 00:00-00:59 and 23:00-23:59 of one date count as the same period.
bool SamePeriod(const ScheduleRow& a, const ScheduleRow& b) {
    return a.CodeDate == b.CodeDate && a.Period.DoubleHour == b.Period.DoubleHour;
}

// Rows of one period that follow each other without a break form one run
// (a period cut by a switch of the clocks).
std::vector<std::size_t> RunsOfRows(const std::vector<ScheduleRow>& rows) {
    // Run numbers start at 0 and rise by one at each break, so two rows share a number exactly
    // when no break lies between them.
    std::vector<std::size_t> run(rows.size(), 0);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // End is exclusive, so adjoining rows meet at the same instant. Touching alone is not
        // enough, because neighbouring rows of different periods touch too.
        const bool continues = rows[i].Start == rows[i - 1].End && SamePeriod(rows[i], rows[i - 1]);
        run[i] = continues ? run[i - 1] : run[i - 1] + 1;
    }
    return run;
}

// A row points at a row of the same period in another run (the Zi period
// at both ends of the day).
void LinkSharedRows(std::vector<ScheduleRow>& rows) {
    const std::vector<std::size_t> run = RunsOfRows(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows.size(); ++j) {
            // Requiring different runs keeps a row from linking to itself or to the other piece of
            // a period cut by a switch. By the clock on a day without switches, rows 0 and 12 link
            // to each other.
            if (run[i] != run[j] && rows[i].CodeDate == rows[j].CodeDate &&
                rows[i].Period.DoubleHour == rows[j].Period.DoubleHour) {
                rows[i].SharedWith = static_cast<std::int32_t>(j);
                break;
            }
        }
    }
}

// A date out of range keeps DayEntry 0 and default periods; returning early matters because
// DayEntryOf uses the month as a table index.
DaySchedule EmptyScheduleOf(const CalendarDate& date) {
    DaySchedule schedule;
    schedule.Date = date;
    if (!IsInRange(date)) return schedule;
    schedule.DayEntry = DayEntryOf(date.Year, date.Month, date.Day);
    for (std::int32_t h = 0; h < PeriodsPerDay; ++h) {
        schedule.Periods[static_cast<std::size_t>(h)] = PeriodOf(schedule.DayEntry, h);
    }
    return schedule;
}

}  // namespace

std::vector<ReadingRun> SharedRunsOf(const std::vector<ScheduleRow>& rows, std::size_t row) {
    if (row >= rows.size()) return {};
    const std::vector<std::size_t> run = RunsOfRows(rows);
    std::vector<TimelineInterval> others;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        // Only the TimelineInterval part of the row is stored; its Interval, SharedWith and Solar
        // are dropped.
        if (run[j] != run[row] && SamePeriod(rows[j], rows[row])) others.push_back(rows[j]);
    }
    return ReadingRunsOf(others);
}

ScheduleRow RowOf(const TimelineInterval& interval) {
    ScheduleRow row;
    // Fills the inherited part only. SharedWith and Solar keep their defaults until WeekOf sets
    // them.
    static_cast<TimelineInterval&>(row) = interval;
    // The date comes from the first reading alone, so the interval must not cross midnight on the
    // clock.
    row.Interval = {interval.ClockFirst.Date, interval.ClockFirst.Minute,
                    interval.ClockLast.Minute};
    return row;
}

std::string RowReadingsText(const ScheduleRow& row) {
    std::string text;
    AppendMinuteOfDay(text, row.Interval.First);
    text += '-';
    AppendMinuteOfDay(text, row.Interval.Last);
    // Repeated readings look alike on both passes; the offset tells them apart.
    if (row.Repeated) {
        text += " (";
        text += OffsetText(row.Offset);
        text += ')';
    }
    return text;
}

std::int32_t DaySchedule::RowAt(std::int32_t minuteOfDay) const {
    // Where a reading occurs twice, the earlier pass wins, as rows are in real time.
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (Rows[i].Interval.Contains(minuteOfDay)) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int32_t DaySchedule::RowAtInstant(UtcMinute instant) const {
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        // An instant on the boundary of two rows belongs to the later one.
        if (instant >= Rows[i].Start && instant < Rows[i].End) return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::vector<ClockInterval> DaySchedule::OwnIntervals(std::int32_t doubleHour) const {
    std::vector<ClockInterval> intervals;
    for (const ScheduleRow& row : Rows) {
        // By the sun, a row on this clock date can carry a neighbouring date's codes, hence the
        // second test.
        if (row.Period.DoubleHour == doubleHour && row.CodeDate == Date) {
            intervals.push_back(row.Interval);
        }
    }
    return intervals;
}

std::vector<DaySchedule> WeekOf(const CalendarDate& first, const ZoneRules& zone,
                                const TimeBasis& basis, std::int32_t days) {
    std::vector<DaySchedule> week;
    if (!IsInRange(first) || days < 1) return week;
    CalendarDate last = first;
    // Stops at the end of the range: seven days from 2061-12-30 leave last at 2061-12-31 and give
    // two schedules.
    for (std::int32_t n = 1; n < days; ++n) {
        const auto next = AddDays(first, n);
        if (!next) break;
        last = *next;
    }
    const Timeline timeline = TimelineOf(first, last, zone, basis);
    for (CalendarDate date = first;;) {
        week.push_back(EmptyScheduleOf(date));
        if (date == last) break;
        // AddDays has a value here, since date is still before last.
        date = *AddDays(date, 1);
    }
    for (const TimelineInterval& interval : timeline.Intervals) {
        if (interval.OutsideRange) continue;
        // The days are consecutive, so the difference of serials is the place in week: 2002-01-03
        // with first 2002-01-01 gives 2.
        const std::int32_t index = SerialOf(interval.ClockFirst.Date) - SerialOf(first);
        if (index < 0 || index >= static_cast<std::int32_t>(week.size())) continue;
        ScheduleRow row = RowOf(interval);
        row.Solar = basis.Solar;
        week[static_cast<std::size_t>(index)].Rows.push_back(row);
    }
    for (const ClockSwitch& change : timeline.Switches) {
        const std::int32_t index = SerialOf(change.Date) - SerialOf(first);
        if (index >= 0 && index < static_cast<std::int32_t>(week.size())) {
            week[static_cast<std::size_t>(index)].Switches.push_back(change);
        }
    }
    // SharedWith holds indexes into a day's Rows, so linking waits until every row is in place.
    for (DaySchedule& day : week) LinkSharedRows(day.Rows);
    return week;
}

std::vector<DaySchedule> WeekOf(const CalendarDate& first, std::int32_t days) {
    return WeekOf(first, UtcZone(), TimeBasis{}, days);
}

DaySchedule ScheduleOf(const CalendarDate& date, const ZoneRules& zone, const TimeBasis& basis) {
    std::vector<DaySchedule> days = WeekOf(date, zone, basis, 1);
    // WeekOf gives nothing for a date out of range; the caller still gets a schedule with that
    // date and no rows.
    if (days.empty()) return EmptyScheduleOf(date);
    return std::move(days.front());
}

DaySchedule ScheduleOf(const CalendarDate& date) {
    return ScheduleOf(date, UtcZone(), TimeBasis{});
}

// Compares readings and repeat marks with the first day's, not codes or dates. An empty week gives
// true without touching front().
bool SameRows(const std::vector<DaySchedule>& week) {
    for (const DaySchedule& day : week) {
        if (day.Rows.size() != week.front().Rows.size()) return false;
        for (std::size_t r = 0; r < day.Rows.size(); ++r) {
            const ScheduleRow& a = day.Rows[r];
            const ScheduleRow& b = week.front().Rows[r];
            if (a.Interval.First != b.Interval.First || a.Interval.Last != b.Interval.Last ||
                a.Repeated != b.Repeated) {
                return false;
            }
        }
    }
    return true;
}
}  // namespace kelvaro
