// True solar time: the clock read by the sun at a longitude. The rule:
//   solar = UTC + 4 minutes per degree of longitude (east positive)
//           + the equation of time,
// with the equation of time in minutes
//   229.18 (0.000075 + 0.001868 cos g - 0.032077 sin g - 0.014615 cos 2g - 0.040849 sin 2g),
//   g = 2 pi / N (day of the year - 1 + (hour - 12) / 24),
// N the days of that year, day and hour (with its minutes as a fraction) of
// the moment in UTC. The result is taken to the minute, rounded down; its
// date may be the clock's day before or after. It depends on the instant
// alone, never on the zone, so a switch of the clocks leaves it running on.
#pragma once

#include "CalendarDate.h"
#include "ZoneRules.h"

#include <cstdint>
#include <string>

namespace kelvaro {

inline constexpr double MinLongitude = -180.0;
inline constexpr double MaxLongitude = 180.0;

// "13.40° E", "8.25° W": a longitude as the program writes it.
std::string LongitudeText(double longitude);

// The equation of time in minutes at a UTC moment (minutes of the UTC day
// may run past 1439 or below 0; the date is normalised first).
double EquationOfTime(std::int32_t year, std::int32_t month, std::int32_t day,
                      double utcMinuteOfDay);

// The solar reading of an instant as minutes since 1970-01-01 00:00 of the
// sun's clock; its date may lie outside the range.
std::int64_t SolarReadingMinuteAt(UtcMinute instant, double longitude);
DayMinute SolarReadingAt(UtcMinute instant, double longitude);

// The first instant whose solar reading is `solarReading` or later. The
// reading only grows with the instant (the equation of time changes by well
// under a minute a day), so it is found from an estimate in a step or two.
UtcMinute FirstInstantOfSolarReading(std::int64_t solarReading, double longitude);

// The same instant with the solar readings of it and of the minute before
// it, found on the way; a timeline needs both at every boundary.
struct SolarCrossing {
    UtcMinute Instant = 0;
    std::int64_t ReadingAt = 0;
    std::int64_t ReadingBefore = 0;
};
SolarCrossing SolarCrossingOf(std::int64_t solarReading, double longitude);

}  // namespace kelvaro
