// The local date and time as the steps see it. The clock is a value passed in,
// so tests and the command line can fix the moment; the window uses the
// system's local clock.
#pragma once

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

using LocalClock = std::function<LocalDateTime()>;

// The current moment of the process's local time zone.
LocalDateTime SystemLocalNow();

// The picture "yyyy mm dd.hh:mm" with leading zeros kept: year at 0-3, month
// 5-6, day 8-9, hour 11-12, ':' at 13, minute 14-15.
std::string FormatNowText(const LocalDateTime& moment);

}  // namespace kelvaro
