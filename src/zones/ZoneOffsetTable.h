// The table of offsets that every zone reader fills (a zone file, a POSIX
// rule), from half a year before the range to half a year after it, each
// change kept to the minute; the zone rules of the core are made from it.
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

// One offset from an instant on; plain C++17, for the file built as such.
struct TableOffset {
    std::int64_t FromMinute = 0;  // minutes since 1970 UTC
    std::int32_t Minutes = 0;     // east of UTC
    bool Daylight = false;
    std::string Abbreviation;
};

// Seconds since 1970 UTC as minutes, rounded toward earlier minutes; zones
// change on whole minutes here.
inline std::int64_t MinuteOfSeconds(std::int64_t seconds) {
    return seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
}

}  // namespace kelvaro
