// "Why this point, and what comes next": the calculation of one moment laid
// out step by step, in the order it is made, so that a practitioner can
// check every figure on paper. The command line writes it as text or JSON
// and the Planner shows it beside a row; all read the one value built here,
// from the same timeline that every other answer is a view of.
#pragma once

#include "CycleCodes.h"
#include "MomentQuery.h"
#include "Timeline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

struct Explanation {
    // Step 1: the reading, the zone and the instant.
    DayMinute Clock;
    std::string ZoneName;
    std::int32_t Offset = 0;  // minutes east of UTC at the instant
    std::string Abbreviation;
    UtcMinute Instant = 0;
    // How often the clock reading occurs (0 skipped, 1, 2 repeated) and, when
    // repeated, whether this is its later pass.
    std::int32_t Passes = 1;
    bool SecondPass = false;
    std::optional<ClockSwitch> Switch;  // the switch that skips or repeats it

    // Step 2, with the sun.
    TimeBasis Basis;
    double LongitudeMinutes = 0.0;  // 4 per degree, east positive
    double EquationOfTime = 0.0;    // minutes, at the instant
    DayMinute Solar;
    bool SolarDateChanged = false;

    // Step 3: the date and minute whose codes apply, and the codes.
    DayMinute CodeReading;
    std::int32_t DayNumber = 0;  // days since 2002-01-01
    PeriodCodes Codes;
    PeriodPoints Period;

    // Step 5: the period in real time (none for a skipped reading) and the
    // first interval of the next one, whose start is the change (none after
    // 2061).
    std::optional<PeriodSpan> Span;
    std::optional<TimelineInterval> Next;
};

struct ExplanationResult {
    std::optional<Explanation> Value;
    std::string Error;  // why there is none: the date lies outside 2002-2061
};

// The explanation of the moment at an instant.
ExplanationResult ExplainInstant(UtcMinute instant, const ZoneRules& zone, const TimeBasis& basis);

// The explanation of a clock reading in a zone: a repeated reading is read
// at its first pass. By the clock a skipped reading keeps its own codes (it
// has no interval; its next change is the switch); by the sun it has no
// instant and no answer.
ExplanationResult ExplainReading(const DayMinute& reading, const ZoneRules& zone,
                                 const TimeBasis& basis);

// One line per step, in the order the calculation takes them.
std::vector<std::string> ExplanationLines(const Explanation& explanation);

// "2003-12-06 13:05 UTC".
std::string UtcText(UtcMinute instant);

}  // namespace kelvaro
