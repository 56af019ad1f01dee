// Fields are written through one quoting function, so a later text with a
// comma cannot break the table.
#include "CsvTable.h"

#include "PointLabels.h"
#include "Timeline.h"

namespace kelvaro {
namespace {

void AppendField(std::string& out, std::string_view field, bool first = false) {
    if (!first) out += ',';
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string CsvTableOf(const std::vector<ScheduleRow>& rows, Persons persons,
                       std::string_view patient) {
    std::string out;
    out += "date,weekday,from,to,hour_code,meridian,point";
    if (IncludesWoman(persons)) out += ",woman_hand,woman_side";
    if (IncludesMan(persons)) out += ",man_hand,man_side";
    // Readings that a switch back repeats are told apart by their offset.
    out += ",utc_offset";
    // Last, so a reader of the table without one finds every column in place.
    if (!patient.empty()) out += ",patient";
    out += "\r\n";
    for (const ScheduleRow& row : rows) {
        AppendField(out, DateString(row.Interval.Date), true);
        AppendField(out, WeekdayName(WeekdayOf(row.Interval.Date)));
        AppendField(out, MinuteString(row.Interval.First));
        AppendField(out, MinuteString(row.Interval.Last));
        AppendField(out, row.Period.HourCode);
        AppendField(out, MeridianName(row.Period.Meridian));
        AppendField(out, LabelOf(row.Period.Point));
        for (const bool isMan : {false, true}) {
            if (isMan ? !IncludesMan(persons) : !IncludesWoman(persons)) continue;
            const ActivePoint& point = row.Period.For(isMan);
            AppendField(out, HandText(point));
            AppendField(out, FaceText(point));
        }
        AppendField(out, OffsetText(row.Offset));
        if (!patient.empty()) AppendField(out, patient);
        out += "\r\n";
    }
    return out;
}

}  // namespace kelvaro
