// The core's facts in the user's language for the windows: meridians, hands
// and sides, weekdays, switches of the clocks and the steps of "Why this
// point?". The English of each is the source text, so in an English or C
// locale every text reads exactly as the core's own English.
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

#include "ActivePoint.h"
#include "Explanation.h"
#include "Timeline.h"

namespace kelvaro {

// "Lung" (Lunge, лёгкие, 肺).
QString MeridianText(std::int32_t meridian);
// The meridian of an English name as the core writes it ("Large Intestine"),
// or the name itself when it is not one.
QString MeridianTextOf(std::string_view englishName);
// "Monday", as WeekdayOf counts (1 is Monday).
QString WeekdayText(std::int32_t weekday);
// "Mon".
QString ShortWeekdayText(std::int32_t weekday);
// "left hand", "palm".
QString HandWordsText(const ActivePoint& point);
QString FaceWordsText(const ActivePoint& point);
// "left, palm", for a narrow cell.
QString BriefSideText(const ActivePoint& point);
// "A11, left hand, palm".
QString PointSummaryText(const ActivePoint& point);
// "clocks go forward at 02:00: 02:00-02:59 does not occur".
QString ClockSwitchText(const ClockSwitch& change);
// One line of an explanation, or its problem.
QString ExplanationStepText(const ExplanationStep& step);

}  // namespace kelvaro
