// Runs before the toolkit starts, so every later reader of HOME (Qt's
// standard paths among them) sees the same folder.
#include "HomeFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace kelvaro {

std::optional<std::string> SettleHomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::nullopt;
    }
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        setenv("HOME", found->pw_dir, 1);
        return std::nullopt;
    }
    if (const char* config = std::getenv("XDG_CONFIG_HOME");
        config != nullptr && config[0] == '/') {
        return std::nullopt;  // the settings have a folder all the same
    }
    return std::string(
        "kelvaro: there is no home folder (HOME is not set and the password database has "
        "none): settings and reminders will not be kept\n");
}

}  // namespace kelvaro
