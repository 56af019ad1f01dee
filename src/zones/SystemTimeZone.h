// Time zones from the system's zone data (/usr/share/zoneinfo, read by
// Google's cctz, which follows each file's closing rule past its last listed
// change), turned into the core's ZoneRules: a table of offsets over the range and a little beyond,
// read once. TZ is read as the C library reads it: unset is the system zone
// (the file /etc/localtime, a link or a copy), empty or ":" is UTC, a path
// is that zone file, a name is that zone, anything else a POSIX rule; what
// none of these can read is refused in words, never taken as UTC.
#pragma once

#include "ZoneRules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// Why there is no zone: facts, which a front end with its own catalogue
// words itself.
enum class ZoneRefusal {
    None,
    NotAZoneFile,     // Subject: a path
    NotAZoneName,     // Subject: a name with characters no zone name has
    UnknownZone,      // Subject: a name the zone data lacks
    NotARule,         // Subject: a POSIX rule that cannot be read
    SystemNotAFile,   // Subject: the system zone file's path
    TzNotZoneOrRule,  // Subject: TZ's value
};

// A zone, or the reason there is none.
struct ZoneChoice {
    std::optional<ZoneRules> Zone;
    std::string Error;  // in English
    ZoneRefusal Refusal = ZoneRefusal::None;
    std::string Subject{};
};

// An IANA zone by name ("Europe/Berlin"); "UTC" and its aliases are UTC.
ZoneChoice ZoneNamed(std::string_view name);

// A POSIX rule such as "CET-1CEST,M3.5.0,M10.5.0/3".
ZoneChoice ZoneOfPosixRule(std::string_view rule);

// The zone of a system zone file such as /etc/localtime, a link into the
// zone data or a plain copy of a zone's file: its rules from its contents,
// its name from the link, /etc/timezone or the zone whose file it copies
// (its path where none matches); UTC where the file does not exist.
ZoneChoice SystemZoneOfFile(const std::string& path);

// The zone of a TZ value; nullptr when TZ is unset.
ZoneChoice ZoneOfTzVariable(const char* tz);

// The zone of this process's TZ.
ZoneChoice LocalZone();

// What to call `local`, this process's zone: its name, or for a POSIX rule
// in TZ (a zone without a name, whose events are written in UTC) the rule
// as TZ gives it.
std::string LocalZoneLabel(const ZoneRules& local);

// A name made only of the characters of zone names, in slash-separated parts
// that are never "." or ".."; anything else could make a zone lookup read
// another file.
bool IsPlainZoneName(std::string_view name);

// A place of the zone table: a zone and the longitude of its principal city.
struct ZonePlace {
    std::string Name;
    double Longitude = 0.0;  // degrees, east positive
};

// The zones of zone1970.tab with their longitudes, sorted by name; empty
// where the table is missing.
std::vector<ZonePlace> ZonePlaces();

// The longitude of a zone's principal city: zone1970.tab's, else
// zone.tab's, which also names the zones that now link to another (Oslo).
std::optional<double> LongitudeOfZone(std::string_view name);

// Every zone name the system's zone data knows, links included, sorted:
// the zones and links of tzdata.zi, or where it is missing the zone files
// under the zone folder (posix/ and right/ are the same zones again). Only
// plain names the zone reader opens are listed.
std::vector<std::string> ZoneNames();

}  // namespace kelvaro
