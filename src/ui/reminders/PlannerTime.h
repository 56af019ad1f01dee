// How the Planner reads the periods: in a zone (the system's by default),
// by the clock or by true solar time at a longitude. The views ask here for
// their schedules, searches and the moment that decides the current period;
// all of it is read from the core's timeline, as kelvaro-calc reads it.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "CalendarDate.h"
#include "DaySchedule.h"
#include "PlannerDates.h"
#include "PointSearch.h"
#include "Timeline.h"
#include "ZoneRules.h"

namespace kelvaro {

// The zone and the basis the views read.
struct PlanTime {
    ZoneRules Zone = UtcZone();
    TimeBasis Basis;

    friend bool operator==(const PlanTime& a, const PlanTime& b) {
        return a.Basis == b.Basis && a.Zone.Name() == b.Zone.Name() &&
               a.Zone.Offsets().size() == b.Zone.Offsets().size();
    }
};

// The process's zone (TZ as the C library reads it); UTC where it cannot be
// read.
ZoneRules PlannerLocalZone();

DaySchedule ScheduleIn(const CalendarDate& date, const PlanTime& time);
std::vector<DaySchedule> WeekIn(const CalendarDate& first, const PlanTime& time);
SearchResult SearchIn(int point, const CalendarDate& from, int days, const PlanTime& time);

// The clock minute at which a period of a schedule is selected: `now` when
// it lies in one of that period's rows (today's Zi period has two), else the
// period's start as the clock would have it where that row is the period's,
// else the first row of the period; -1 when no row has it.
int MinuteOfPeriod(const DaySchedule& schedule, int doubleHour, std::optional<int> now);

// The Planner's header in solar mode: the longitude, how far the periods
// move against the clock on `date` ("about 7 minutes before the hour",
// "12 h 4 min before the clock"; how it changes where the clocks switch),
// and that the main window keeps the clock. `isToday` words the date as
// "today".
QString SolarHeadline(const PlanTime& time, const CalendarDate& date, bool isToday);

}  // namespace kelvaro
