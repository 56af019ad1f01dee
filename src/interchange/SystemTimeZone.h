// The system's local time zone as the exports and true solar time need it:
// its IANA name (TZ honoured) and its offset from UTC at a clock minute. The
// only module of the calendar side that asks the system; the core gets the
// offset as a function.
#pragma once

#include "CalendarDate.h"
#include "SolarTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro {

// "Europe/Berlin" from TZ, else from the /etc/localtime link or
// /etc/timezone; empty when unknown or not a plain zone name.
std::string SystemZoneName();

// A name made only of the characters of zone names, in slash-separated parts
// that are never "." or ".."; anything else could make a zone lookup read
// another file.
bool IsPlainZoneName(std::string_view name);

// Minutes east of UTC at that clock minute of the date, in the process's
// local zone (daylight saving included), as the C library resolves it.
std::int32_t SystemUtcOffset(const CalendarDate& date, std::int32_t minuteOfDay);

// True solar time at a longitude in the local zone.
SolarSetting LocalSolarSetting(double longitude);

}  // namespace kelvaro
