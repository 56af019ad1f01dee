// POSIX TZ rules ("CET-1CEST,M3.5.0,M10.5.0/3") read as the GNU C library
// reads them, so a rule gives the Planner the clock that `date` shows:
// hours of an offset beyond 24 are taken as 24, a change may come up to
// 167 hours either side of its day, and a summer name without rules
// changes as in the United States.
#pragma once

#include "ZoneOffsetTable.h"

#include <string>
#include <vector>

namespace kelvaro {

// The offsets of a rule; throws std::exception when the text is no rule.
// Offsets with seconds are taken to the minute below (a clock at -24:59:59
// reads as one at -25:00 on every whole minute), changes to the first whole
// minute on or after them, so that each minute reads as the C library
// reads it.
std::vector<TableOffset> OffsetsOfPosixRule(const std::string& rule);

}  // namespace kelvaro
