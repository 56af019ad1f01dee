// kelvaro-calc's wording of the core's facts: the meridians, hands and
// sides, the weekdays, the switches of the clocks and the explanation's
// steps. Each comes in English (for JSON, which programs read) or in the
// user's language (for the text a person reads), from the same table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ActivePoint.h"
#include "Explanation.h"
#include "Timeline.h"

namespace kelvaro::cli {

enum class Wording { English, Translated };

// "Lung", "Large Intestine", ...
std::string_view MeridianWords(std::int32_t meridian, Wording wording);
// The meridian of an English name as the core writes it ("Large Intestine"),
// or the name itself when it is not one.
std::string_view MeridianWordsOf(std::string_view englishName, Wording wording);
// "Monday", ... as WeekdayOf counts them (1 is Monday, 7 Sunday).
std::string_view WeekdayWords(std::int32_t weekday, Wording wording);
// "Mon", ... as WeekdayOf counts them.
std::string_view ShortWeekdayWords(std::int32_t weekday, Wording wording);
// "left hand", "right hand"; "palm", "back of the fingers".
std::string_view HandWords(const ActivePoint& point, Wording wording);
std::string_view FaceWords(const ActivePoint& point, Wording wording);
// A summary line 0..3 (year, month, day, time) of a code as the main window
// shows it: "Ad-year- Lung,Spleen". The code letters stay; in English the
// line is the core's own (SummaryLinesOf).
std::string SummaryLineWords(std::string_view code, std::size_t line, Wording wording);
// The picture window's meridian line: "meridian - Gall Bladder".
std::string MeridianLineWords(std::int32_t meridian, Wording wording);
// "A11, left hand, palm".
std::string PointWords(const ActivePoint& point, Wording wording);
// "clocks go forward at 02:00: 02:00-02:59 does not occur".
std::string SwitchWords(const ClockSwitch& change, Wording wording);
// One line of an explanation, or its problem.
std::string StepWords(const ExplanationStep& step, Wording wording);

}  // namespace kelvaro::cli
