// Writing the moment object into the output buffer. This is the hot path of
// batch: the constant parts between the values are appended as whole pieces,
// and the texts of a moment go in without the escape scan because they are
// made only of table characters and fixed labels, which the checks below
// prove need no escape. Outside input never reaches these texts: a line that
// fails is written through AppendJsonString.
#include "MomentJson.h"

#include "CycleTables.h"
#include "JsonText.h"

namespace kelvaro::cli {
namespace {

constexpr bool IsPlainText(std::string_view text) {
    for (const char c : text) {
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') return false;
    }
    return true;
}

constexpr bool NamesArePlain() {
    for (const std::string_view name : CycleTables::MeridianNames) {
        if (!IsPlainText(name)) return false;
    }
    return true;
}

static_assert(IsPlainText(CycleTables::YearPairs) && IsPlainText(CycleTables::MonthPairs) &&
              IsPlainText(CycleTables::DayPairs) && IsPlainText(CycleTables::HourCodes) &&
              IsPlainText(CycleTables::PointCodes) && NamesArePlain());

// A text built from the tables and the fixed labels only.
void AppendTableText(std::string& out, std::string_view text) {
    out += '"';
    out += text;
    out += '"';
}

}  // namespace

void AppendPersonJson(std::string& out, const PersonPoint& person) {
    out += "{\"side_face\":";
    AppendTableText(out, person.SideFace);
    out += ",\"window\":";
    AppendJsonInteger(out, person.Window);
    out += ",\"point\":";
    AppendJsonInteger(out, person.PointIndex);
    out += ",\"label\":";
    AppendTableText(out, TrimmedLabel(person.Label));
    out += ",\"label_line\":";
    AppendTableText(out, person.LabelLine);
    out += ",\"meridian_line\":";
    AppendTableText(out, person.MeridianLine);
    out += ",\"x\":";
    AppendJsonInteger(out, person.X);
    out += ",\"y\":";
    AppendJsonInteger(out, person.Y);
    out += ",\"marker_flag\":";
    AppendTableText(out, person.MarkerFlag);
    out += '}';
}

void AppendMomentJson(std::string& out, const Moment& moment) {
    out += "{\"date\":\"";
    AppendDate(out, moment.Year, moment.Month, moment.Day);
    out += "\",\"time\":\"";
    AppendClock(out, moment.Hours, moment.Minutes);
    out += "\",\"year\":";
    AppendTableText(out, moment.YearPair);
    out += ",\"month\":";
    AppendTableText(out, moment.MonthPair);
    out += ",\"day\":";
    AppendTableText(out, moment.DayPair);
    out += ",\"hour\":";
    AppendTableText(out, moment.HourCode);
    out += ",\"lines\":[";
    for (std::size_t i = 0; i < moment.Lines.size(); ++i) {
        if (i != 0) out += ',';
        AppendTableText(out, moment.Lines[i]);
    }
    out += "],\"woman\":";
    AppendPersonJson(out, moment.Woman);
    out += ",\"man\":";
    AppendPersonJson(out, moment.Man);
    out += '}';
}

}  // namespace kelvaro::cli
