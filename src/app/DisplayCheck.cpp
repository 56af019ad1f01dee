// The display check. X displays are asked through libxcb, the library the
// toolkit itself connects with, so DISPLAY means the same to both; a Wayland
// display is its socket, found as libwayland finds it.
#include "DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace kelvaro {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// The open connection when the X display answers, else null.
xcb_connection_t* ConnectX(const std::string& name) {
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    if (xcb_connection_has_error(connection) == 0) {
        return connection;
    }
    xcb_disconnect(connection);  // also frees a connection that failed
    return nullptr;
}

bool WaylandDisplayAnswers(const std::string& name) {
    std::string path = name;
    if (path.empty() || path.front() != '/') {
        const std::string runtime = Variable("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return false;
        }
        path = runtime + '/' + (name.empty() ? std::string("wayland-0") : name);
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return answers;
}

struct Display {
    bool Wayland = false;
    std::string Name;
};

// The displays the toolkit may use: the platform it is told to use, or by
// default the X display and the Wayland display that are named.
std::vector<Display> CandidateDisplays() {
    const std::string platform = Variable("QT_QPA_PLATFORM");
    const std::string x = Variable("DISPLAY");
    const std::string wayland = Variable("WAYLAND_DISPLAY");
    const bool wantsX = platform.empty() ? !x.empty() : platform.starts_with("xcb");
    const bool wantsWayland = platform.empty() ? !wayland.empty() : platform.starts_with("wayland");
    std::vector<Display> displays;
    if (wantsX) {
        displays.push_back({false, x});
    }
    if (wantsWayland) {
        displays.push_back({true, wayland});
    }
    return displays;
}

std::string Hint(const char* program) {
    return "; to run it without one, use: xvfb-run -a " + std::string(program) + "\n";
}

}  // namespace

DisplayCheck::~DisplayCheck() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

DisplayCheck::DisplayCheck(const char* program) {
    if (Variable("QT_QPA_PLATFORM").empty() && Variable("DISPLAY").empty() &&
        Variable("WAYLAND_DISPLAY").empty()) {
        problem_ = "kelvaro: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)" +
                   Hint(program);
        return;
    }
    const std::vector<Display> displays = CandidateDisplays();
    if (displays.empty()) {
        return;  // offscreen or another platform of the toolkit's own
    }
    std::vector<std::string> names;
    for (const Display& display : displays) {
        if (display.Wayland) {
            if (WaylandDisplayAnswers(display.Name)) return;
        } else {
            connection_ = ConnectX(display.Name);
            if (connection_ != nullptr) return;
        }
        names.push_back(std::string(display.Wayland ? "the Wayland display '" : "the X display '") +
                        display.Name + "'");
    }
    const std::string silent =
        names.size() == 1 ? names.front() + " does not answer"
                          : "neither " + names.front() + " nor " + names.back() + " answers";
    problem_ = "kelvaro: " + silent + Hint(program);
}

}  // namespace kelvaro
