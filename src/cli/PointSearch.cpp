// Walking the calendar day by day with the day entry advancing modulo 60, and
// testing the twelve hour entries of each day against the wanted point.
#include "PointSearch.h"

#include "CycleCodes.h"
#include "CycleTables.h"
#include "JsonText.h"
#include "Moment.h"

#include <array>

namespace kelvaro::cli {
namespace {

// Changes only the ASCII letters a to z, whatever the locale; digits and other characters pass
// through, so it can be applied to a whole label.
char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The point of each of the sixty hour codes.
constexpr std::array<std::int32_t, 60> PointOfHourEntry = [] {
    // The table is filled at compile time. A point number is five times the position of the code's
    // second character in BranchOrder plus the position of its third in PointDigits: positions 8
    // and 2 give 5 * 8 + 2 = 42.
    std::array<std::int32_t, 60> points{};
    for (std::size_t entry = 0; entry < points.size(); ++entry) {
        const std::string_view code = CycleTables::HourCodes.substr(3 * entry, 3);
        points[entry] = static_cast<std::int32_t>(5 * CycleTables::BranchOrder.find(code[1]) +
                                                  CycleTables::PointDigits.find(code[2]));
    }
    return points;
}();

// Room for one period of the JSON answer, so the buffer grows only once.
constexpr std::size_t PeriodJsonSize = 800;

// Carries day into month and month into year, so 2003-12-31 becomes 2004-01-01. It has no upper
// limit of its own; the search loop stops it.
CalendarDay NextDay(CalendarDay day) {
    if (day.Day < MonthLength(day.Year, day.Month)) return {day.Year, day.Month, day.Day + 1};
    if (day.Month < 12) return {day.Year, day.Month + 1, 1};
    return {day.Year + 1, 1, 1};
}

void AppendDay(std::string& out, const CalendarDay& day) {
    AppendDate(out, day.Year, day.Month, day.Day);
}

}  // namespace

std::optional<std::int32_t> PointOfLabel(std::string_view label) {
    for (std::int32_t point = 0; point < CycleTables::PointCount; ++point) {
        const std::string_view known =
            TrimmedLabel(CycleTables::PointCodes.substr(3 * static_cast<std::size_t>(point), 3));
        // Equal lengths keep label[i] in range below and stop "A1" from matching the start of
        // "A11".
        if (known.size() != label.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < known.size() && same; ++i) {
            // Only the typed label is raised to capitals; the table's character is compared as it
            // stands.
            same = UpperCase(label[i]) == known[i];
        }
        if (same) return point;
    }
    return std::nullopt;
}

std::string ValidLabels() {
    std::string labels;
    for (std::int32_t point = 0; point < CycleTables::PointCount; ++point) {
        if (point != 0) labels += ' ';
        labels +=
            TrimmedLabel(CycleTables::PointCodes.substr(3 * static_cast<std::size_t>(point), 3));
    }
    return labels;
}

// Results come out by day, then by double-hour index. With days at zero or less nothing is
// searched, and both FirstDay and LastDay stay at the start date.
SearchResult FindActivePeriods(std::int32_t point, CalendarDay from, std::int32_t days) {
    SearchResult result;
    result.FirstDay = from;
    result.LastDay = from;
    CalendarDay day = from;
    // The calendar is consulted for the day entry once; after that it moves in step with the date,
    // 59 wrapping to 0.
    std::int32_t dayEntry = DayEntryOf(day.Year, day.Month, day.Day);
    for (std::int32_t n = 0; n < days && day.Year <= LastYear; ++n) {
        for (std::int32_t h = 0; h < PeriodsPerDay; ++h) {
            const auto hourEntry = static_cast<std::size_t>(HourEntryOf(dayEntry, h));
            if (PointOfHourEntry[hourEntry] == point) result.Periods.push_back({day, dayEntry, h});
        }
        // Recorded before the date advances, so a search of five days from 2061-12-30 reports
        // 2061-12-31, not the 2062-01-01 that ends the loop.
        result.LastDay = day;
        day = NextDay(day);
        dayEntry = (dayEntry + 1) % 60;
    }
    return result;
}

void AppendSearchText(std::string& out, const SearchResult& result, Persons persons) {
    out.reserve(out.size() + result.Periods.size() * 128);
    for (const FoundPeriod& found : result.Periods) {
        AppendDay(out, found.Date);
        out += "  ";
        AppendPeriodText(out, PeriodOf(found.DayEntry, found.DoubleHour), persons);
        out += '\n';
    }
}

void AppendSearchJson(std::string& out, std::string_view label, const SearchResult& result,
                      Persons persons) {
    out.reserve(out.size() + result.Periods.size() * PeriodJsonSize);
    out += '{';
    AppendJsonKey(out, "label", true);
    // The label is written as the caller passed it, in the caller's letter case.
    AppendJsonString(out, label);
    AppendJsonKey(out, "first_day");
    out += '"';
    AppendDay(out, result.FirstDay);
    out += '"';
    AppendJsonKey(out, "last_day");
    out += '"';
    AppendDay(out, result.LastDay);
    out += '"';
    AppendJsonKey(out, "periods");
    out += '[';
    for (std::size_t i = 0; i < result.Periods.size(); ++i) {
        if (i != 0) out += ',';
        out += '{';
        AppendJsonKey(out, "date", true);
        out += '"';
        AppendDay(out, result.Periods[i].Date);
        out += '"';
        const FoundPeriod& found = result.Periods[i];
        // The date is already in the object, so these members have to begin with a comma.
        AppendPeriodJsonMembers(out, PeriodOf(found.DayEntry, found.DoubleHour), persons);
        out += '}';
    }
    out += "]}";
}

}  // namespace kelvaro::cli
