// Zones of the zone data are read from their files by cctz, POSIX rules by
// date's rule reader; both give a table of offsets over the range and a
// little beyond, each change kept to the minute.
#include "SystemTimeZone.h"

#include "PosixZoneRule.h"
#include "ZoneFileOffsets.h"
#include "ZoneOffsetTable.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace kelvaro {
namespace {

constexpr std::string_view ZoneInfoFolder = "zoneinfo/";
constexpr std::string_view ZoneDataFolder = "/usr/share/zoneinfo/";
constexpr const char* SystemZoneFile = "/etc/localtime";

std::string ZoneFromFile() {
    std::ifstream file("/etc/timezone");
    std::string name;
    std::getline(file, name);
    return name;
}

bool IsUtcName(std::string_view name) {
    return name == "UTC" || name == "Etc/UTC" || name == "Etc/Universal" || name == "Universal" ||
           name == "Etc/Zulu" || name == "Zulu" || name == "UCT" || name == "Etc/UCT" ||
           name == "GMT" || name == "Etc/GMT" || name == "Etc/GMT0" || name == "Etc/GMT+0" ||
           name == "Etc/GMT-0" || name == "GMT0" || name == "Etc/Greenwich" || name == "Greenwich";
}

// The bytes of a file, or none where it cannot be read.
std::optional<std::string> ContentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return std::move(bytes).str();
}

// The name of the zone a zone file holds: the zone data's own name where the
// path leads there through links, else the system's name (/etc/timezone) or
// a zone of the zone table whose file has the same bytes (a copy made by an
// installer); empty where none is found.
std::string NameOfZoneFile(const std::string& path) {
    // The first path on the way that names a zone: a link to Europe/Oslo
    // names Oslo, though Oslo's own file may link on to Berlin's.
    std::error_code error;
    const std::string linked = std::filesystem::read_symlink(path, error).string();
    const std::string resolved = std::filesystem::canonical(path, error).string();
    for (const std::string& way : {path, linked, resolved}) {
        const std::size_t at = way.rfind(ZoneInfoFolder);
        if (at == std::string::npos) continue;
        const std::string name = way.substr(at + ZoneInfoFolder.size());
        if (IsPlainZoneName(name)) return name;
    }
    const std::optional<std::string> bytes = ContentsOf(path);
    if (!bytes) return {};
    const auto sameBytes = [&](const std::string& name) {
        if (!IsPlainZoneName(name)) return false;
        const std::string candidate = std::string(ZoneDataFolder) + name;
        std::error_code sizeError;
        if (std::filesystem::file_size(candidate, sizeError) != bytes->size() || sizeError) {
            return false;
        }
        return ContentsOf(candidate) == bytes;
    };
    if (const std::string named = ZoneFromFile(); sameBytes(named)) return named;
    for (const ZonePlace& place : ZonePlaces()) {
        if (sameBytes(place.Name)) return place.Name;
    }
    return sameBytes("UTC") ? std::string("UTC") : std::string();
}

std::vector<ZoneOffset> ZoneOffsetsOf(const std::vector<TableOffset>& table) {
    std::vector<ZoneOffset> offsets;
    offsets.reserve(table.size());
    for (const TableOffset& entry : table) {
        offsets.push_back({entry.FromMinute, entry.Minutes, entry.Daylight, entry.Abbreviation});
    }
    return offsets;
}

ZoneChoice Refused(std::string message, ZoneRefusal refusal, std::string_view subject) {
    return {std::nullopt, std::move(message), refusal, std::string(subject)};
}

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

// A zone file by path, as TZ=":/path" or /etc/localtime gives it. A file
// whose zone has no name keeps its path as its name: calendars then get a
// VTIMEZONE of its own rules.
ZoneChoice ZoneOfFile(const std::string& path) {
    const std::optional<std::vector<TableOffset>> table = OffsetsOfZoneFile(path);
    if (!table)
        return Refused(QuotingMessage("", path, " is not a zone file"), ZoneRefusal::NotAZoneFile,
                       path);
    std::string name = NameOfZoneFile(path);
    if (IsUtcName(name)) return {UtcZone(), {}};
    if (name.empty()) name = path;
    return {ZoneRules(std::move(name), ZoneOffsetsOf(*table)), {}};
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

ZoneChoice ZoneNamed(std::string_view name) {
    if (IsUtcName(name)) return {UtcZone(), {}};
    if (!IsPlainZoneName(name)) {
        return Refused(QuotingMessage("", name, " is not the name of a time zone"),
                       ZoneRefusal::NotAZoneName, name);
    }
    const std::optional<std::vector<TableOffset>> table = OffsetsOfZoneFile(std::string(name));
    if (!table) {
        return Refused(QuotingMessage("unknown time zone ", name, ""), ZoneRefusal::UnknownZone,
                       name);
    }
    return {ZoneRules(std::string(name), ZoneOffsetsOf(*table)), {}};
}

ZoneChoice ZoneOfPosixRule(std::string_view rule) {
    try {
        // A rule names no zone of the zone data: its events are written in
        // UTC, so it gets no IANA name.
        return {ZoneRules(std::string(), ZoneOffsetsOf(OffsetsOfPosixRule(std::string(rule)))), {}};
    } catch (const std::exception&) {
        return Refused(QuotingMessage("", rule, " is neither a time zone nor a POSIX rule"),
                       ZoneRefusal::NotARule, rule);
    }
}

ZoneChoice SystemZoneOfFile(const std::string& path) {
    std::error_code error;
    // Without the file the C library keeps UTC.
    if (!std::filesystem::exists(path, error)) return {UtcZone(), {}};
    ZoneChoice choice = ZoneOfFile(path);
    if (!choice.Zone) {
        choice.Error = "the system time zone: " + choice.Error;
        choice.Refusal = ZoneRefusal::SystemNotAFile;
    }
    return choice;
}

ZoneChoice ZoneOfTzVariable(const char* tz) {
    // The C library reads the system zone from the file /etc/localtime,
    // whatever it is: a link into the zone data or a plain copy.
    if (tz == nullptr) return SystemZoneOfFile(SystemZoneFile);
    std::string_view value(tz);
    if (value.empty()) return {UtcZone(), {}};
    if (value.front() == ':') {
        value.remove_prefix(1);
        // "TZ=:" leaves the C library no file to read: it keeps UTC.
        if (value.empty()) return {UtcZone(), {}};
    }
    if (value.front() == '/') {
        ZoneChoice file = ZoneOfFile(std::string(value));
        if (file.Zone) return file;
    }
    if (IsPlainZoneName(value)) {
        ZoneChoice named = ZoneNamed(value);
        if (named.Zone) return named;
    }
    ZoneChoice rule = ZoneOfPosixRule(value);
    if (!rule.Zone) {
        rule.Error = "TZ='" + std::string(tz) + "' is neither a time zone nor a POSIX rule";
        rule.Refusal = ZoneRefusal::TzNotZoneOrRule;
        rule.Subject = tz;
    }
    return rule;
}

ZoneChoice LocalZone() { return ZoneOfTzVariable(std::getenv("TZ")); }

std::string LocalZoneLabel(const ZoneRules& local) {
    if (!local.Name().empty()) return local.Name();
    const char* tz = std::getenv("TZ");
    if (tz == nullptr) return {};
    return std::string(tz[0] == ':' ? tz + 1 : tz);
}

namespace {

// The places of a zone table file (zone1970.tab and zone.tab share the
// columns that matter here), in the file's order.
std::vector<ZonePlace> PlacesOfTable(const std::string& path) {
    std::vector<ZonePlace> places;
    std::ifstream table(path);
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
        if (longitude.find_first_not_of("0123456789") != std::string::npos) continue;
        const double degrees = std::stoi(longitude.substr(0, 3));
        const double minutes = std::stoi(longitude.substr(3, 2));
        const double seconds = longitude.size() == 7 ? std::stoi(longitude.substr(5, 2)) : 0;
        double value = degrees + minutes / 60.0 + seconds / 3600.0;
        if (coordinates[sign] == '-') value = -value;
        places.push_back({name, std::round(value * 100.0) / 100.0});
    }
    return places;
}

// The names of tzdata.zi's zone ("Z name ...") and link ("L target name")
// lines; empty where the file is missing.
std::vector<std::string> NamesOfTzdataZi() {
    std::vector<std::string> names;
    std::ifstream data(std::string(ZoneDataFolder) + "tzdata.zi");
    std::string line;
    while (std::getline(data, line)) {
        std::istringstream fields(line);
        std::string kind;
        std::string first;
        std::string second;
        fields >> kind >> first;
        if (kind == "Z") {
            names.push_back(first);
        } else if (kind == "L" && (fields >> second)) {
            names.push_back(second);
        }
    }
    return names;
}

// The zone files under the zone folder, by their names; a zone file starts
// with "TZif", which tells it from the tables and lists beside it.
std::vector<std::string> NamesOfZoneFolder() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    const fs::path root(ZoneDataFolder);
    fs::recursive_directory_iterator walk(root, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        const fs::path relative = walk->path().lexically_relative(root);
        const std::string name = relative.generic_string();
        if (walk->is_directory(error)) {
            if (name == "posix" || name == "right") walk.disable_recursion_pending();
            continue;
        }
        if (!walk->is_regular_file(error) || !IsPlainZoneName(name)) continue;
        std::ifstream file(walk->path(), std::ios::binary);
        char magic[4] = {};
        if (file.read(magic, 4) && std::string_view(magic, 4) == "TZif") names.push_back(name);
    }
    return names;
}

}  // namespace

std::vector<ZonePlace> ZonePlaces() {
    std::vector<ZonePlace> places = PlacesOfTable(std::string(ZoneDataFolder) + "zone1970.tab");
    std::sort(places.begin(), places.end(),
              [](const ZonePlace& a, const ZonePlace& b) { return a.Name < b.Name; });
    return places;
}

std::optional<double> LongitudeOfZone(std::string_view name) {
    for (const ZonePlace& place : ZonePlaces()) {
        if (place.Name == name) return place.Longitude;
    }
    for (const ZonePlace& place : PlacesOfTable(std::string(ZoneDataFolder) + "zone.tab")) {
        if (place.Name == name) return place.Longitude;
    }
    return std::nullopt;
}

std::vector<std::string> ZoneNames() {
    std::vector<std::string> names = NamesOfTzdataZi();
    if (names.empty()) names = NamesOfZoneFolder();
    std::erase_if(names, [](const std::string& name) { return !IsPlainZoneName(name); });
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace kelvaro
