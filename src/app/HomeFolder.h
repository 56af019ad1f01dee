// Where the user's settings go when HOME is not set: the XDG rules (and Qt)
// build the settings folder on HOME, and without it Qt would write under
// "/". The home comes from the password database instead, as the C
// library's own programs take it; without one either, Kelvaro says once
// that nothing will be kept.
#pragma once

#include <optional>
#include <string>

namespace kelvaro {

// Sets HOME from the password database where it is unset or empty; the
// line to print when there is no home at all.
std::optional<std::string> SettleHomeFolder();

}  // namespace kelvaro
