// Text layout of a moment; the label and meridian lines are printed exactly as
// the picture window shows them, trailing blank included.
#include "MomentText.h"

#include <array>

#include "CoreWords.h"
#include "PointLabels.h"
#include "SolarTime.h"
#include "TextToInteger.h"
#include "Words.h"

namespace kelvaro::cli {
namespace {

void AppendPersonText(std::string& out, std::string_view who, const PersonPoint& person) {
    out += who;
    out += ": ";
    out += HandWords(person.Point, Wording::Translated);
    out += ", ";
    out += FaceWords(person.Point, Wording::Translated);
    out += " (";
    out += SideWordsOf(person.Point).Code;
    out += "), ";
    out += TrFilled("picture window %1",
                    {IntegerToText(static_cast<std::int32_t>(person.Point.Window))});
    out += "\n  ";
    out += person.LabelLine;
    out += "\n  ";
    out += MeridianLineWords(MeridianOfPoint(person.Point.PointIndex), Wording::Translated);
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
    // The lines of the codes, worded as the main window words them; the
    // moment's own Lines are the core's English, for JSON.
    const std::array<std::string_view, 4> codes = {moment.YearPair, moment.MonthPair,
                                                   moment.DayPair, moment.HourCode};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        out += SummaryLineWords(codes[i], i, Wording::Translated);
        out += '\n';
    }
    AppendPersonText(out, Tr("Woman"), moment.Woman);
    AppendPersonText(out, Tr("Man"), moment.Man);
}

}  // namespace kelvaro::cli
