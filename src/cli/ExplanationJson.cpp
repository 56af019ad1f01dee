// Writing an explanation as JSON. The figures come from the explanation
// value itself; the text lines are the same ones the text form writes.
#include "ExplanationJson.h"
#include "CoreWords.h"

#include "CycleCodes.h"
#include "DecimalText.h"
#include "JsonText.h"
#include "PointLabels.h"
#include "SolarTime.h"

namespace kelvaro::cli {
namespace {

// Appended without quotes, so that a JSON reader sees a number and not a string.
void AppendNumber(std::string& out, double value, int decimals) {
    out += DecimalText(value, decimals);
}

// Only the value is escaped. The key goes out as it stands, so it must be plain text without
// quotes or backslashes.
void AppendStringMember(std::string& out, std::string_view key, std::string_view value,
                        bool first = false) {
    AppendJsonKey(out, key, first);
    AppendJsonString(out, value);
}

// Splits the instant into date and minute of day with no offset added, which is what makes the
// closing 'Z' true. The stamp ends at the minute, without seconds.
std::string UtcStamp(UtcMinute instant) {
    const DayMinute utc = DayMinuteOfReading(instant);
    std::string text = DateString(utc.Date);
    text += 'T';
    AppendMinuteOfDay(text, utc.Minute);
    text += 'Z';
    return text;
}

// Has a blank where UtcStamp has 'T', and no 'Z', because this is a local clock reading.
std::string ReadingText(const DayMinute& reading) {
    std::string text = DateString(reading.Date);
    text += ' ';
    AppendMinuteOfDay(text, reading.Minute);
    return text;
}

void AppendPerson(std::string& out, const ActivePoint& point) {
    out += '{';
    AppendStringMember(out, "label", LabelOf(point.PointIndex), true);
    AppendStringMember(out, "meridian", MeridianName(MeridianOfPoint(point.PointIndex)));
    const SideWords& side = SideWordsOf(point);
    AppendStringMember(out, "hand", side.ShortHand);
    AppendStringMember(out, "side", side.ShortFace);
    out += '}';
}

}  // namespace

// Both keys are written in every case, with null for a missing value, so a reader can rely on
// finding them. The first key brings its own comma, so an earlier member must stand before it.
void AppendPeriodMembers(std::string& out, const Explanation& e) {
    AppendJsonKey(out, "period");
    if (e.Span) {
        out += '{';
        AppendStringMember(out, "from", ReadingText(e.Span->ClockFirst), true);
        AppendStringMember(out, "to", ReadingText(e.Span->ClockLast));
        out += '}';
    } else {
        out += "null";
    }
    AppendJsonKey(out, "next_change");
    if (!e.Next) {
        out += "null";
        return;
    }
    out += '{';
    AppendStringMember(out, "date", DateString(e.Next->ClockFirst.Date), true);
    AppendStringMember(out, "time", MinuteString(e.Next->ClockFirst.Minute));
    AppendStringMember(out, "utc", UtcStamp(e.Next->Start));
    AppendJsonKey(out, "hour");
    // The change itself is known here, but not the codes and points after it. The "hour" key is
    // already out, so the first null is its value; the literal also closes the object, hence the
    // return before the normal ending.
    if (e.Next->OutsideRange) {
        out += "null,\"woman\":null,\"man\":null}";
        return;
    }
    AppendJsonString(out, e.Next->Period.HourCode);
    AppendJsonKey(out, "woman");
    AppendPerson(out, e.Next->Period.Woman);
    AppendJsonKey(out, "man");
    AppendPerson(out, e.Next->Period.Man);
    out += '}';
}

void AppendExplanationJson(std::string& out, const Explanation& e) {
    out += '{';
    AppendJsonKey(out, "clock", true);
    out += '{';
    AppendStringMember(out, "date", DateString(e.Clock.Date), true);
    AppendStringMember(out, "time", MinuteString(e.Clock.Minute));
    AppendStringMember(out, "zone", e.ZoneName);
    AppendJsonKey(out, "utc_offset_minutes");
    AppendJsonInteger(out, e.Offset);
    AppendStringMember(out, "utc", UtcStamp(e.Instant));
    // An ordinary reading, with one pass, gets neither key. Zero passes gives "occurs":false, and
    // any other count gives "ambiguous":true, so a reader must take a missing key as the normal
    // case.
    if (e.Passes != 1) {
        AppendJsonKey(out, e.Passes == 0 ? "occurs" : "ambiguous");
        out += e.Passes == 0 ? "false" : "true";
    }
    out += '}';
    // Without a solar basis the whole member is left out, unlike "period" and "next_change", which
    // become null.
    if (e.Basis.Solar) {
        AppendJsonKey(out, "solar");
        out += '{';
        AppendJsonKey(out, "longitude", true);
        AppendNumber(out, e.Basis.Longitude, 4);
        AppendJsonKey(out, "longitude_minutes");
        AppendNumber(out, e.LongitudeMinutes, 4);
        AppendJsonKey(out, "equation_of_time_minutes");
        AppendNumber(out, e.EquationOfTime, 4);
        AppendStringMember(out, "date", DateString(e.Solar.Date));
        AppendStringMember(out, "time", MinuteString(e.Solar.Minute));
        AppendJsonKey(out, "date_changed");
        out += e.SolarDateChanged ? "true" : "false";
        out += '}';
    }
    AppendJsonKey(out, "codes");
    out += '{';
    // The codes are held as table entries, and each is turned into its letters only here.
    AppendStringMember(out, "year", YearPairAt(e.Codes.YearEntry), true);
    AppendStringMember(out, "month", MonthPairAt(e.Codes.MonthEntry));
    AppendStringMember(out, "day", DayPairAt(e.Codes.DayEntry));
    AppendStringMember(out, "hour", HourCodeAt(e.Codes.HourEntry));
    out += '}';
    AppendJsonKey(out, "woman");
    AppendPerson(out, e.Period.Woman);
    AppendJsonKey(out, "man");
    AppendPerson(out, e.Period.Man);
    // Can follow directly because "man" has just been written; it leaves the outer object open for
    // "steps".
    AppendPeriodMembers(out, e);
    AppendJsonKey(out, "steps");
    out += '[';
    bool first = true;
    for (const ExplanationStep& step : ExplanationSteps(e)) {
        if (!first) out += ',';
        first = false;
        // English is fixed here, whatever the user's language, so that programs reading the JSON
        // meet stable wording.
        AppendJsonString(out, StepWords(step, Wording::English));
    }
    out += "]}";
}

}  // namespace kelvaro::cli
