// The digits are converted with std::from_chars, which knows no locale, after
// the separator has been replaced by '.': the same text gives the same
// number whatever the process's C locale says.
#include "LongitudeEntry.h"

#include "SolarTime.h"

#include <charconv>
#include <cmath>

namespace kelvaro {
namespace {

constexpr std::string_view DegreeSign = "\u00b0";
// Counted in bytes, not characters, and without the quotes and the ellipsis that Quoted adds.
constexpr std::size_t QuotedLength = 40;

// Only space and tab count, so a line break or a no-break space stays in the text and makes
// ReadLongitude refuse it.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The typed text as a message quotes it: a long one is cut, never inside a
// UTF-8 sequence.
std::string Quoted(std::string_view text) {
    std::string quoted("'");
    if (text.size() <= QuotedLength) {
        quoted += text;
    } else {
        // The text is longer than QuotedLength here, so text[end] exists. If a two-byte character
        // fills bytes 39 and 40, byte 40 is a continuation byte, so end steps back to 39 and the
        // whole character is dropped.
        std::size_t end = QuotedLength;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        quoted += text.substr(0, end);
        quoted += "\u2026";
    }
    quoted += '\'';
    return quoted;
}

// The separator must already be settled: an empty one would turn the example into "134".
// ReadLongitude puts "." in its place first.
std::string ExampleDegrees(std::string_view separator) {
    std::string example("13");
    example += separator;
    example += '4';
    return example;
}

std::string Example(std::string_view separator) {
    return ExampleDegrees(separator) + ", -75 or 75 W";
}

// Degrees stays empty, which tells a refusal from a reading. Typed quotes the text with its outer
// blanks, because ReadLongitude passes on its argument and not the trimmed rest.
LongitudeEntry Refused(LongitudeRefusal refusal, std::string_view typed,
                       std::string_view separator) {
    LongitudeEntry entry;
    entry.Refusal = refusal;
    entry.Typed = Quoted(typed);
    entry.Example = ExampleDegrees(separator);
    switch (refusal) {
        case LongitudeRefusal::Empty:
            entry.Problem = "No longitude given: type degrees such as " + Example(separator);
            break;
        case LongitudeRefusal::Unreadable:
            entry.Problem =
                entry.Typed + " is not a longitude: type degrees such as " + Example(separator);
            break;
        case LongitudeRefusal::OutOfRange:
            entry.Problem = entry.Typed + " is outside the longitudes -180 to 180 degrees";
            break;
        case LongitudeRefusal::None:
            break;
    }
    return entry;
}

LongitudeEntry Unreadable(std::string_view text, std::string_view separator) {
    return Refused(LongitudeRefusal::Unreadable, text, separator);
}

}  // namespace

// Works through rest from the front: sign, number, degree sign, side letter. Each step removes
// what it has understood, and whatever is left over is refused. With the separator ",", "-13,4°"
// sets negative, collects "13.4" and gives -13.4.
LongitudeEntry ReadLongitude(std::string_view typed, std::string_view decimalSeparator) {
    const std::string_view separator = decimalSeparator.empty() ? "." : decimalSeparator;
    std::string_view rest = Trimmed(typed);
    if (rest.empty()) {
        return Refused(LongitudeRefusal::Empty, typed, separator);
    }
    bool negative = false;
    const bool signed_ = rest.front() == '-' || rest.front() == '+';
    if (signed_) {
        negative = rest.front() == '-';
        // One sign is removed, and blanks after it are not: "- 75" and "--75" stop the loop below
        // before any digit and are refused.
        rest.remove_prefix(1);
    }
    std::string number;
    bool digits = false;
    bool point = false;
    while (!rest.empty()) {
        if (rest.front() >= '0' && rest.front() <= '9') {
            number += rest.front();
            digits = true;
            rest.remove_prefix(1);
        } else if (!point && rest.starts_with(separator)) {
            // A separator can be several bytes long, so it is matched and removed whole. Once
            // point is set, neither branch takes another: "1.234,5" stops at ",5", which is
            // refused below because it is no side letter.
            number += '.';
            point = true;
            rest.remove_prefix(separator.size());
        } else if (!point && rest.front() == '.') {
            number += '.';
            point = true;
            rest.remove_prefix(1);
        } else {
            break;
        }
    }
    // A lone "." or "-" gets this far. One digit on either side of the point is enough, so "5."
    // and ".5" are both read.
    if (!digits) return Unreadable(typed, separator);
    rest = Trimmed(rest);
    if (rest.starts_with(DegreeSign)) rest = Trimmed(rest.substr(DegreeSign.size()));
    if (!rest.empty()) {
        const char side = rest.front();
        if (rest.size() != 1 || signed_ ||
            (side != 'E' && side != 'e' && side != 'W' && side != 'w')) {
            return Unreadable(typed, separator);
        }
        // Only an unsigned number gets here, so this never overrides a typed minus.
        negative = side == 'W' || side == 'w';
    }
    // The number is converted without its direction, so one comparison with MaxLongitude covers
    // both east and west.
    double degrees = 0.0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), degrees);
    // Only a number too large for a double gets here unread; it is out of range.
    if (error != std::errc() || end != number.data() + number.size() || degrees > MaxLongitude) {
        return Refused(LongitudeRefusal::OutOfRange, typed, separator);
    }
    // +0.0: "-0" is the meridian, not a value that prints as "-0".
    LongitudeEntry entry;
    entry.Degrees = negative ? -degrees + 0.0 : degrees;
    return entry;
}

std::string LongitudeEntryText(double degrees, std::string_view decimalSeparator) {
    // Fixed notation of a tiny value has hundreds of digits.
    char digits[512];
    // With no precision given, to_chars writes the shortest digits that read back as the same
    // double. The absolute value leaves the direction to the letter: -13.4 becomes "13.4" here and
    // ends in W.
    const auto result = std::to_chars(std::begin(digits), std::end(digits), std::fabs(degrees),
                                      std::chars_format::fixed);
    std::string text;
    for (const char* c = digits; c != result.ptr; ++c) {
        if (*c == '.') {
            text += decimalSeparator.empty() ? "." : decimalSeparator;
        } else {
            text += *c;
        }
    }
    text += DegreeSign;
    // Both tests are strict, so 0 and -0.0 get no letter.
    if (degrees > 0) text += " E";
    if (degrees < 0) text += " W";
    return text;
}

}  // namespace kelvaro
