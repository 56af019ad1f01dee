// Whether there is a display to show the windows on, asked before the
// application object is made: without one, or with one that does not answer
// (a stale session, a closed SSH tunnel), the toolkit would abort with a core
// dump. The answer is the one line to print instead.
#pragma once

#include <optional>
#include <string>

struct xcb_connection_t;

namespace kelvaro {

// The check, holding its X connection for as long as it lives: an X server
// with no other client resets itself when its last client leaves (Xvfb does,
// taking about 90 ms), so the connection is let go only once the toolkit has
// made its own.
class DisplayCheck {
 public:
    explicit DisplayCheck(const char* program);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Empty when the display the toolkit will use answers (or when the
    // toolkit is told to draw elsewhere, such as offscreen); otherwise the
    // line that names the display and tells how to run `program` under Xvfb.
    const std::optional<std::string>& Problem() const { return problem_; }

 private:
    xcb_connection_t* connection_ = nullptr;
    std::optional<std::string> problem_;
};

}  // namespace kelvaro
