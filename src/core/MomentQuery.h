// The one answer to "what is active at this instant": for a UTC instant, a
// zone and a basis, the clock's reading, the codes and both persons' points,
// the whole period in real time with the pieces a switch or midnight cuts it
// into, and the next change. Read from the timeline of the dates around the
// instant; kelvaro-calc's at, now, explain and batch, the explanation and the
// Planner's Now strip and reminders all ask here, so they cannot disagree.
#pragma once

#include "CycleCodes.h"
#include "Timeline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

// A period as it runs in real time: the consecutive intervals that carry one
// code date and double hour (a switch of the clocks cuts it into pieces; a
// period never runs across clock midnight, where the code date changes).
struct PeriodSpan {
    UtcMinute Start = 0;   // the first minute
    UtcMinute End = 0;     // the first minute after it: the next change
    DayMinute ClockFirst;  // the clock readings of the first and last minute
    DayMinute ClockLast;
    std::vector<TimelineInterval> Pieces;  // in real time, Start to End
    // By the sun its date lies outside 2002-2061: no codes, no point.
    bool OutsideRange = false;
    CalendarDate CodeDate;
    PeriodCodes Codes;
    PeriodPoints Period;
};

struct MomentAnswer {
    UtcMinute Instant = 0;
    DayMinute Clock;
    std::int32_t Offset = 0;  // minutes east of UTC
    std::string Abbreviation;
    // Which pass of a repeated reading the instant is: 1 or 2, and 0 where
    // the reading occurs once.
    std::int32_t Pass = 0;
    DayMinute CodeReading;  // the clock's reading, or the sun's
    PeriodSpan Period;
    // The first interval of the next period (its Start is Period.End); none
    // where the range ends first.
    std::optional<TimelineInterval> Next;

    // The piece of the period that holds the instant.
    const TimelineInterval& Piece() const;
};

// The periods of intervals in real time (a timeline's): consecutive
// intervals of one code date and double hour form one period; where the
// intervals leave a gap (at the edge of a date range the clocks repeat
// across) a period ends.
std::vector<PeriodSpan> PeriodsOf(const std::vector<TimelineInterval>& intervals);

// The answer at an instant; none where its clock date lies outside the range.
std::optional<MomentAnswer> MomentAt(UtcMinute instant, const ZoneRules& zone,
                                     const TimeBasis& basis);

}  // namespace kelvaro
