// The system's clock, and readings of its instants in the process's zone
// or in a zone's rules; the "yyyy mm dd.hh:mm" picture of a reading.
#include "LocalClock.h"

#include "Timeline.h"

#include <chrono>
#include <ctime>

namespace kelvaro {

UtcInstant SystemUtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return UtcInstant{std::chrono::duration_cast<std::chrono::milliseconds>(since).count()};
}

LocalDateTime ProcessReadingAt(UtcInstant instant) {
    const std::time_t seconds = static_cast<std::time_t>(MinuteOf(instant) * 60);
    std::tm local{};
    localtime_r(&seconds, &local);
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min};
}

LocalDateTime ZoneReadingAt(UtcInstant instant, const ZoneRules& zone) {
    const DayMinute reading = ClockReadingAt(MinuteOf(instant), zone);
    return LocalDateTime{reading.Date.Year, reading.Date.Month, reading.Date.Day,
                         reading.Minute / 60, reading.Minute % 60};
}

LocalClock ProcessReadings(InstantClock clock) {
    return [clock = std::move(clock)] { return ProcessReadingAt(clock()); };
}

LocalClock ZoneReadings(InstantClock clock, ZoneRules zone) {
    return
        [clock = std::move(clock), zone = std::move(zone)] { return ZoneReadingAt(clock(), zone); };
}

namespace {

// Appends value with at least `width` digits (leading zeros), as the picture's
// fields are; written by hand because batch runs format a moment per line.
void AppendPadded(std::string& text, std::int32_t signedValue, int width) {
    std::int64_t value = signedValue;
    if (value < 0) {
        text += '-';
        value = -value;
    }
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && count < 11);
    for (int pad = count; pad < width; ++pad) text += '0';
    while (count > 0) text += digits[--count];
}

}  // namespace

std::string FormatNowText(const LocalDateTime& moment) {
    std::string text;
    text.reserve(16);
    AppendPadded(text, moment.Year, 4);
    text += ' ';
    AppendPadded(text, moment.Month, 2);
    text += ' ';
    AppendPadded(text, moment.Day, 2);
    text += '.';
    AppendPadded(text, moment.Hour, 2);
    text += ':';
    AppendPadded(text, moment.Minute, 2);
    return text;
}

}  // namespace kelvaro
