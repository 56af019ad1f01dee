// Text layout of a moment; the label and meridian lines are printed exactly as
// the picture window shows them, trailing blank included.
#include "MomentText.h"

#include "PointLabels.h"
#include "SolarTime.h"
#include "TextToInteger.h"
#include "Words.h"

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
    out += "), ";
    out += TrFilled("picture window %1",
                    {IntegerToText(static_cast<std::int32_t>(person.Point.Window))});
    out += "\n  ";
    out += person.LabelLine;
    out += "\n  ";
    out += person.MeridianLine;
    out += "\n  ";
    out +=
        TrFilled("point at x %1, y %2, marker flag %3",
                 {IntegerToText(person.Point.X), IntegerToText(person.Point.Y), person.MarkerFlag});
    out += '\n';
}

}  // namespace

void AppendMomentText(std::string& out, const Moment& moment) {
    if (!moment.SwitchNote.empty()) {
        out += moment.SwitchNote;
        out += '\n';
    }
    if (moment.Solar) {
        std::string when;
        AppendDate(when, moment.Solar->Date);
        when += ' ';
        AppendMinuteOfDay(when, moment.Solar->Minute);
        out +=
            TrFilled("True solar time at %1: %2", {LongitudeText(moment.Solar->Longitude), when});
        out += '\n';
    }
    for (const std::string& line : moment.Lines) {
        out += line;
        out += '\n';
    }
    AppendPersonText(out, Tr("Woman"), moment.Woman);
    AppendPersonText(out, Tr("Man"), moment.Man);
}

}  // namespace kelvaro::cli
