// What each Planner view hands to an export and to the printer: the rows it
// shows (Day: the day's intervals, Week: the seven days' intervals, Find:
// the intervals found) and the page it makes. Read from the views' current
// schedules and search, never recomputed, so a file holds what was on
// screen.
#pragma once

#include "PlanExport.h"
#include "PrintedPlan.h"

namespace kelvaro {

class DayView;
class FindView;
class WeekView;

PlanRows DayPlanRows(const DayView& day);
PlanRows WeekPlanRows(const WeekView& week, bool isMan);
PlanRows FindPlanRows(const FindView& find);

// `timeNote` says whether the periods are the clock's or the sun's.
PrintedPlan DayPrint(const DayView& day, const QString& timeNote);
PrintedPlan WeekPrint(const WeekView& week, bool isMan, const QString& timeNote);
PrintedPlan FindPrint(const FindView& find, const QString& timeNote);

}  // namespace kelvaro
