// The system's local clock and the "yyyy mm dd.hh:mm" picture of a moment.
#include "LocalClock.h"

#include <cstdio>
#include <ctime>

namespace kelvaro {

LocalDateTime SystemLocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min};
}

std::string FormatNowText(const LocalDateTime& moment) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d %02d %02d.%02d:%02d", static_cast<int>(moment.Year),
                  static_cast<int>(moment.Month), static_cast<int>(moment.Day),
                  static_cast<int>(moment.Hour), static_cast<int>(moment.Minute));
    return text;
}

}  // namespace kelvaro
