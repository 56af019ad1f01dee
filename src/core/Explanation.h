// "Why this point, and what comes next": the calculation of one moment laid
// out step by step, in the order it is made, so that a practitioner can
// check every figure on paper. The command line writes it as text or JSON
// and the Planner shows it beside a row; all read the one value built here,
// from the same timeline that every other answer is a view of.
#pragma once

#include "CycleCodes.h"
#include "MomentQuery.h"
#include "Timeline.h"

#include <cstddef>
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

// The phrases the steps are made of, each a part of a line whose values
// are filled in by number: a front end has one wording per phrase, in this
// order (the English ones are the comments).
enum class StepPhrase {
    ClockIn,                 // "clock: %1 in %2, UTC offset %3"
    ClockInThisZone,         // "clock: %1 in this zone, UTC offset %2"
    Aside,                   // " (%1)"
    DoesNotOccur,            // "; this reading does not occur"
    SwitchesAt,              // ", the clocks switch at %1"
    IsInstant,               // " = %1"
    FirstPass,               // "; the first pass of a repeated reading"
    SecondPass,              // "; the second pass of a repeated reading"
    Longitude,               // "longitude %1: 4 minutes per degree = %2 minutes"
    EquationOfTime,          // "equation of time at %1: %2 minutes"
    SolarTime,               // "true solar time: %1 (UTC %2 %3 minutes, rounded down)"
    SolarDate,               // "the sun's date %1 is not the clock's date %2, so the codes ..."
    YearCode,                // "year code: %1 is year %2 of the sixty-year cycle ..."
    MonthCode,               // "month code: %1 is month %2 counted from 2002-01, ..."
    DayCode,                 // "day code: %1 is %2 days after 2002-01-01; ..."
    HourCode,                // "hour code: %1 lies in the two-hour period %2"
    BothEnds,                // " (both ends of the same date)"
    HourRow,                 // ", period %1 counted from 03:00-04:59 as 0; ..."
    Point,                   // "point: %1 on the %2 meridian (hour branch %3, digit %4)"
    HandSameHalf,            // "hand: the day stem %1 is in the %2 half ...: the same half, ..."
    HandDifferentHalves,     // "hand: ...: different halves, ..."
    SidePalm,                // "side: the hour branch %1 is in the %2 half, so the palm"
    SideBack,                // "side: ..., so the back of the fingers"
    Woman,                   // "woman: %1, %2 meridian"
    Man,                     // "man: %1, %2 meridian"
    Period,                  // "period: %1 to %2 (%3 to %4)"
    PeriodStretches,         // "period: %1 (%2 to %3)", %1 the stretches the clocks repeat
    NoPeriod,                // "period: none, the reading does not occur"
    NoNextChange,            // "next change: none before the end of 2061"
    NextChangeOutside,       // "next change: %1 (%2), where the sun's date leaves 2002-2061"
    NextChange,              // "next change: %1 (%2): hour %3"
    OfDate,                  // " of %1"
    NextPoints,              // "; woman %1; man %2"
    DateOutside,             // "the date of %1 lies outside 2002-2061"
    SolarDateOutside,        // "the true solar date of %1 lies outside 2002-2061"
    NoSolarReading,          // "%1 does not occur in %2, so the sun has no reading for it"
    NoSolarReadingThisZone,  // "%1 does not occur in this zone, so the sun has no reading for it"
};
inline constexpr std::size_t StepPhraseCount =
    static_cast<std::size_t>(StepPhrase::NoSolarReadingThisZone) + 1;

enum class StepValueKind {
    Text,      // a reading, a number, a code or a zone's name, written as it stands
    Meridian,  // a meridian, by its index, which the front end names
    Switch,    // a switch of the clocks, which the front end tells
    Point,     // a person's point (label, hand, side), which the front end words
    Half,      // 1: the first half, 2: the second half (of the stems or branches)
};

struct StepValue {
    StepValueKind Kind = StepValueKind::Text;
    std::string Text;
    std::int32_t Number = 0;  // the meridian's index, or the half
    ClockSwitch Switch;
    ActivePoint Point;
};

struct StepPart {
    StepPhrase Phrase;
    std::vector<StepValue> Values;  // %1, %2, ... in this order
};

// One line of the explanation: its parts, worded one after the other.
using ExplanationStep = std::vector<StepPart>;

struct ExplanationResult {
    std::optional<Explanation> Value;
    // Why there is none: the date lies outside 2002-2061, or the sun has no
    // reading for a skipped clock reading. Empty when there is a value.
    ExplanationStep Problem;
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
std::vector<ExplanationStep> ExplanationSteps(const Explanation& explanation);

// "2003-12-06 13:05 UTC".
std::string UtcText(UtcMinute instant);

}  // namespace kelvaro
