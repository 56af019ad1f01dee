// Clock readings as the entry steps see them. The program's clock gives an
// instant (UtcInstant.h); a reading is that instant seen in a zone: the
// process's zone as the C library has it, or a zone's rules. The steps take
// a function that gives the reading, so tests and the command line can fix
// the moment.
#pragma once

#include "UtcInstant.h"
#include "ZoneRules.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kelvaro {

struct LocalDateTime {
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    std::int32_t Day = 0;
    std::int32_t Hour = 0;
    std::int32_t Minute = 0;
};

// Where the entry steps read the current date and time.
using LocalClock = std::function<LocalDateTime()>;

// The reading of an instant in the process's local zone (TZ).
LocalDateTime ProcessReadingAt(UtcInstant instant);
// The reading of an instant in a zone.
LocalDateTime ZoneReadingAt(UtcInstant instant, const ZoneRules& zone);

// The readings of a clock of instants, in the process's zone or in a zone.
LocalClock ProcessReadings(InstantClock clock);
LocalClock ZoneReadings(InstantClock clock, ZoneRules zone);

// The picture "yyyy mm dd.hh:mm" with leading zeros kept: year at 0-3, month
// 5-6, day 8-9, hour 11-12, ':' at 13, minute 14-15.
std::string FormatNowText(const LocalDateTime& moment);

}  // namespace kelvaro
