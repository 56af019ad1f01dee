// Entering a date, or a date and a time, through the window's own steps in
// the window's order. The first step that is not accepted ends the entry and
// its message (range or conversion) is the result.
#pragma once

#include "CalculationState.h"
#include "DateFields.h"
#include "LocalClock.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::cli {

// YEAR (which reads the clock for the defaults), MONTH and DAY. Nothing on
// acceptance, else the failing step's message.
std::optional<std::string> EnterDate(CalculationState& state, const DateFields& date,
                                     const LocalClock& clock);

// EnterDate, then TIME with timeText as its box text.
std::optional<std::string> EnterMoment(CalculationState& state, const DateFields& date,
                                       std::string_view timeText, const LocalClock& clock);

}  // namespace kelvaro::cli
