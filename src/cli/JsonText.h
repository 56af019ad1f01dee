// The pieces of JSON output: strings with escaping and plain integers,
// appended to a caller's buffer. Batch writes every line through here, so the
// writer appends in place and never builds a document tree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro::cli {

// Appends text as a JSON string, quotes included. Valid UTF-8 is copied as it
// stands; '"', '\\' and control characters are escaped (NUL as \u0000); every
// byte that is not part of a valid UTF-8 sequence is written as \u00XX of the
// byte value, so any byte string gives valid JSON (such a byte reads back as
// the Latin-1 character of the same number).
void AppendJsonString(std::string& out, std::string_view text);

void AppendJsonInteger(std::string& out, std::int64_t value);

// Appends `"key":` with a leading comma unless it is the first member.
void AppendJsonKey(std::string& out, std::string_view key, bool first = false);

}  // namespace kelvaro::cli
