// std::to_chars never reads the locale, unlike printf's family.
#include "DecimalText.h"

#include <charconv>

namespace kelvaro {

std::string DecimalText(double value, int decimals) {
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // A result longer than the buffer's 64 characters also comes back as "nan".
    return written.ec == std::errc{} ? std::string(text, written.ptr) : std::string("nan");
}

std::string SignedDecimalText(double value, int decimals) {
    std::string text = DecimalText(value, decimals);
    // Zero gets a plus, while a negative value rounded to zero keeps its minus: -0.001 with 2
    // decimals gives "-0.00".
    if (text.front() != '-') text.insert(text.begin(), '+');
    return text;
}

}  // namespace kelvaro
