// The year, month and day codes of a date with their organs, exactly as the
// main window's first three summary lines give them after DAY.
#pragma once

#include <QString>
#include <array>

#include "CalendarDate.h"

namespace kelvaro {

std::array<QString, 3> DayCodeLines(const CalendarDate& date);

}  // namespace kelvaro
