// The main window's refusal of a value out of its range, worded in the
// user's language from the entry step's facts: which field, and for the day
// the month's last day. In English it is the text the window has always
// shown, which the core keeps as the step's message.
#pragma once

#include <QString>

#include "EntrySteps.h"

namespace kelvaro {

QString RangeMessageText(const StepOutcome& outcome);

}  // namespace kelvaro
