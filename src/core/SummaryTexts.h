// The four summary lines of a moment and the organ-name lookup that the
// picture window's meridian line uses too. The lines are values of the codes;
// the window's state keeps building them in LineBuffer, through the same
// functions.
#pragma once

#include "CalculationState.h"
#include "CycleCodes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

// The meridian 0..11 whose organ a code letter names (stems and branches
// alike, without regard to case); none for another letter.
std::optional<std::int32_t> MeridianOfLetter(char letter);

// The label of summary line 0..3 as the core writes it: "-year- ",
// "-month-", "-day- ", "-time-" (the year and day labels end in a blank).
std::string_view SummaryLabelOf(std::size_t line);

// Appends to `line`: with mode 2 the organ of the code's first letter and
// ",", then in every mode the organ of its second letter. Letters are matched
// without regard to case; an unknown letter appends nothing.
void AppendOrganNames(std::string& line, std::string_view code, std::int32_t mode);
// The same, appended to LineBuffer.
void AppendOrganNames(CalculationState& state, std::string_view code, std::int32_t mode);

// Year, month, day and time lines of the codes, in this order.
std::array<std::string, 4> SummaryLinesOf(const PeriodCodes& codes);
// The first three alone: what a date shows before a time is entered.
std::array<std::string, 3> DateSummaryLines(const CalendarDate& date);

// The four lines of the stored codes, for StaticText1..4 (a code not yet
// stored gives its line without letters). LineBuffer holds the time line
// afterwards.
std::array<std::string, 4> BuildSummaryLines(CalculationState& state);

}  // namespace kelvaro
