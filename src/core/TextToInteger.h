// Text <-> integer conversion with the calculator's own rules. Every step of
// the entry and every hidden hand-over box goes through here, so the window,
// the command line and the tests all accept and reject exactly the same texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

// Leading blanks are skipped; then either an optional sign and decimal digits
// that fit a signed 32-bit integer, or one of the prefixes "$", "x", "X", "0x",
// "0X" and one to eight hexadecimal digits (read as the 32-bit pattern, so
// "$FFFFFFFF" is -1). Nothing may follow: a trailing blank fails.
std::optional<std::int32_t> TextToInteger(std::string_view text);

// Decimal text without leading zeros or blanks; '-' only for negatives.
std::string IntegerToText(std::int32_t value);

// "'<text>' is not a valid integer value"
std::string NotAnIntegerMessage(std::string_view text);

}  // namespace kelvaro
