// The lines come from the core's summary lines of a date, the same function
// the main window's lines are built with, and are worded in the user's
// language as the main window words them, so the two can never differ.
#include "DayCodes.h"

#include "ClassicLines.h"
#include "SummaryTexts.h"

namespace kelvaro {

std::array<QString, 3> DayCodeLines(const CalendarDate& date) {
    const auto lines = DateSummaryLines(date);
    return {SummaryLineText(lines[0]), SummaryLineText(lines[1]), SummaryLineText(lines[2])};
}

}  // namespace kelvaro
