// Writing the moment object member by member into the output buffer.
#include "MomentJson.h"

#include "JsonText.h"

namespace kelvaro::cli {

void AppendPersonJson(std::string& out, const PersonPoint& person) {
    out += '{';
    AppendJsonKey(out, "side_face", true);
    AppendJsonString(out, person.SideFace);
    AppendJsonKey(out, "window");
    AppendJsonInteger(out, person.Window);
    AppendJsonKey(out, "point");
    AppendJsonInteger(out, person.PointIndex);
    AppendJsonKey(out, "label");
    AppendJsonString(out, TrimmedLabel(person.Label));
    AppendJsonKey(out, "label_line");
    AppendJsonString(out, person.LabelLine);
    AppendJsonKey(out, "meridian_line");
    AppendJsonString(out, person.MeridianLine);
    AppendJsonKey(out, "x");
    AppendJsonInteger(out, person.X);
    AppendJsonKey(out, "y");
    AppendJsonInteger(out, person.Y);
    AppendJsonKey(out, "marker_flag");
    AppendJsonString(out, person.MarkerFlag);
    out += '}';
}

void AppendMomentJson(std::string& out, const Moment& moment) {
    out += "{\"date\":\"";
    AppendDate(out, moment.Year, moment.Month, moment.Day);
    out += "\",\"time\":\"";
    AppendClock(out, moment.Hours, moment.Minutes);
    out += '"';
    AppendJsonKey(out, "year");
    AppendJsonString(out, moment.YearPair);
    AppendJsonKey(out, "month");
    AppendJsonString(out, moment.MonthPair);
    AppendJsonKey(out, "day");
    AppendJsonString(out, moment.DayPair);
    AppendJsonKey(out, "hour");
    AppendJsonString(out, moment.HourCode);
    AppendJsonKey(out, "lines");
    out += '[';
    for (std::size_t i = 0; i < moment.Lines.size(); ++i) {
        if (i != 0) out += ',';
        AppendJsonString(out, moment.Lines[i]);
    }
    out += ']';
    AppendJsonKey(out, "woman");
    AppendPersonJson(out, moment.Woman);
    AppendJsonKey(out, "man");
    AppendPersonJson(out, moment.Man);
    out += '}';
}

}  // namespace kelvaro::cli
