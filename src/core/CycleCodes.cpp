// Table entries from dates and times. The day entry counts days since
// 1 January 2002 in closed form; a test checks it against the plain year and
// month loops for every date that can be entered.
#include "CycleCodes.h"

#include "CycleTables.h"

namespace kelvaro {
namespace {

// Days before each month in a year of 365 days; February's extra day is added
// separately.
constexpr std::int32_t DaysBeforeMonth[13] = {0,   0,   31,  59,  90,  120, 151,
                                              181, 212, 243, 273, 304, 334};

}  // namespace

std::int32_t MonthLength(std::int32_t year, std::int32_t month) {
    if (month == 2 && year % 4 == 0) return 29;
    return CycleTables::MonthLengths[static_cast<std::size_t>(month)];
}

std::int32_t YearEntryOf(std::int32_t year) { return year - FirstYear; }

std::int32_t MonthEntryOf(std::int32_t year, std::int32_t month) {
    return (12 * (year - FirstYear) + month - 1) % CycleLength;
}

std::int32_t DayNumberOf(std::int32_t year, std::int32_t month, std::int32_t day) {
    const std::int32_t yearsBefore = year - FirstYear;
    // Leap years among FirstYear..year-1 (2004 is the first).
    const std::int32_t leapYearsBefore = (year - 1) / 4 - (FirstYear - 1) / 4;
    std::int32_t count = 365 * yearsBefore + leapYearsBefore + DaysBeforeMonth[month] + day - 1;
    if (month > 2 && year % 4 == 0) ++count;
    return count;
}

std::int32_t DayEntryOf(std::int32_t year, std::int32_t month, std::int32_t day) {
    return DayNumberOf(year, month, day) % CycleLength;
}

PeriodCodes CodesOf(const CalendarDate& codeDate, std::int32_t doubleHour) {
    const std::int32_t dayEntry = DayEntryOf(codeDate.Year, codeDate.Month, codeDate.Day);
    return {YearEntryOf(codeDate.Year), MonthEntryOf(codeDate.Year, codeDate.Month), dayEntry,
            HourEntryOf(dayEntry, doubleHour)};
}

std::string_view YearPairAt(std::int32_t entry) {
    return CycleTables::YearPairs.substr(2 * static_cast<std::size_t>(entry), 2);
}
std::string_view MonthPairAt(std::int32_t entry) {
    return CycleTables::MonthPairs.substr(2 * static_cast<std::size_t>(entry), 2);
}
std::string_view DayPairAt(std::int32_t entry) {
    return CycleTables::DayPairs.substr(2 * static_cast<std::size_t>(entry), 2);
}
std::string_view HourCodeAt(std::int32_t entry) {
    return CycleTables::HourCodes.substr(3 * static_cast<std::size_t>(entry), 3);
}

}  // namespace kelvaro
