// The search walks the dates and reads each one's clock-ordered rows, the
// same rows a day schedule shows, so the two can never disagree. Only the
// day entry is needed to know whether a date holds the point at all, which
// keeps a search over all sixty years within a few milliseconds.
#include "PointSearch.h"

#include "CycleCodes.h"
#include "CycleTables.h"
#include "PointLabels.h"

#include <algorithm>
#include <array>

namespace kelvaro {
namespace {

// For each day entry, whether any of its twelve periods holds each point:
// one bit per point.
constexpr std::array<std::uint64_t, CycleLength> PointsOfDayEntry = [] {
    std::array<std::uint64_t, CycleLength> masks{};
    for (std::int32_t day = 0; day < CycleLength; ++day) {
        for (std::int32_t h = 0; h < PeriodsPerDay; ++h) {
            const std::int32_t entry = HourEntryOf(day, h);
            const char branch = CycleTables::HourCodes[3 * static_cast<std::size_t>(entry) + 1];
            const char digit = CycleTables::HourCodes[3 * static_cast<std::size_t>(entry) + 2];
            const auto point = PointNumberOf(CycleTables::BranchOrder.find(branch),
                                             CycleTables::PointDigits.find(digit));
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

}  // namespace

SearchResult FindActivePeriods(std::int32_t point, const CalendarDate& from, std::int32_t days,
                               const ZoneRules& zone, const TimeBasis& basis) {
    SearchResult result;
    result.FirstDay = from;
    result.LastDay = from;
    if (!IsInRange(from) || point < 0 || point >= CycleTables::PointCount) return result;
    const std::int32_t first = SerialOf(from);
    const std::int32_t end = std::min(first + std::max(days, 1), DaysInRange);
    // A solar day reaches at most into the clock day before and after.
    const auto mayHold = [&](std::int32_t serial) {
        if (!basis.Solar) return DayHolds(serial, point);
        return DayHolds(serial - 1, point) || DayHolds(serial, point) ||
               DayHolds(serial + 1, point);
    };
    for (std::int32_t serial = first; serial < end; ++serial) {
        if (!mayHold(serial)) continue;
        const DaySchedule schedule = ScheduleOf(*DateOfSerial(serial), zone, basis);
        for (const ScheduleRow& row : schedule.Rows) {
            if (row.Period.Point == point) result.Found.push_back(row);
        }
    }
    result.LastDay = *DateOfSerial(end - 1);
    return result;
}

SearchResult FindActivePeriods(std::int32_t point, const CalendarDate& from, std::int32_t days) {
    return FindActivePeriods(point, from, days, UtcZone(), TimeBasis{});
}

}  // namespace kelvaro
