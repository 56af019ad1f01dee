// The steps run in sequence on one state, as the window's buttons run them.
#include "MomentEntry.h"

#include "EntrySteps.h"
#include "TextToInteger.h"
#include "Words.h"

namespace kelvaro::cli {
namespace {

// The step's own English is the message the windows show; a person reading
// kelvaro-calc gets the same refusal worded from its facts.
std::string RefusalWords(const StepOutcome& outcome, Wording wording) {
    if (wording == Wording::English) return outcome.Message;
    if (outcome.Result == StepResult::NotAnInteger) {
        return TrFilled("'%1' is not a valid integer value", {outcome.Text});
    }
    switch (outcome.Field) {
        case EntryField::Year:
            return std::string(Tr("Invalid YEAR, year range: 2002-2061"));
        case EntryField::Month:
            return std::string(Tr("Invalid MONTH, month range: 1-12"));
        case EntryField::Day:
            return TrFilled("Invalid DAY, day range: 1-%1", {IntegerToText(outcome.LastDay)});
        case EntryField::Hours:
            // Translators: the closing parenthesis is part of the message the
            // program has always shown; a translation may leave it out.
            return std::string(Tr("Invalid HOUR, hours range: 00-23)"));
        case EntryField::Minutes:
            return std::string(Tr("Invalid MINUTES, minutes range: 00-59"));
        case EntryField::None:
            break;
    }
    return outcome.Message;
}

std::optional<std::string> FailureOf(const StepReturn& step, Wording wording) {
    if (step.Outcome.Result == StepResult::Accepted) return std::nullopt;
    return RefusalWords(step.Outcome, wording);
}

}  // namespace

std::optional<std::string> EnterDate(CalculationState& state, const DateFields& date,
                                     const LocalClock& clock, Wording wording) {
    if (auto failure = FailureOf(EnterYear(state, date.Year, clock), wording)) return failure;
    if (auto failure = FailureOf(EnterMonth(state, date.Month), wording)) return failure;
    return FailureOf(EnterDay(state, date.Day), wording);
}

std::optional<std::string> EnterMoment(CalculationState& state, const DateFields& date,
                                       std::string_view timeText, const LocalClock& clock,
                                       Wording wording) {
    if (auto failure = EnterDate(state, date, clock, wording)) return failure;
    return FailureOf(EnterTime(state, timeText), wording);
}

}  // namespace kelvaro::cli
