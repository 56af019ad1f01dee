// The rows of a view as an iCalendar file (RFC 5545), made with libical,
// which escapes and folds long lines. Each event covers exactly the real
// minutes of its row: its times are local readings with the zone's TZID
// where the reading names that instant alone, and UTC where it does not
// (the second pass of a repeated hour). The VTIMEZONE is written from the
// same zone data as the rows, not from libical's own.
#pragma once

#include "ExportRows.h"
#include "ZoneRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

struct IcsSettings {
    std::string ProductVersion;  // "1.2.0"
    // The rows' zone; without an IANA name (UTC, a POSIX rule) every time
    // is written in UTC.
    ZoneRules Zone = UtcZone();
    std::int64_t StampUtcSeconds = 0;  // DTSTAMP, seconds since 1970 in UTC
    // A reminder this many minutes before each event.
    std::optional<std::int32_t> AlarmMinutes;
    // Whom the plan is for; when not empty each summary starts "For <name>: ".
    std::string Patient;
};

// This program's version, the zone and the current time as DTSTAMP: what
// every export of a plan uses.
IcsSettings IcsSettingsFor(const ZoneRules& zone);

// One VEVENT per row; the UID depends on the row's date, interval start
// (and offset where its readings repeat), point and persons only, so a
// second import of the same plan replaces the first instead of doubling it.
std::string IcsCalendarOf(const std::vector<ScheduleRow>& rows, Persons persons,
                          const IcsSettings& settings);

// The zone's VTIMEZONE component for the instants from..until, as text;
// empty for a zone written in UTC. For tests and checks.
std::string VTimezoneText(const ZoneRules& zone, UtcMinute from, UtcMinute until);

}  // namespace kelvaro
