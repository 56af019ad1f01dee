// A strict JSON syntax check for the harnesses: one value per text, strings
// must be valid UTF-8 without raw control characters. Independent of the
// writer it checks, so an escaping fault shows up as a finding.
#pragma once

#include <string_view>

namespace kelvaro::fuzz {

bool IsValidJson(std::string_view text);

}  // namespace kelvaro::fuzz
