// JSON strings and numbers. Runs of characters that need no escape are copied
// in one append, which keeps the batch output fast for the plain ASCII texts
// of the tables.
#include "JsonText.h"

#include <array>
#include <charconv>
#include <cstring>

namespace kelvaro::cli {
namespace {

// Bytes that stand for themselves in a JSON string: printable ASCII except the
// quote and the backslash.
constexpr std::array<bool, 256> PlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

bool IsPlain(char c) { return PlainBytes[static_cast<unsigned char>(c)]; }

// Length of the leading run of plain bytes, eight at a time while it lasts.
// A word is all plain when no byte is below 0x20, at or above 0x80, a quote
// or a backslash (the usual "has a byte less than / equal to" word tests).
std::size_t PlainPrefix(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    const auto hasZeroByte = [](std::uint64_t w) { return (w - ones) & ~w & highs; };
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        const std::uint64_t special = (w & highs) | ((w - 0x20 * ones) & ~w & highs) |
                                      hasZeroByte(w ^ ('"' * ones)) |
                                      hasZeroByte(w ^ ('\\' * ones));
        if (special != 0) break;
    }
    while (i < text.size() && IsPlain(text[i])) ++i;
    return i;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence starting at text[i] (a byte >= 0x80), or 0
// when it is not one: overlong forms, surrogates and values above U+10FFFF
// are invalid.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() - i < length) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(byte(i + k))) return 0;
    }
    return length;
}

void AppendEscape(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    constexpr char hex[] = "0123456789abcdef";
    const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0x0F]};
    out.append(escape, sizeof escape);
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    std::size_t i = PlainPrefix(text);
    out += '"';
    std::size_t runStart = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsPlain(text[i])) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length != 0) {
                i += length;
                continue;
            }
        }
        out.append(text.data() + runStart, i - runStart);
        AppendEscape(out, c);
        runStart = ++i;
    }
    out.append(text.data() + runStart, text.size() - runStart);
    out += '"';
}

void AppendJsonInteger(std::string& out, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendJsonKey(std::string& out, std::string_view key, bool first) {
    if (!first) out += ',';
    out += '"';
    out += key;
    out += "\":";
}

}  // namespace kelvaro::cli
