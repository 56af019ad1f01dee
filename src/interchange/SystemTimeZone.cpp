// The zone from the C library (mktime and tm_gmtoff honour TZ) and its name
// from the usual places of a Debian system.
#include "SystemTimeZone.h"

#include <unistd.h>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace kelvaro {
namespace {

constexpr std::string_view ZoneInfoFolder = "zoneinfo/";

std::string ZoneFromLink() {
    char target[PATH_MAX];
    const ssize_t length = readlink("/etc/localtime", target, sizeof target - 1);
    if (length <= 0) return {};
    const std::string_view path(target, static_cast<std::size_t>(length));
    const std::size_t at = path.rfind(ZoneInfoFolder);
    if (at == std::string_view::npos) return {};
    return std::string(path.substr(at + ZoneInfoFolder.size()));
}

std::string ZoneFromFile() {
    std::ifstream file("/etc/timezone");
    std::string name;
    std::getline(file, name);
    return name;
}

}  // namespace

bool IsPlainZoneName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    std::size_t partStart = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            const std::string_view part = name.substr(partStart, i - partStart);
            if (part.empty() || part == "." || part == "..") return false;
            partStart = i + 1;
            continue;
        }
        const char c = name[i];
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '+';
        if (!plain) return false;
    }
    return true;
}

std::string SystemZoneName() {
    std::string name;
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        name = tz;
        if (name.front() == ':') name.erase(0, 1);
        // A POSIX rule such as "CET-1CEST" names no zone file.
        if (name.find(',') != std::string::npos) name.clear();
    } else {
        name = ZoneFromLink();
        if (name.empty()) name = ZoneFromFile();
    }
    if (name == "Etc/UTC" || name == "UTC" || name == "Etc/Universal") return "UTC";
    return IsPlainZoneName(name) ? name : std::string();
}

std::int32_t SystemUtcOffset(const CalendarDate& date, std::int32_t minuteOfDay) {
    std::tm local{};
    local.tm_year = date.Year - 1900;
    local.tm_mon = date.Month - 1;
    local.tm_mday = date.Day;
    local.tm_hour = minuteOfDay / 60;
    local.tm_min = minuteOfDay % 60;
    local.tm_isdst = -1;
    const std::time_t moment = std::mktime(&local);
    std::tm resolved{};
    localtime_r(&moment, &resolved);
    return static_cast<std::int32_t>(resolved.tm_gmtoff / 60);
}

SolarSetting LocalSolarSetting(double longitude) { return {longitude, SystemUtcOffset}; }

}  // namespace kelvaro
