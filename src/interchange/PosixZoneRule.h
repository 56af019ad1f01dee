// POSIX TZ rules ("CET-1CEST,M3.5.0,M10.5.0/3") read by date/tz's ptz.h.
#pragma once

#include "ZoneOffsetTable.h"

#include <string>
#include <vector>

namespace kelvaro {

// The offsets of a rule; throws std::exception when the text is no rule.
std::vector<TableOffset> OffsetsOfPosixRule(const std::string& rule);

}  // namespace kelvaro
