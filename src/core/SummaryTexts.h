// The four summary lines of an accepted moment and the organ-name lookup that
// the picture window's meridian line uses too. Lines are built in LineBuffer.
#pragma once

#include "CalculationState.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro {

// Appends to LineBuffer: with mode 2 the organ of the code's first letter and
// ",", then in every mode the organ of its second letter. Letters are matched
// without regard to case; an unknown letter appends nothing.
void AppendOrganNames(CalculationState& state, std::string_view code, std::int32_t mode);

// Year, month, day and time lines, in this order, for StaticText1..4.
// LineBuffer holds the time line afterwards.
std::array<std::string, 4> BuildSummaryLines(CalculationState& state);

}  // namespace kelvaro
