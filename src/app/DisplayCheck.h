// Whether there is a display to show the windows on, asked before the
// application object is made: without one, or with one that does not answer
// (a stale session, a closed SSH tunnel), the toolkit would abort with a core
// dump. The answer is the one line to print instead.
#pragma once

#include <optional>
#include <string>

namespace kelvaro {

// Empty when the display the toolkit will use answers (or when the toolkit
// is told to draw elsewhere, such as offscreen); otherwise the line that
// names the display and tells how to run `program` under Xvfb.
std::optional<std::string> DisplayProblem(const char* program);

}  // namespace kelvaro
