// How the Planner reads the periods: by the clock (the default, as the main
// window does) or by true solar time at a longitude. The views ask here for
// their schedules, searches and the moment that decides the current period,
// so one setting changes all three views the same way kelvaro-calc --solar
// does; the zone's offset comes from the system (TZ honoured).
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "CalendarDate.h"
#include "DaySchedule.h"
#include "PlannerDates.h"
#include "PointSearch.h"
#include "SolarTime.h"

namespace kelvaro {

struct TimeBasis {
    bool Solar = false;
    double Longitude = 0.0;  // degrees, east positive; used only when Solar

    friend bool operator==(const TimeBasis&, const TimeBasis&) = default;
};

SolarSetting SolarSettingOf(const TimeBasis& basis);

DaySchedule ScheduleIn(const CalendarDate& date, const TimeBasis& basis);
std::vector<DaySchedule> WeekIn(const CalendarDate& first, const TimeBasis& basis);
SearchResult SearchIn(int point, const CalendarDate& from, int days, const TimeBasis& basis);

// The date and minute whose period is the current one: the clock's own, or
// the sun's at the clock's moment (which may be the day before or after).
// Falls back to the clock where the sun's date lies outside the range.
ClockReading PeriodReading(const ClockReading& clock, const TimeBasis& basis);

// The clock minute at which a period of a schedule is selected: `now` when
// it lies in one of that period's rows (today's Zi period has two), else the
// period's start as the clock would have it where that row is the period's,
// else the first row of the period; -1 when no row has it.
int MinuteOfPeriod(const DaySchedule& schedule, int doubleHour, std::optional<int> now);

// The Planner's header in solar mode: the longitude, how far the periods
// move against the clock at noon of `date` ("about 7 minutes before the
// hour"; "on the hour" under a minute), and that the main window keeps the
// clock. `isToday` words the date as "today".
QString SolarHeadline(const TimeBasis& basis, const CalendarDate& date, bool isToday);

}  // namespace kelvaro
