// Rows and their words for the exports.
#include "ExportRows.h"

#include "CycleCodes.h"
#include "PointLabels.h"

namespace kelvaro {

// Flattens the rows of days or of a search into one list and words each row for people to read.
// The list keeps the order of the days and of the rows within each day; nothing is sorted, merged
// or dropped. The two text functions work from their arguments alone, and the calendar export uses
// them for its summary and description.
std::vector<ScheduleRow> RowsOfDays(const std::vector<DaySchedule>& days) {
    std::vector<ScheduleRow> rows;
    for (const DaySchedule& day : days) rows.insert(rows.end(), day.Rows.begin(), day.Rows.end());
    return rows;
}

std::vector<ScheduleRow> RowsOfSearch(const SearchResult& result) { return result.Found; }

std::string EventSummary(const ScheduleRow& row, Persons persons) {
    std::string text(LabelOf(row.Period.Point));
    text += " (";
    text += MeridianName(row.Period.Meridian);
    text += "): ";
    const auto person = [&text](std::string_view who, const ActivePoint& point) {
        text += who;
        text += ", ";
        text += HandText(point);
        text += ", ";
        text += FaceText(point);
    };
    if (IncludesWoman(persons)) person("Woman", row.Period.Woman);
    if (persons == Persons::Both) text += "; ";
    if (IncludesMan(persons)) person("Man", row.Period.Man);
    return text;
}

std::string EventDescription(const ScheduleRow& row) {
    // The three codes follow CodeDate, a field apart from Interval.Date, so the bracket at the end
    // names the date they were worked out from.
    const CalendarDate& date = row.CodeDate;
    std::string text("Hour code ");
    text += row.Period.HourCode;
    text += "; year ";
    text += YearPairAt(YearEntryOf(date.Year));
    text += ", month ";
    text += MonthPairAt(MonthEntryOf(date.Year, date.Month));
    text += ", day ";
    text += DayPairAt(DayEntryOf(date.Year, date.Month, date.Day));
    text += " (codes of ";
    AppendDate(text, date);
    text += ')';
    return text;
}

}  // namespace kelvaro
