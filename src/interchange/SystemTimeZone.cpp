// Offsets are read from date/tz once per zone, from half a year before the
// range to half a year after it, so the sun may take a reading from just
// outside. Each change is kept to the minute.
#include "SystemTimeZone.h"

#include "PosixZoneRule.h"
#include "ZoneOffsetTable.h"

#include <date/tz.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

namespace kelvaro {
namespace {

// Finds out which time zone applies and turns its name or rule into ZoneRules. LocalZone hands the
// TZ variable to ZoneOfTzVariable, which tries a zone name first and a POSIX rule second, or asks
// the system when TZ is unset. Exceptions from the zone lookup and the rule parser are caught here
// and become a ZoneChoice without a zone but with a message. Apart from that, the zone table of
// the system is read to give each listed zone a longitude.
constexpr std::string_view ZoneInfoFolder = "zoneinfo/";

std::string ZoneFromLink() {
    char target[PATH_MAX];
    // readlink adds no terminating zero, so length alone bounds the text. It returns -1 where the
    // path is no link, which leaves the name to /etc/timezone. A link to
    // /usr/share/zoneinfo/Europe/Berlin gives "Europe/Berlin".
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
    // With no such file the read fails and name stays empty.
    std::getline(file, name);
    return name;
}

// All these names collapse into one zone, so none of them needs a lookup in the zone data.
bool IsUtcName(std::string_view name) {
    return name == "UTC" || name == "Etc/UTC" || name == "Etc/Universal" || name == "Universal" ||
           name == "Etc/Zulu" || name == "Zulu" || name == "UCT" || name == "Etc/UCT" ||
           name == "GMT" || name == "Etc/GMT" || name == "Etc/GMT0" || name == "Etc/GMT+0" ||
           name == "Etc/GMT-0" || name == "GMT0" || name == "Etc/Greenwich" || name == "Greenwich";
}

std::vector<ZoneOffset> ZoneOffsetsOf(const std::vector<TableOffset>& table) {
    std::vector<ZoneOffset> offsets;
    offsets.reserve(table.size());
    for (const TableOffset& entry : table) {
        offsets.push_back({entry.FromMinute, entry.Minutes, entry.Daylight, entry.Abbreviation});
    }
    return offsets;
}

ZoneChoice Refused(std::string message) { return {std::nullopt, std::move(message)}; }

// The message with the name in quotes, built by appending: GCC 12 warns,
// wrongly, when a std::string is put after a literal with operator+.
std::string QuotingMessage(std::string_view before, std::string_view name, std::string_view after) {
    std::string message(before);
    message += '\'';
    message += name;
    message += '\'';
    message += after;
    return message;
}

}  // namespace

bool IsPlainZoneName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    std::size_t partStart = 0;
    // The loop runs one step past the end so that the last part is checked like the others. Empty
    // parts are refused, which rules out a leading slash, a trailing slash and "Europe//Berlin".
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
    std::string name = ZoneFromLink();
    if (name.empty()) name = ZoneFromFile();
    // The UTC names are folded first, so a system set to "Etc/UTC" reports "UTC".
    if (IsUtcName(name)) return "UTC";
    return IsPlainZoneName(name) ? name : std::string();
}

ZoneChoice ZoneNamed(std::string_view name) {
    if (IsUtcName(name)) return {UtcZone(), {}};
    if (!IsPlainZoneName(name)) {
        return Refused(QuotingMessage("", name, " is not the name of a time zone"));
    }
    try {
        // locate_zone throws for a name it does not know, and it may throw as well when the zone
        // data cannot be loaded; both end in the same message.
        const date::time_zone* zone = date::locate_zone(std::string(name));
        return {ZoneRules(std::string(name), ZoneOffsetsOf(OffsetsOf(*zone))), {}};
    } catch (const std::exception&) {
        return Refused(QuotingMessage("unknown time zone ", name, ""));
    }
}

ZoneChoice ZoneOfPosixRule(std::string_view rule) {
    try {
        // A rule names no zone of the zone data: its events are written in
        // UTC, so it gets no IANA name.
        return {ZoneRules(std::string(), ZoneOffsetsOf(OffsetsOfPosixRule(std::string(rule)))), {}};
    } catch (const std::exception&) {
        return Refused(QuotingMessage("", rule, " is neither a time zone nor a POSIX rule"));
    }
}

ZoneChoice ZoneOfTzVariable(const char* tz) {
    if (tz == nullptr) {
        const std::string name = SystemZoneName();
        // Without a link or a name the C library keeps UTC as well.
        if (name.empty()) return {UtcZone(), {}};
        ZoneChoice choice = ZoneNamed(name);
        if (!choice.Zone) choice.Error = "the system time zone: " + choice.Error;
        return choice;
    }
    std::string_view value(tz);
    if (value.empty()) return {UtcZone(), {}};
    if (value.front() == ':') value.remove_prefix(1);
    // A path into the zone data names its zone.
    if (const std::size_t at = value.rfind(ZoneInfoFolder);
        !value.empty() && value.front() == '/' && at != std::string_view::npos) {
        value.remove_prefix(at + ZoneInfoFolder.size());
    }
    // Some rules are spelled like names: "CET-1CEST" has only plain characters but is no zone, so
    // a failed lookup falls through to the rule parser. A text with a comma goes there directly.
    if (IsPlainZoneName(value)) {
        ZoneChoice named = ZoneNamed(value);
        if (named.Zone) return named;
    }
    ZoneChoice rule = ZoneOfPosixRule(value);
    if (!rule.Zone) {
        // The message quotes TZ as it was set, before the colon or the folder was cut off.
        rule.Error = "TZ='" + std::string(tz) + "' is neither a time zone nor a POSIX rule";
    }
    return rule;
}

// Unset and empty differ: without TZ the system's zone is used, while an empty TZ means UTC.
ZoneChoice LocalZone() { return ZoneOfTzVariable(std::getenv("TZ")); }

// Lines that do not parse are skipped, and a missing table gives an empty list, so callers must
// expect zones without a longitude.
std::vector<ZonePlace> ZonePlaces() {
    std::vector<ZonePlace> places;
    std::ifstream table("/usr/share/zoneinfo/zone1970.tab");
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        std::string codes;
        std::string coordinates;
        std::string name;
        if (!std::getline(fields, codes, '\t') || !std::getline(fields, coordinates, '\t') ||
            !std::getline(fields, name, '\t')) {
            continue;
        }
        // ISO 6709: +DDMM+DDDMM or +DDMMSS+DDDMMSS; the longitude starts at
        // the second sign.
        const std::size_t sign = coordinates.find_first_of("+-", 1);
        if (sign == std::string::npos) continue;
        const std::string longitude = coordinates.substr(sign + 1);
        if (longitude.size() != 5 && longitude.size() != 7) continue;
        // With digits alone in a fixed length, the std::stoi calls below cannot throw.
        if (longitude.find_first_not_of("0123456789") != std::string::npos) continue;
        const double degrees = std::stoi(longitude.substr(0, 3));
        const double minutes = std::stoi(longitude.substr(3, 2));
        const double seconds = longitude.size() == 7 ? std::stoi(longitude.substr(5, 2)) : 0;
        double value = degrees + minutes / 60.0 + seconds / 3600.0;
        // The sign is applied after the minutes and seconds are added, so that they count westward
        // too; a sign on the degrees alone would be lost for "-00015".
        if (coordinates[sign] == '-') value = -value;
        places.push_back({name, std::round(value * 100.0) / 100.0});
    }
    std::sort(places.begin(), places.end(),
              [](const ZonePlace& a, const ZonePlace& b) { return a.Name < b.Name; });
    return places;
}

std::optional<double> LongitudeOfZone(std::string_view name) {
    // The table is read anew on each call, so a caller with many names does better to keep one
    // ZonePlaces list. Names must match exactly.
    for (const ZonePlace& place : ZonePlaces()) {
        if (place.Name == name) return place.Longitude;
    }
    return std::nullopt;
}

}  // namespace kelvaro
