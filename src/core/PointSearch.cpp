// The search walks the dates and reads each one's clock-ordered rows, the
// same rows a day schedule shows, so the two can never disagree. Only the
// day entry is needed to know whether a date holds the point at all, which
// keeps a search over all sixty years within a few milliseconds.
#include "PointSearch.h"

#include "ActivePoint.h"
#include "CycleCodes.h"
#include "CycleTables.h"
#include "PointLabels.h"
#include "SolarTime.h"

#include <algorithm>
#include <array>

namespace kelvaro {
namespace {

// For each day entry, whether any of its twelve periods holds each point:
// one bit per point.
const std::array<std::uint64_t, CycleLength> PointsOfDayEntry = [] {
    std::array<std::uint64_t, CycleLength> masks{};
    for (std::int32_t day = 0; day < CycleLength; ++day) {
        for (std::int32_t h = 0; h < PeriodsPerDay; ++h) {
            const std::int32_t point = PointOfHourEntry(HourEntryOf(day, h));
            masks[static_cast<std::size_t>(day)] |= std::uint64_t{1} << point;
        }
    }
    return masks;
}();

// Whether any period of the date with this serial number holds the point;
// the day entry is the serial number modulo the cycle.
bool DayHolds(std::int32_t serial, std::int32_t point) {
    return serial >= 0 && serial < DaysInRange &&
           ((PointsOfDayEntry[static_cast<std::size_t>(serial % CycleLength)] >> point) & 1U) != 0;
}

// By the sun: the stretches of real time in which the sun reads a period of
// the point, read straight from the timeline between their crossings. Only
// the sun's dates that hold the point are visited, and only the minutes of
// their periods, so the search costs about what the clock's does.
std::vector<FoundInterval> SolarFound(std::int32_t point, std::int32_t first, std::int32_t end,
                                      const ZoneRules& zone, double longitude) {
    const TimeBasis basis{true, longitude};
    const CalendarDate firstDate = *DateOfSerial(first);
    const UtcMinute searchStart = FirstInstantOf(firstDate, zone);
    const CalendarDate lastDate = *DateOfSerial(end - 1);
    const UtcMinute searchStop = LastInstantOf(lastDate, zone) + 1;
    std::vector<TimelineInterval> intervals;
    const auto addReadings = [&](const CalendarDate& date, std::int32_t from, std::int32_t to) {
        const UtcMinute start = std::max(
            searchStart, FirstInstantOfSolarReading(ReadingMinuteOf(date, from), longitude));
        const UtcMinute stop =
            std::min(searchStop, FirstInstantOfSolarReading(ReadingMinuteOf(date, to), longitude));
        if (start < stop) AppendIntervals(start, stop, zone, basis, intervals);
    };
    // The sun may read up to 26 hours either side of the clock (an offset of
    // 14 hours and a longitude of 180 degrees the other way).
    for (std::int32_t serial = std::max(first - 2, 0); serial < std::min(end + 2, DaysInRange);
         ++serial) {
        if (!DayHolds(serial, point)) continue;
        const CalendarDate date = *DateOfSerial(serial);
        const std::int32_t dayEntry = serial % CycleLength;
        for (std::int32_t h = 0; h < PeriodsPerDay; ++h) {
            if (PointOfHourEntry(HourEntryOf(dayEntry, h)) != point) continue;
            const PeriodRuns runs = RunsOfPeriod(h);
            for (std::int32_t r = 0; r < runs.Count; ++r) {
                const MinuteRun& run = runs.Runs[static_cast<std::size_t>(r)];
                addReadings(date, run.First, run.End);
            }
        }
    }
    std::vector<FoundInterval> found;
    found.reserve(intervals.size());
    for (const TimelineInterval& interval : intervals) {
        if (interval.OutsideRange || interval.Period.Point != point) continue;
        // Where the clocks go back across midnight, the searched stretch
        // holds minutes of the date after the last.
        if (interval.ClockFirst.Date < firstDate || lastDate < interval.ClockFirst.Date) continue;
        FoundInterval row = RowOf(interval);
        row.Solar = true;
        found.push_back(row);
    }
    return found;
}

}  // namespace

SearchResult FindActivePeriods(std::int32_t point, const CalendarDate& from, std::int32_t days,
                               const ZoneRules& zone, const TimeBasis& basis) {
    SearchResult result;
    result.FirstDay = from;
    result.LastDay = from;
    if (!IsInRange(from) || point < 0 || point >= CycleTables::PointCount) return result;
    const std::int32_t first = SerialOf(from);
    const std::int32_t end = std::min(first + std::max(days, 1), DaysInRange);
    result.LastDay = *DateOfSerial(end - 1);
    if (basis.Solar) {
        result.Found = SolarFound(point, first, end, zone, basis.Longitude);
        return result;
    }
    for (std::int32_t serial = first; serial < end; ++serial) {
        if (!DayHolds(serial, point)) continue;
        const DaySchedule schedule = ScheduleOf(*DateOfSerial(serial), zone, basis);
        for (const ScheduleRow& row : schedule.Rows) {
            if (row.Period.Point == point) result.Found.push_back(row);
        }
    }
    return result;
}

SearchResult FindActivePeriods(std::int32_t point, const CalendarDate& from, std::int32_t days) {
    return FindActivePeriods(point, from, days, UtcZone(), TimeBasis{});
}

}  // namespace kelvaro
