// kelvaro-calc's text and JSON for the calendar questions of the core: the
// clock-ordered rows of a day, a week of days, and the intervals a search
// found. Every row names its own date and clock interval, so a reader never
// has to know where a period's day begins.
#pragma once

#include "DaySchedule.h"
#include "Persons.h"
#include "PointSearch.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::cli {

// Text: a heading with the date, weekday and day code, then one line per
// row. JSON: {"date":"2003-12-06","weekday":"Saturday","day":"Hl","periods":
//   [{"period":10,"date":"2003-12-06","from":"00:00","to":"00:59","hour":"Gk1",
//     "meridian":"Gall Bladder","shared_with":"23:00-23:59","woman":{person},"man":{person}},...]}
void AppendScheduleText(std::string& out, const DaySchedule& schedule, Persons persons);
void AppendScheduleJson(std::string& out, const DaySchedule& schedule, Persons persons);

// Text: one grid of rows by dates, each cell the label and the side code of
// the chosen persons. JSON: {"first_day":..,"last_day":..,"days":[day objects]}.
void AppendWeekText(std::string& out, const std::vector<DaySchedule>& week, Persons persons);
void AppendWeekJson(std::string& out, const std::vector<DaySchedule>& week, Persons persons);

// Text: one line per interval found. JSON: {"label":"F3","first_day":"...",
// "last_day":"...","periods":[{"date":..,"from":..,"to":..,"hour":..,...}]}.
void AppendSearchText(std::string& out, const SearchResult& result, Persons persons);
void AppendSearchJson(std::string& out, std::string_view label, const SearchResult& result,
                      Persons persons);

}  // namespace kelvaro::cli
