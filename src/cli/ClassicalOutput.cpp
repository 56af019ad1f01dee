// The organ's name is worded as the meridian column words it: in the user's
// language in the text, in English in JSON.
#include "ClassicalOutput.h"

#include "ClassicalPoints.h"
#include "CoreWords.h"
#include "JsonText.h"
#include "Words.h"

namespace kelvaro::cli {

std::string ClassicalText(std::int32_t meridian) {
    const ClassicalPoints points = ClassicalPointsOf(meridian);
    return TrFilled(
        "classical points: horary %1, sedation %2, tonification of %3 %4",
        {points.Own.Horary, points.Own.Sedation,
         MeridianWordsOf(points.Before.Organ, Wording::Translated), points.Before.Tonification});
}

void AppendClassicalJson(std::string& out, std::int32_t meridian) {
    const ClassicalPoints points = ClassicalPointsOf(meridian);
    AppendJsonKey(out, "horary");
    out += '{';
    AppendJsonKey(out, "organ", true);
    AppendJsonString(out, points.Own.Organ);
    AppendJsonKey(out, "horary");
    AppendJsonString(out, points.Own.Horary);
    AppendJsonKey(out, "sedation");
    AppendJsonString(out, points.Own.Sedation);
    AppendJsonKey(out, "tonification_of");
    out += '{';
    AppendJsonKey(out, "organ", true);
    AppendJsonString(out, points.Before.Organ);
    AppendJsonKey(out, "point");
    AppendJsonString(out, points.Before.Tonification);
    out += "}}";
}

}  // namespace kelvaro::cli
