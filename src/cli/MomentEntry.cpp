// The steps run in sequence on one state, as the window's buttons run them.
#include "MomentEntry.h"

#include "EntrySteps.h"

namespace kelvaro::cli {
namespace {

std::optional<std::string> FailureOf(StepReturn step) {
    if (step.Outcome.Result == StepResult::Accepted) return std::nullopt;
    return std::move(step.Outcome.Message);
}

}  // namespace

std::optional<std::string> EnterDate(CalculationState& state, const DateFields& date,
                                     const LocalClock& clock) {
    if (auto failure = FailureOf(EnterYear(state, date.Year, clock))) return failure;
    if (auto failure = FailureOf(EnterMonth(state, date.Month))) return failure;
    return FailureOf(EnterDay(state, date.Day));
}

std::optional<std::string> EnterMoment(CalculationState& state, const DateFields& date,
                                       std::string_view timeText, const LocalClock& clock) {
    if (auto failure = EnterDate(state, date, clock)) return failure;
    return FailureOf(EnterTime(state, timeText));
}

}  // namespace kelvaro::cli
