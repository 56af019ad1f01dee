// The lines come from the core's summary lines of a date, the same function
// the main window's lines are built with, so the two can never word them apart.
#include "DayCodes.h"

#include "CoreText.h"
#include "SummaryTexts.h"

namespace kelvaro {

std::array<QString, 3> DayCodeLines(const CalendarDate& date) {
    const auto lines = DateSummaryLines(date);
    return {TextOf(lines[0]), TextOf(lines[1]), TextOf(lines[2])};
}

}  // namespace kelvaro
