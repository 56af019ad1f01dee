// The system's local clock and the "yyyy mm dd.hh:mm" picture of a moment.
#include "LocalClock.h"

#include <ctime>

namespace kelvaro {

LocalDateTime SystemLocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min};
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
