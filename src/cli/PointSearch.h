// The search behind `find`: every two-hour period of a range of days in which
// the point with a given label is active. The point of a period depends on
// the hour code alone (the persons differ only in the hand), so each label is
// active in one period of every five days.
#pragma once

#include "DaySchedule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::cli {

// The point number 0..59 of a label such as "A11" or "b2" (letters in any
// case, without the blank that pads two-character labels).
std::optional<std::int32_t> PointOfLabel(std::string_view label);

// All sixty labels in table order, separated by blanks.
std::string ValidLabels();

struct CalendarDay {
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    std::int32_t Day = 0;
};

// Days from 1 January 2002 to 31 December 2061: the most a search can cover.
inline constexpr std::int32_t MaxSearchDays = 21915;

// A period in which the point is active; its texts are built when written.
struct FoundPeriod {
    CalendarDay Date;
    std::int32_t DayEntry = 0;
    std::int32_t DoubleHour = 0;
};

struct SearchResult {
    CalendarDay FirstDay;
    CalendarDay LastDay;  // the last day searched; never after 31 December 2061
    std::vector<FoundPeriod> Periods;
};

// From an accepted date over `days` days (1..MaxSearchDays); the range ends
// early at 31 December 2061, after which no date can be entered.
SearchResult FindActivePeriods(std::int32_t point, CalendarDay from, std::int32_t days);

// Text: one line per period. JSON: {"label":"F3","first_day":"...","last_day":"...",
// "periods":[{"date":"...","from":...,"to":...,"hour":...,"meridian":...,"woman":{},"man":{}}]}
// (only the chosen person's member when one is chosen).
void AppendSearchText(std::string& out, const SearchResult& result, Persons persons);
void AppendSearchJson(std::string& out, std::string_view label, const SearchResult& result,
                      Persons persons);

}  // namespace kelvaro::cli
