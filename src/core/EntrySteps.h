// The four entry steps YEAR, MONTH, DAY and TIME. Each takes the text of its
// box, converts and range-tests it, and on acceptance stores the value and the
// codes in CalculationState. The caller shows ShownText in the box first and
// then acts on the outcome. A rejected or failed step changes no code and no
// accepted date value. TIME is the exception for its own working values:
// Hours and Minutes are stored as they are converted, before the range test,
// as the window's TIME always did; a rejected TIME therefore leaves them
// holding the rejected value, and only an accepted TIME computes the minute
// of the day and the hour code from them.
#pragma once

#include "CalculationState.h"
#include "LocalClock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

enum class StepResult { Accepted, OutOfRange, NotAnInteger };

// The box whose value a refused step names.
enum class EntryField { None, Year, Month, Day, Hours, Minutes };

struct StepOutcome {
    StepResult Result = StepResult::Accepted;
    std::string Message;  // the range or conversion message; empty when accepted
    // The same refusal as facts, for a front end that words it in the user's
    // language: OutOfRange names its field (and for the day the month's last
    // day), NotAnInteger the text that is no integer.
    EntryField Field = EntryField::None;
    std::int32_t LastDay = 0;
    std::string Text;
};

struct StepReturn {
    StepOutcome Outcome;
    // What the box must show afterwards: the default taken for an empty box,
    // or for TIME always the normalised time text; empty optional: unchanged.
    std::optional<std::string> ShownText;
};

// NowText := the clock's moment as "yyyy mm dd.hh:mm". Only EnterYear calls it,
// so MONTH, DAY and TIME default to the moment of the last YEAR step.
void RefreshNowText(CalculationState& state, const LocalClock& clock);

StepReturn EnterYear(CalculationState& state, std::string_view boxText, const LocalClock& clock);
StepReturn EnterYear(CalculationState& state, std::string_view boxText);  // system clock
StepReturn EnterMonth(CalculationState& state, std::string_view boxText);
StepReturn EnterDay(CalculationState& state, std::string_view boxText);
StepReturn EnterTime(CalculationState& state, std::string_view boxText);

// Store offsets and codes from the accepted values (DAY runs the first three,
// TIME the last).
void ComputeYearPair(CalculationState& state);
void ComputeMonthPair(CalculationState& state);
void ComputeDayPair(CalculationState& state);
void ComputeHourCode(CalculationState& state);

}  // namespace kelvaro
