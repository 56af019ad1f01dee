// Splitting of a DATE text at its two '-' characters.
#include "DateFields.h"

namespace kelvaro::cli {

std::optional<DateFields> SplitDate(std::string_view text) {
    constexpr auto npos = std::string_view::npos;
    const auto first = text.find('-');
    if (first == npos) return std::nullopt;
    const auto second = text.find('-', first + 1);
    if (second == npos || text.find('-', second + 1) != npos) return std::nullopt;
    return DateFields{text.substr(0, first), text.substr(first + 1, second - first - 1),
                      text.substr(second + 1)};
}

}  // namespace kelvaro::cli
