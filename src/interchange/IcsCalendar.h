// The rows of a view as an iCalendar file (RFC 5545), made with libical,
// which escapes, folds long lines and writes the zone's VTIMEZONE.
#pragma once

#include "ExportRows.h"
#include "SolarTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro {

struct IcsSettings {
    std::string ProductVersion;  // "1.2.0"
    // IANA name of the local zone; empty: unknown, times are written in UTC
    // through UtcOffset.
    std::string ZoneName;
    UtcOffsetFunction UtcOffset;
    std::int64_t StampUtcSeconds = 0;  // DTSTAMP, seconds since 1970 in UTC
};

// This program's version, the local zone and the current time as DTSTAMP:
// what every export of a plan uses.
IcsSettings LocalIcsSettings();

// One VEVENT per row; the UID depends on the row's date, interval start,
// point and persons only, so a second import of the same plan replaces the
// first instead of doubling it.
std::string IcsCalendarOf(const std::vector<ScheduleRow>& rows, Persons persons,
                          const IcsSettings& settings);

}  // namespace kelvaro
