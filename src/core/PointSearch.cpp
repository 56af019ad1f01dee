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

}  // namespace

SearchResult FindActivePeriods(std::int32_t point, const CalendarDate& from, std::int32_t days) {
    SearchResult result;
    result.FirstDay = from;
    result.LastDay = from;
    if (!IsInRange(from) || point < 0 || point >= CycleTables::PointCount) return result;
    const std::int32_t first = SerialOf(from);
    const std::int32_t end = std::min(first + std::max(days, 1), DaysInRange);
    std::int32_t dayEntry = DayEntryOf(from.Year, from.Month, from.Day);
    for (std::int32_t serial = first; serial < end; ++serial) {
        if ((PointsOfDayEntry[static_cast<std::size_t>(dayEntry)] >> point) & 1U) {
            const DaySchedule schedule = ScheduleOf(*DateOfSerial(serial));
            for (const ScheduleRow& row : schedule.Rows) {
                if (row.Period.Point == point) {
                    result.Found.push_back({row.Interval, row.CodeDate, row.Period});
                }
            }
        }
        dayEntry = (dayEntry + 1) % CycleLength;
    }
    result.LastDay = *DateOfSerial(end - 1);
    return result;
}

SearchResult FindActivePeriods(std::int32_t point, const CalendarDate& from, std::int32_t days,
                               const SolarSetting& setting) {
    SearchResult result;
    result.FirstDay = from;
    result.LastDay = from;
    if (!IsInRange(from) || point < 0 || point >= CycleTables::PointCount) return result;
    const std::int32_t first = SerialOf(from);
    const std::int32_t end = std::min(first + std::max(days, 1), DaysInRange);
    const auto holds = [point](std::int32_t serial) {
        if (serial < 0 || serial >= DaysInRange) return false;
        const CalendarDate date = *DateOfSerial(serial);
        const auto entry = static_cast<std::size_t>(DayEntryOf(date.Year, date.Month, date.Day));
        return ((PointsOfDayEntry[entry] >> point) & 1U) != 0;
    };
    for (std::int32_t serial = first; serial < end; ++serial) {
        // A solar day reaches at most into the clock day before and after.
        if (!holds(serial - 1) && !holds(serial) && !holds(serial + 1)) continue;
        const DaySchedule schedule = SolarScheduleOf(*DateOfSerial(serial), setting);
        for (const ScheduleRow& row : schedule.Rows) {
            if (row.Period.Point == point) {
                result.Found.push_back({row.Interval, row.CodeDate, row.Period});
            }
        }
    }
    result.LastDay = *DateOfSerial(end - 1);
    return result;
}

}  // namespace kelvaro
