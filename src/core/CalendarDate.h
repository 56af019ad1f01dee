// Calendar dates of the range that can be entered (2002-01-01 to 2061-12-31)
// and the little arithmetic the calendar questions need: the next and the
// previous day, a day's serial number, the weekday. Plain values, no clock.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace kelvaro {

struct CalendarDate {
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    std::int32_t Day = 0;

    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// A date and a minute of its day (0..1439): a reading of the clock or of
// the sun.
struct DayMinute {
    CalendarDate Date;
    std::int32_t Minute = 0;
    friend bool operator==(const DayMinute&, const DayMinute&) = default;
};

inline constexpr CalendarDate FirstDate{2002, 1, 1};
inline constexpr CalendarDate LastDate{2061, 12, 31};

// Days from FirstDate to LastDate, both counted: the most a search can cover.
inline constexpr std::int32_t DaysInRange = 21915;

// A real date between FirstDate and LastDate.
bool IsInRange(const CalendarDate& date);

// Days since FirstDate (0 for 2002-01-01); the date must be in range.
std::int32_t SerialOf(const CalendarDate& date);
// The date with that serial number, when it lies in range.
std::optional<CalendarDate> DateOfSerial(std::int32_t serial);

// The date `days` later (earlier when negative), when it lies in range.
std::optional<CalendarDate> AddDays(const CalendarDate& date, std::int32_t days);

// Days since 1970-01-01 of any date of the Gregorian calendar, and back.
// Instants need them for the days just outside the range, where a zone's
// offset or the sun may take a reading.
std::int64_t EpochDayOf(const CalendarDate& date);
CalendarDate DateOfEpochDay(std::int64_t day);

// 1 Monday .. 7 Sunday (ISO 8601).
std::int32_t WeekdayOf(const CalendarDate& date);
// "Monday" .. "Sunday".
std::string_view WeekdayName(std::int32_t weekday);

// The last decimal digit of a value that is not negative, as a character.
constexpr char LastDigit(std::int32_t value) { return static_cast<char>('0' + value % 10); }

// "yyyy-mm-dd" and "hh:mm", with leading zeros.
std::array<char, 10> DateText(const CalendarDate& date);
std::array<char, 5> ClockText(std::int32_t hours, std::int32_t minutes);
void AppendDate(std::string& out, const CalendarDate& date);
void AppendClock(std::string& out, std::int32_t hours, std::int32_t minutes);
// A minute of the day 0..1439 as "hh:mm".
void AppendMinuteOfDay(std::string& out, std::int32_t minuteOfDay);
std::string DateString(const CalendarDate& date);
std::string MinuteString(std::int32_t minuteOfDay);

}  // namespace kelvaro
