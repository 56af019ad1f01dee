// Text layout of a moment; the label and meridian lines are printed exactly as
// the picture window shows them, trailing blank included.
#include "MomentText.h"

#include "PointLabels.h"
#include "SolarTime.h"
#include "TextToInteger.h"

namespace kelvaro::cli {
namespace {

void AppendPersonText(std::string& out, std::string_view who, const PersonPoint& person) {
    out += who;
    out += ": ";
    const SideWords& side = SideWordsOf(person.Point);
    out += side.Hand;
    out += ", ";
    out += side.Face;
    out += " (";
    out += side.Code;
    out += "), picture window ";
    out += IntegerToText(static_cast<std::int32_t>(person.Point.Window));
    out += "\n  ";
    out += person.LabelLine;
    out += "\n  ";
    out += person.MeridianLine;
    out += "\n  point at x ";
    out += IntegerToText(person.Point.X);
    out += ", y ";
    out += IntegerToText(person.Point.Y);
    out += ", marker flag ";
    out += person.MarkerFlag;
    out += '\n';
}

}  // namespace

void AppendMomentText(std::string& out, const Moment& moment) {
    if (!moment.SwitchNote.empty()) {
        out += moment.SwitchNote;
        out += '\n';
    }
    if (moment.Solar) {
        out += "True solar time at ";
        out += LongitudeText(moment.Solar->Longitude);
        out += ": ";
        AppendDate(out, moment.Solar->Date);
        out += ' ';
        AppendMinuteOfDay(out, moment.Solar->Minute);
        out += '\n';
    }
    for (const std::string& line : moment.Lines) {
        out += line;
        out += '\n';
    }
    AppendPersonText(out, "Woman", moment.Woman);
    AppendPersonText(out, "Man", moment.Man);
}

}  // namespace kelvaro::cli
