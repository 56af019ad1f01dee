// True solar time: the clock read by the sun at a longitude. The rule:
//   solar = clock - the zone's offset from UTC at that moment
//           + 4 minutes per degree of longitude (east positive)
//           + the equation of time,
// with the equation of time in minutes
//   229.18 (0.000075 + 0.001868 cos g - 0.032077 sin g - 0.014615 cos 2g - 0.040849 sin 2g),
//   g = 2 pi / N (day of the year - 1 + (hour - 12) / 24),
// N the days of that year, day and hour (with its minutes as a fraction) of
// the moment in UTC. The result is taken to the minute, rounded down; its
// date may be the clock's day before or after. The zone's offset is passed
// in, so the core reads no system setting.
#pragma once

#include "CalendarDate.h"
#include "DaySchedule.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

// The zone's offset from UTC in minutes (east positive) at a clock minute of
// a date, daylight saving included.
using UtcOffsetFunction = std::function<std::int32_t(const CalendarDate&, std::int32_t)>;

inline constexpr double MinLongitude = -180.0;
inline constexpr double MaxLongitude = 180.0;

struct SolarSetting {
    double Longitude = 0.0;  // degrees, east positive
    UtcOffsetFunction UtcOffset;
};

// A date and minute of the day, either side of the clock.
struct DayMinute {
    CalendarDate Date;
    std::int32_t Minute = 0;
    friend bool operator==(const DayMinute&, const DayMinute&) = default;
};

// "13.40° E", "8.25° W": a longitude as the program writes it.
std::string LongitudeText(double longitude);

// The equation of time in minutes at a UTC moment (minutes of the UTC day
// may run past 1439 or below 0; the date is normalised first).
double EquationOfTime(std::int32_t year, std::int32_t month, std::int32_t day,
                      double utcMinuteOfDay);

// True solar time of a clock minute; empty when its solar date lies outside
// 2002-2061 or the clock date is not in range.
std::optional<DayMinute> SolarMomentOf(const DayMinute& clock, const SolarSetting& setting);

// Solar minus clock, in whole minutes rounded down, at a clock minute.
std::optional<std::int32_t> SolarShiftAt(const DayMinute& clock, const SolarSetting& setting);

// The clock date in solar time: rows are the runs of clock minutes whose
// solar moments share a date and a two-hour period, each with the codes of
// that solar date (CodeDate). Periods[] stay those of the clock date, for
// the sectors of a picture. Clock minutes whose solar date lies outside the
// range form no row.
DaySchedule SolarScheduleOf(const CalendarDate& date, const SolarSetting& setting);

}  // namespace kelvaro
