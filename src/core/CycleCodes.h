// Table entries of a moment as plain arithmetic. The entry steps store codes
// through these functions, and the schedule, search and benchmark code uses
// them directly, so both paths always agree.
#pragma once

#include "CalendarDate.h"
#include "PeriodLayout.h"

#include <cstdint>
#include <string_view>

namespace kelvaro {

inline constexpr std::int32_t FirstYear = 2002;
// Every cycle of pairs and of hour codes has sixty entries.
inline constexpr std::int32_t CycleLength = 60;
inline constexpr std::int32_t LastYear = 2061;

// February has 29 days in a year divisible by 4, which matches the calendar
// for every year that can be entered.
std::int32_t MonthLength(std::int32_t year, std::int32_t month);

// Days from 1 January 2002 to an accepted date (0 for that day).
std::int32_t DayNumberOf(std::int32_t year, std::int32_t month, std::int32_t day);

// Entries 0..59 of YearPairs, MonthPairs and DayPairs for an accepted date.
std::int32_t YearEntryOf(std::int32_t year);
std::int32_t MonthEntryOf(std::int32_t year, std::int32_t month);
std::int32_t DayEntryOf(std::int32_t year, std::int32_t month, std::int32_t day);

// Entry 0..59 of HourCodes.
constexpr std::int32_t HourEntryOf(std::int32_t dayEntry, std::int32_t doubleHour) {
    return (12 * dayEntry + doubleHour) % CycleLength;
}

// The four codes of a period as table entries: what the entry steps store
// and every schedule, search and explanation reads. Two minutes share their
// codes exactly when these are equal.
struct PeriodCodes {
    std::int32_t YearEntry = 0;
    std::int32_t MonthEntry = 0;
    std::int32_t DayEntry = 0;
    std::int32_t HourEntry = 0;

    friend bool operator==(const PeriodCodes&, const PeriodCodes&) = default;
};

// The codes of a date (an accepted one, 2002-2061) and a double hour of it.
PeriodCodes CodesOf(const CalendarDate& codeDate, std::int32_t doubleHour);

// The letters of an entry (views into the constant tables).
std::string_view YearPairAt(std::int32_t entry);
std::string_view MonthPairAt(std::int32_t entry);
std::string_view DayPairAt(std::int32_t entry);
std::string_view HourCodeAt(std::int32_t entry);

}  // namespace kelvaro
