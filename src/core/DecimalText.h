// Numbers with a fixed count of decimals, written the same way whatever the
// C locale says: the core's texts go to scripts and files, and a window
// starts the user's locale (a German one would turn 13.40 into 13,40 in the
// middle of a run).
#pragma once

#include <string>

namespace kelvaro {

// "13.40" for (13.4, 2); "+2.50" and "-0.25" with a sign always shown.
std::string DecimalText(double value, int decimals);
std::string SignedDecimalText(double value, int decimals);

}  // namespace kelvaro
