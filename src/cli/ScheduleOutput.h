// kelvaro-calc's text and JSON for the calendar questions of the core: the
// clock-ordered rows of a day, a week of days, and the intervals a search
// found. Every row names its own date and clock interval, so a reader never
// has to know where a period's day begins.
#pragma once

#include "DaySchedule.h"
#include "Persons.h"
#include "PointSearch.h"
#include "WorkingHours.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::cli {

// Text: a heading with the date, weekday and day code, then one line per
// row. JSON: {"date":"2003-12-06","weekday":"Saturday","day":"Hl","periods":
//   [{"period":10,"date":"2003-12-06","from":"00:00","to":"00:59","hour":"Gk1",
//     "meridian":"Gall Bladder","shared_with":"23:00-23:59","woman":{person},"man":{person}},...]}
// With `classical`, each row also names the organ clock's classical points:
// a note at the end of its line, a "horary" object in JSON.
void AppendScheduleText(std::string& out, const DaySchedule& schedule, Persons persons,
                        bool classical = false);
void AppendScheduleJson(std::string& out, const DaySchedule& schedule, Persons persons,
                        bool classical = false);

// Text: one grid of rows by dates, each cell the label and the side code of
// the chosen persons. JSON: {"first_day":..,"last_day":..,"days":[day objects]}.
void AppendWeekText(std::string& out, const std::vector<DaySchedule>& week, Persons persons);
void AppendWeekJson(std::string& out, const std::vector<DaySchedule>& week, Persons persons);

// Text: one line per interval found. JSON: {"label":"F3","first_day":"...",
// "last_day":"...","periods":[{"date":..,"from":..,"to":..,"hour":..,...}]}.
void AppendSearchText(std::string& out, const SearchResult& result, Persons persons);
void AppendSearchJson(std::string& out, std::string_view label, const SearchResult& result,
                      Persons persons);

// A search kept to working hours: each part as a search row, with its
// minutes and the whole period it belongs to. JSON adds "hours" (as read
// back), "at_least" when given, and per part "minutes", "opening_date",
// "opening_from", "opening_to", "opening_start_utc", "opening_end_utc".
void AppendOpeningsText(std::string& out, const std::vector<WorkingOpening>& openings,
                        Persons persons);
void AppendOpeningsJson(std::string& out, std::string_view label, const SearchResult& result,
                        const std::vector<WorkingOpening>& openings, std::string_view hours,
                        std::int32_t leastMinutes, Persons persons);

}  // namespace kelvaro::cli
