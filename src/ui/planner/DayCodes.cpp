// The lines are built by the same steps the main window runs (the Compute*
// functions and BuildSummaryLines), so the two can never word them apart.
#include "DayCodes.h"

#include "CalculationState.h"
#include "CoreText.h"
#include "EntrySteps.h"
#include "SummaryTexts.h"

namespace kelvaro {

std::array<QString, 3> DayCodeLines(const CalendarDate& date) {
    CalculationState state;
    state.Year = date.Year;
    state.Month = date.Month;
    state.Day = date.Day;
    ComputeYearPair(state);
    ComputeMonthPair(state);
    ComputeDayPair(state);
    const auto lines = BuildSummaryLines(state);
    return {TextOf(lines[0]), TextOf(lines[1]), TextOf(lines[2])};
}

}  // namespace kelvaro
