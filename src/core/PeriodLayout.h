// The layout of the twelve double hours over the minutes of a day, the one
// place that knows it: periods start at 03:00 and last two hours, so the Zi
// period (23:00-00:59) is cut by midnight and both its ends belong to the
// same date. Codes, schedules, the timeline's boundaries, searches,
// explanations, the organ clock and the week grid all read it from here.
#pragma once

#include <array>
#include <cstdint>

namespace kelvaro {

inline constexpr std::int32_t MinutesPerDay = 1440;
inline constexpr std::int32_t PeriodsPerDay = 12;
inline constexpr std::int32_t PeriodMinutes = MinutesPerDay / PeriodsPerDay;
// The first minute of double hour 0.
inline constexpr std::int32_t FirstPeriodStart = 3 * 60;
// The double hour whose code covers 23:00-00:59 of the same date.
inline constexpr std::int32_t ZiPeriod = 10;

// The double hour 0..11 of a minute of the day 0..1439 (0 = 03:00-04:59;
// 10 = 23:00-00:59 and 11 = 01:00-02:59, both of the entered calendar day).
constexpr std::int32_t DoubleHourOf(std::int32_t minuteOfDay) {
    return ((minuteOfDay + MinutesPerDay - FirstPeriodStart) % MinutesPerDay) / PeriodMinutes;
}

// The first minute of a double hour as one span of the clock, 0..1439
// (23:00 for Zi), and its last (00:59 for Zi).
constexpr std::int32_t PeriodStartMinute(std::int32_t doubleHour) {
    return (FirstPeriodStart + PeriodMinutes * doubleHour) % MinutesPerDay;
}
constexpr std::int32_t PeriodLastMinute(std::int32_t doubleHour) {
    return (PeriodStartMinute(doubleHour) + PeriodMinutes - 1) % MinutesPerDay;
}

// The first minute of the day after `minuteOfDay` at which the double hour
// changes, or the day ends (1440).
constexpr std::int32_t NextPeriodBoundary(std::int32_t minuteOfDay) {
    const std::int32_t into = (minuteOfDay + MinutesPerDay - FirstPeriodStart) % PeriodMinutes;
    const std::int32_t next = minuteOfDay + PeriodMinutes - into;
    return next < MinutesPerDay ? next : MinutesPerDay;
}

// Minutes First..End-1 of a day.
struct MinuteRun {
    std::int32_t First = 0;
    std::int32_t End = 0;
};

// The readings of a double hour on its date in clock order: one run, or two
// where midnight cuts it (the Zi period's 00:00-00:59 and 23:00-23:59).
struct PeriodRuns {
    std::array<MinuteRun, 2> Runs;
    std::int32_t Count = 1;
};

constexpr PeriodRuns RunsOfPeriod(std::int32_t doubleHour) {
    const std::int32_t start = PeriodStartMinute(doubleHour);
    const std::int32_t end = start + PeriodMinutes;
    if (end <= MinutesPerDay) return {{{{start, end}, {}}}, 1};
    return {{{{0, end - MinutesPerDay}, {start, MinutesPerDay}}}, 2};
}

// The double hours in the order their first readings come in a day from
// midnight: Zi, 01:00-02:59, then 03:00-04:59 on.
inline constexpr std::array<std::int32_t, PeriodsPerDay> PeriodsInClockOrder = [] {
    std::array<std::int32_t, PeriodsPerDay> order{};
    std::int32_t minute = 0;
    for (std::int32_t& doubleHour : order) {
        doubleHour = DoubleHourOf(minute);
        minute = NextPeriodBoundary(minute);
    }
    return order;
}();

}  // namespace kelvaro
