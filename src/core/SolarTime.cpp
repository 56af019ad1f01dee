// True solar time from the rule in the header, as a function of the instant.
#include "SolarTime.h"

#include "CycleCodes.h"
#include "DecimalText.h"

#include <cmath>
#include <numbers>

namespace kelvaro {
namespace {

// Counts from 1, so 1 January gives 1 and 1 March gives 60, or 61 in a leap year.
std::int32_t DayOfYear(const CalendarDate& date) {
    return static_cast<std::int32_t>(EpochDayOf(date) - EpochDayOf({date.Year, 1, 1}) + 1);
}

// The exact solar reading (not rounded) of an instant.
double SolarValueAt(UtcMinute instant, double longitude) {
    const DayMinute utc = DayMinuteOfReading(instant);
    const double equation = EquationOfTime(utc.Date.Year, utc.Date.Month, utc.Date.Day, utc.Minute);
    return static_cast<double>(instant) + 4.0 * longitude + equation;
}

}  // namespace

std::string LongitudeText(double longitude) {
    // The sign moves into the letter: -8.25 becomes 8.25 W, and zero counts as east.
    return DecimalText(std::fabs(longitude), 2) + (longitude < 0 ? "\u00b0 W" : "\u00b0 E");
}

double EquationOfTime(std::int32_t year, std::int32_t month, std::int32_t day,
                      double utcMinuteOfDay) {
    // Divisibility by four alone finds the leap years from 1901 to 2099.
    const double daysInYear = year % 4 == 0 ? 366.0 : 365.0;
    const double dayOfYear = DayOfYear({year, month, day});
    const double hour = utcMinuteOfDay / 60.0;
    // The angle is zero at noon UTC on 1 January.
    const double g = 2.0 * std::numbers::pi / daysInYear * (dayOfYear - 1.0 + (hour - 12.0) / 24.0);
    // The double angle from the single one: the sun's search evaluates this
    // several times at every boundary.
    const double sine = std::sin(g);
    const double cosine = std::cos(g);
    const double sine2 = 2.0 * sine * cosine;
    const double cosine2 = cosine * cosine - sine * sine;
    return 229.18 *
           (0.000075 + 0.001868 * cosine - 0.032077 * sine - 0.014615 * cosine2 - 0.040849 * sine2);
}

std::int64_t SolarReadingMinuteAt(UtcMinute instant, double longitude) {
    // A plain cast would round towards zero and so put readings before 1970 a minute late.
    return static_cast<std::int64_t>(std::floor(SolarValueAt(instant, longitude)));
}

DayMinute SolarReadingAt(UtcMinute instant, double longitude) {
    return DayMinuteOfReading(SolarReadingMinuteAt(instant, longitude));
}

SolarCrossing SolarCrossingOf(std::int64_t solarReading, double longitude) {
    const double shift = 4.0 * longitude;
    const double estimate = static_cast<double>(solarReading) - shift;
    // The bracket leaves just the equation of time at the estimate. For reading 1000 at 15 degrees
    // east the estimate is 940; with an equation of -3.5 the instant becomes 944, which reads
    // 1000, while 943 reads 999.
    UtcMinute instant = static_cast<UtcMinute>(
        std::ceil(estimate - (SolarValueAt(static_cast<UtcMinute>(estimate), longitude) -
                              static_cast<double>(static_cast<UtcMinute>(estimate)) - shift)));
    std::int64_t at = SolarReadingMinuteAt(instant, longitude);
    while (at < solarReading) at = SolarReadingMinuteAt(++instant, longitude);
    std::int64_t before = SolarReadingMinuteAt(instant - 1, longitude);
    // Two neighbouring instants can share a reading while the equation falls, so step back until
    // the minute before reads less.
    while (before >= solarReading) {
        --instant;
        at = before;
        before = SolarReadingMinuteAt(instant - 1, longitude);
    }
    // ReadingAt can exceed the reading asked for, since a rising equation sometimes skips a
    // minute.
    return {instant, at, before};
}

UtcMinute FirstInstantOfSolarReading(std::int64_t solarReading, double longitude) {
    return SolarCrossingOf(solarReading, longitude).Instant;
}

}  // namespace kelvaro
