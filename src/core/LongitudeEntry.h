// A longitude as a person types it, read the same way by the Planner's box
// and by kelvaro-calc --solar: degrees with the locale's decimal separator
// or '.', an optional sign or E/W, never silently changed into another
// number. Whatever cannot be read exactly is refused with a reason in words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

// Why a text is no longitude: facts, which a front end with its own
// catalogue words itself.
enum class LongitudeRefusal { None, Empty, Unreadable, OutOfRange };

struct LongitudeEntry {
    std::optional<double> Degrees;  // east positive, -180 to 180; empty when refused
    std::string Problem;            // why it was refused, in English; empty when read
    LongitudeRefusal Refusal = LongitudeRefusal::None;
    std::string Typed;    // the text as a message quotes it: "'200'", a long one cut
    std::string Example;  // a longitude in the locale's writing: "13,4"
};

// Blanks around the text are ignored. The number is an optional sign, digits
// and at most one decimal separator, either `decimalSeparator` (the
// locale's, such as ",") or "."; a degree sign and an E or W (any case) may
// follow, W meaning west (negative), but not together with a sign. No
// exponent, no group separators, no "nan".
LongitudeEntry ReadLongitude(std::string_view text, std::string_view decimalSeparator);

// The text ReadLongitude reads back to exactly `degrees`: the shortest
// decimal with the locale's separator, a degree sign and E or W ("13,4° E",
// "75° W", "0°").
std::string LongitudeEntryText(double degrees, std::string_view decimalSeparator);

}  // namespace kelvaro
