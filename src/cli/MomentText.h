// The plain-text report of a moment for `at` and `now`: the four summary lines
// as the window shows them, then one block for Woman and one for Man with
// what the picture window would show.
#pragma once

#include "Moment.h"

#include <string>

namespace kelvaro::cli {

void AppendMomentText(std::string& out, const Moment& moment);

}  // namespace kelvaro::cli
