// What an export writes: the clock intervals a view shows (a day, a week, a
// search), each with the codes of its period, for one person or both. The
// calendar file and the CSV table are made from the same rows, by the
// Planner and by kelvaro-calc alike.
#pragma once

#include "DaySchedule.h"
#include "Persons.h"
#include "PointSearch.h"

#include <string>
#include <vector>

namespace kelvaro {

std::vector<ScheduleRow> RowsOfDays(const std::vector<DaySchedule>& days);
std::vector<ScheduleRow> RowsOfSearch(const SearchResult& result);

// "F3 (Small Intestine): Man, right hand, back of the fingers"; both persons
// are joined with "; ".
std::string EventSummary(const ScheduleRow& row, Persons persons);

// "Hour code Df3; year Hf, month Kk, day Hl (codes of 2003-12-06)".
std::string EventDescription(const ScheduleRow& row);

}  // namespace kelvaro
