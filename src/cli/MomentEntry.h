// Entering a date, or a date and a time, through the window's own steps in
// the window's order. The first step that is not accepted ends the entry and
// its message (range or conversion) is the result: in the user's language
// for a person, in the core's English for JSON.
#pragma once

#include "CalculationState.h"
#include "CoreWords.h"
#include "DateFields.h"
#include "LocalClock.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::cli {

// YEAR (which reads the clock for the defaults), MONTH and DAY. Nothing on
// acceptance, else the failing step's message.
std::optional<std::string> EnterDate(CalculationState& state, const DateFields& date,
                                     const LocalClock& clock, Wording wording);

// EnterDate, then TIME with timeText as its box text.
std::optional<std::string> EnterMoment(CalculationState& state, const DateFields& date,
                                       std::string_view timeText, const LocalClock& clock,
                                       Wording wording);

}  // namespace kelvaro::cli
