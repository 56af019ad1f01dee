// The lines come from the core's summary lines of a date, the same function
// the main window's lines are built with, so the two can never word them apart.
#include "DayCodes.h"

#include "SummaryTexts.h"

namespace kelvaro {

std::array<QString, 3> DayCodeLines(const CalendarDate& date) {
    const auto lines = DateSummaryLines(date);
    return {QString::fromStdString(lines[0]), QString::fromStdString(lines[1]),
            QString::fromStdString(lines[2])};
}

}  // namespace kelvaro
