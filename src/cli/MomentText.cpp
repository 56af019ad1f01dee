// Text layout of a moment; the label and meridian lines are printed exactly as
// the picture window shows them, trailing blank included.
#include "MomentText.h"

#include "SolarTime.h"
#include "TextToInteger.h"

namespace kelvaro::cli {
namespace {

// "left hand" or "right hand".
std::string_view HandOf(const PersonPoint& person) {
    return !person.SideFace.empty() && person.SideFace[0] == 'L' ? "left hand" : "right hand";
}

// "palm" or "back of the fingers".
std::string_view FaceOf(const PersonPoint& person) {
    return person.SideFace.size() >= 2 && person.SideFace[1] == 'u' ? "palm"
                                                                    : "back of the fingers";
}

void AppendPersonText(std::string& out, std::string_view who, const PersonPoint& person) {
    out += who;
    out += ": ";
    out += HandOf(person);
    out += ", ";
    out += FaceOf(person);
    out += " (";
    out += person.SideFace;
    out += "), picture window ";
    out += IntegerToText(person.Window);
    out += "\n  ";
    out += person.LabelLine;
    out += "\n  ";
    out += person.MeridianLine;
    out += "\n  point at x ";
    out += IntegerToText(person.X);
    out += ", y ";
    out += IntegerToText(person.Y);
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
