// Serial numbers come from the same closed-form day count as the day codes,
// so a date's weekday, its place in a search and its day code never disagree.
#include "CalendarDate.h"

#include "CycleCodes.h"

namespace kelvaro {
namespace {

// 2002-01-01 was a Tuesday.
constexpr std::int32_t FirstWeekday = 2;

}  // namespace

// The month is tested before the day because && stops at the first failure, so MonthLength is
// asked only about a month from 1 to 12.
bool IsInRange(const CalendarDate& date) {
    return date.Year >= FirstYear && date.Year <= LastYear && date.Month >= 1 && date.Month <= 12 &&
           date.Day >= 1 && date.Day <= MonthLength(date.Year, date.Month);
}

std::int32_t SerialOf(const CalendarDate& date) {
    return DayNumberOf(date.Year, date.Month, date.Day);
}

// Inverse of SerialOf, with serial 0 as 1 January of FirstYear. Serial 704 skips no four-year
// block, gives up 365 days for 2002, then 334 for January to November 2003; the remaining 5 makes
// 2003-12-06.
std::optional<CalendarDate> DateOfSerial(std::int32_t serial) {
    if (serial < 0 || serial >= DaysInRange) return std::nullopt;
    // Four years are 1461 days from 2002 on, the leap year being the third.
    CalendarDate date{FirstYear, 1, 1};
    std::int32_t rest = serial;
    date.Year += 4 * (rest / 1461);
    rest %= 1461;
    while (true) {
        // Testing by 4 alone holds as long as the range stops short of 2100, which is not a leap
        // year.
        const std::int32_t yearLength = date.Year % 4 == 0 ? 366 : 365;
        if (rest < yearLength) break;
        rest -= yearLength;
        ++date.Year;
    }
    while (rest >= MonthLength(date.Year, date.Month)) {
        rest -= MonthLength(date.Year, date.Month);
        ++date.Month;
    }
    date.Day = rest + 1;
    return date;
}

std::optional<CalendarDate> AddDays(const CalendarDate& date, std::int32_t days) {
    if (!IsInRange(date)) return std::nullopt;
    // The sum is taken in 64 bits so that an extreme number of days cannot overflow; it is
    // narrowed only after the range check.
    const std::int64_t serial = std::int64_t{SerialOf(date)} + days;
    if (serial < 0 || serial >= DaysInRange) return std::nullopt;
    return DateOfSerial(static_cast<std::int32_t>(serial));
}

// The civil-from-days algorithm in eras of 400 years (146097 days), exact
// for every Gregorian date.
std::int64_t EpochDayOf(const CalendarDate& date) {
    // Years are counted from March, which puts the leap day at the end, so January and February
    // belong to the year before.
    const std::int64_t year = date.Year - (date.Month <= 2 ? 1 : 0);
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // falls in era -1, not 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t month = date.Month;
    // Days since 1 March: 6 December has month index 9, so 1379 / 5 = 275, and adding 6 - 1 gives
    // 280.
    const std::int64_t dayOfYear =
        (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + date.Day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01, which makes the latter day 0.
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate DateOfEpochDay(std::int64_t day) {
    const std::int64_t shifted = day + 719468;
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const std::int64_t dayOfEra = shifted - era * 146097;
    // The corrections take out the leap days before dividing by 365. The last one matters on day
    // 146096, the era's final day, which would otherwise land in year 400 instead of 399.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t dayOfMonth = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
            static_cast<std::int32_t>(dayOfMonth)};
}

// Gives 1 for Monday to 7 for Sunday: serial 704 gives 705 % 7 + 1 = 6, a Saturday.
std::int32_t WeekdayOf(const CalendarDate& date) {
    return (SerialOf(date) + FirstWeekday - 1) % 7 + 1;
}

// Adding 6 instead of subtracting 1 keeps the index from going negative for 0, which also names
// Sunday.
std::string_view WeekdayName(std::int32_t weekday) {
    static constexpr std::array<std::string_view, 7> Names{
        "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    return Names[static_cast<std::size_t>((weekday + 6) % 7)];
}

// Ten characters with no terminating null, so callers must pass the length along, as AppendDate
// does.
std::array<char, 10> DateText(const CalendarDate& date) {
    return {LastDigit(date.Year / 1000),
            LastDigit(date.Year / 100),
            LastDigit(date.Year / 10),
            LastDigit(date.Year),
            '-',
            LastDigit(date.Month / 10),
            LastDigit(date.Month),
            '-',
            LastDigit(date.Day / 10),
            LastDigit(date.Day)};
}

std::array<char, 5> ClockText(std::int32_t hours, std::int32_t minutes) {
    return {LastDigit(hours / 10), LastDigit(hours), ':', LastDigit(minutes / 10),
            LastDigit(minutes)};
}

void AppendDate(std::string& out, const CalendarDate& date) {
    const auto text = DateText(date);
    out.append(text.data(), text.size());
}

void AppendClock(std::string& out, std::int32_t hours, std::int32_t minutes) {
    const auto text = ClockText(hours, minutes);
    out.append(text.data(), text.size());
}

// Minute 845 becomes 14:05.
void AppendMinuteOfDay(std::string& out, std::int32_t minuteOfDay) {
    AppendClock(out, minuteOfDay / 60, minuteOfDay % 60);
}

std::string DateString(const CalendarDate& date) {
    std::string text;
    AppendDate(text, date);
    return text;
}

std::string MinuteString(std::int32_t minuteOfDay) {
    std::string text;
    AppendMinuteOfDay(text, minuteOfDay);
    return text;
}

}  // namespace kelvaro
