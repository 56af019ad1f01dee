// The moment `--now` names, for kelvaro and kelvaro-calc alike: a clock
// reading "YYYY-MM-DD HH:MM" in the run's zone, taken at its first pass
// where the clocks repeat it, or with the offset of the pass meant
// ("2010-10-31 02:30+01:00"). Text -> NowEntry -> with the zone -> instant;
// a reading the zone never shows is refused, never moved.
#pragma once

#include "LocalClock.h"
#include "UtcInstant.h"
#include "ZoneRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// What a text that is no such reading is told.
inline constexpr const char* NowFormMessage =
    "--now needs a date and time such as \"2003-12-06 14:05\" or \"2010-10-31 02:30+01:00\"";

struct NowEntry {
    LocalDateTime Reading;
    std::optional<std::int32_t> Offset;  // minutes east of UTC, where given
};

// A real date and time of the Gregorian calendar, with an optional offset
// "+HH:MM" or "-HH:MM" right after the minute; none for anything else.
std::optional<NowEntry> ParseNowEntry(std::string_view text);

// Why a reading names no instant: facts, which each front end words.
enum class NowRefusal {
    None,         // it names one
    Skipped,      // the clocks skip the reading in the zone
    OtherOffset,  // the zone shows the reading, but never with the offset given
};

struct NowInstant {
    std::optional<UtcInstant> Instant;  // the start of the minute named
    NowRefusal Refusal = NowRefusal::None;
    std::string Reading;                // "2010-10-31 02:30+03:00", as given
    std::vector<std::int32_t> Offsets;  // OtherOffset: the zone's offsets at the reading, minutes
    // The refusal in English, one line, for a front end without a catalogue
    // of its own (the windows' start options): built from the facts above.
    std::string Error;
};

// The English of a refusal: "--now: 2010-03-28 02:30 does not occur in
// Europe/Berlin (the clocks skip it)", "--now: 2010-10-31 02:30+03:00 does not
// occur in Europe/Berlin (its offsets at that reading are +02:00 and +01:00)".
NowInstant InstantOfNowEntry(const NowEntry& entry, const ZoneRules& zone);

}  // namespace kelvaro
