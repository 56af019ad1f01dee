// True solar time from the rule in the header. Schedules find their rows by
// bisection: while the zone's offset stays the same, the solar moment only
// grows with the clock (the equation of time changes by well under a minute
// a day), so each row's end can be searched instead of reading all 1440
// minutes. A day whose offset changes is read minute by minute.
#include "SolarTime.h"

#include "CycleCodes.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace kelvaro {
namespace {

std::int32_t DayOfYear(const CalendarDate& date) {
    return DayNumberOf(date.Year, date.Month, date.Day) - DayNumberOf(date.Year, 1, 1) + 1;
}

// Whole days of a minute count, rounded down, and the minute within that day.
DayMinute Normalised(const CalendarDate& date, std::int64_t minute, bool& inRange) {
    const std::int64_t dayShift =
        minute >= 0 ? minute / MinutesPerDay : -((-minute + MinutesPerDay - 1) / MinutesPerDay);
    const auto moved = AddDays(date, static_cast<std::int32_t>(dayShift));
    inRange = moved.has_value();
    return {moved.value_or(date), static_cast<std::int32_t>(minute - dayShift * MinutesPerDay)};
}

// Where a solar moment falls: its date and its interval of that date in
// clock order (0 = 00:00-00:59 .. 12 = 23:00-23:59). Unlike the double hour,
// this never repeats within a date, so it only grows with the clock.
struct PeriodKey {
    bool Valid = false;
    CalendarDate Date;
    std::int32_t Interval = 0;
    std::int32_t DoubleHour = 0;
    friend bool operator==(const PeriodKey&, const PeriodKey&) = default;
};

std::int32_t IntervalOf(std::int32_t minuteOfDay) {
    if (minuteOfDay < 60) return 0;
    if (minuteOfDay < 180) return 1;
    if (minuteOfDay < 23 * 60) return 2 + (minuteOfDay - 180) / 120;
    return 12;
}

PeriodKey KeyAt(const CalendarDate& date, std::int32_t minute, const SolarSetting& setting) {
    const auto solar = SolarMomentOf({date, minute}, setting);
    if (!solar) return {};
    return {true, solar->Date, IntervalOf(solar->Minute), DoubleHourOf(solar->Minute)};
}

}  // namespace

std::string LongitudeText(double longitude) {
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", std::fabs(longitude));
    return std::string(number) + (longitude < 0 ? "\u00b0 W" : "\u00b0 E");
}

double EquationOfTime(std::int32_t year, std::int32_t month, std::int32_t day,
                      double utcMinuteOfDay) {
    const double daysInYear = year % 4 == 0 ? 366.0 : 365.0;
    const double dayOfYear = DayOfYear({year, month, day});
    const double hour = utcMinuteOfDay / 60.0;
    const double g = 2.0 * std::numbers::pi / daysInYear * (dayOfYear - 1.0 + (hour - 12.0) / 24.0);
    return 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                     0.014615 * std::cos(2.0 * g) - 0.040849 * std::sin(2.0 * g));
}

std::optional<DayMinute> SolarMomentOf(const DayMinute& clock, const SolarSetting& setting) {
    if (!IsInRange(clock.Date) || !setting.UtcOffset) return std::nullopt;
    const std::int32_t offset = setting.UtcOffset(clock.Date, clock.Minute);
    // The UTC moment: its date may be the day before or after; the equation
    // of time needs it for dates just outside the range as well, so it is
    // normalised without the range check.
    bool utcInRange = false;
    const DayMinute utc = Normalised(clock.Date, std::int64_t{clock.Minute} - offset, utcInRange);
    CalendarDate utcDate = utc.Date;
    if (!utcInRange) {
        // 2001-12-31 or 2062-01-01: the year's rule still holds there.
        utcDate = clock.Date.Month == 1 ? CalendarDate{FirstYear - 1, 12, 31}
                                        : CalendarDate{LastYear + 1, 1, 1};
    }
    const double equation = EquationOfTime(utcDate.Year, utcDate.Month, utcDate.Day, utc.Minute);
    const double solar =
        static_cast<double>(clock.Minute - offset) + 4.0 * setting.Longitude + equation;
    bool inRange = false;
    const DayMinute moment =
        Normalised(clock.Date, static_cast<std::int64_t>(std::floor(solar)), inRange);
    if (!inRange) return std::nullopt;
    return moment;
}

std::optional<std::int32_t> SolarShiftAt(const DayMinute& clock, const SolarSetting& setting) {
    const auto solar = SolarMomentOf(clock, setting);
    if (!solar) return std::nullopt;
    return (SerialOf(solar->Date) - SerialOf(clock.Date)) * MinutesPerDay + solar->Minute -
           clock.Minute;
}

DaySchedule SolarScheduleOf(const CalendarDate& date, const SolarSetting& setting) {
    DaySchedule schedule = ScheduleOf(date);
    schedule.Rows.clear();
    if (!IsInRange(date) || !setting.UtcOffset) return schedule;
    const bool steadyOffset =
        setting.UtcOffset(date, 0) == setting.UtcOffset(date, MinutesPerDay - 1);

    std::int32_t first = 0;
    while (first < MinutesPerDay) {
        const PeriodKey key = KeyAt(date, first, setting);
        // The last minute of this run.
        std::int32_t last = first;
        if (steadyOffset) {
            std::int32_t low = first;  // holds the key
            std::int32_t high = MinutesPerDay;
            while (high - low > 1) {
                const std::int32_t middle = low + (high - low) / 2;
                if (KeyAt(date, middle, setting) == key) {
                    low = middle;
                } else {
                    high = middle;
                }
            }
            last = low;
        } else {
            while (last + 1 < MinutesPerDay && KeyAt(date, last + 1, setting) == key) ++last;
        }
        if (key.Valid) {
            ScheduleRow row;
            row.Interval = {date, first, last};
            row.CodeDate = key.Date;
            row.Period =
                PeriodOf(DayEntryOf(key.Date.Year, key.Date.Month, key.Date.Day), key.DoubleHour);
            schedule.Rows.push_back(row);
        }
        first = last + 1;
    }
    // Rows of the same solar period on this clock date point at each other.
    for (std::size_t i = 0; i < schedule.Rows.size(); ++i) {
        for (std::size_t j = 0; j < schedule.Rows.size(); ++j) {
            if (i != j && schedule.Rows[i].CodeDate == schedule.Rows[j].CodeDate &&
                schedule.Rows[i].Period.DoubleHour == schedule.Rows[j].Period.DoubleHour) {
                schedule.Rows[i].SharedWith = static_cast<std::int32_t>(j);
            }
        }
    }
    return schedule;
}

}  // namespace kelvaro
