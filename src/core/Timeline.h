// The one model of time that every answer is a view of. For a range of
// calendar dates, a zone and a basis (the clock, or true solar time at a
// longitude) the timeline lists the intervals of real time in order: each
// holds one offset, one run of clock readings, one date and period whose
// codes apply, and so one point for each person. Every minute whose clock
// reading has one of the dates lies in exactly one interval, and no other
// minute does: where the clocks go back across midnight, the day before
// takes its second pass too, so a date's intervals need not follow one
// another in real time. A day, a week, a search, an export, the
// organ clock and the answer for one moment are all read from here.
#pragma once

#include "CalendarDate.h"
#include "PeriodPoints.h"
#include "ZoneRules.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvaro {

// The one choice of how periods are read: by the clock, or by the sun.
struct TimeBasis {
    bool Solar = false;
    double Longitude = 0.0;  // degrees, east positive; used only when Solar

    friend bool operator==(const TimeBasis&, const TimeBasis&) = default;
};

struct TimelineInterval {
    UtcMinute Start = 0;      // the first minute
    UtcMinute End = 0;        // the first minute after it
    std::int32_t Offset = 0;  // the zone's offset throughout, minutes east of UTC
    DayMinute ClockFirst;     // the clock readings of the first and last minute
    DayMinute ClockLast;
    DayMinute SolarFirst;  // the sun's readings, where the sun is the basis
    DayMinute SolarLast;
    // Its clock readings occur twice that day (the clocks went back).
    bool Repeated = false;
    // By the sun its date lies outside 2002-2061: no codes, no point.
    bool OutsideRange = false;
    CalendarDate CodeDate;  // whose codes apply
    PeriodPoints Period;

    std::int64_t Minutes() const { return End - Start; }
    bool Contains(UtcMinute instant) const { return instant >= Start && instant < End; }
};

// Readings of a date that a switch of the clocks skips or repeats; a switch
// whose readings cross midnight gives one for each date.
struct ClockSwitch {
    bool Forward = true;     // skipped readings; false: repeated ones
    DayMinute At;            // the reading at which the clocks switch
    std::int32_t First = 0;  // the readings skipped or repeated, minutes of Date
    std::int32_t Last = 0;
    CalendarDate Date;
};

struct Timeline {
    std::vector<TimelineInterval> Intervals;
    std::vector<ClockSwitch> Switches;

    // The interval holding an instant, or nullptr outside the timeline.
    const TimelineInterval* At(UtcMinute instant) const;
};

// The timeline of the clock dates first..last (in range, first <= last).
Timeline TimelineOf(const CalendarDate& first, const CalendarDate& last, const ZoneRules& zone,
                    const TimeBasis& basis);

// The intervals from `start` to `stop`, where `start` is the first instant of
// a date or a boundary of an interval: the same intervals that the
// timeline of their dates holds. A search reads just the stretches it needs.
void AppendIntervals(UtcMinute start, UtcMinute stop, const ZoneRules& zone, const TimeBasis& basis,
                     std::vector<TimelineInterval>& intervals);

// The first instant of a clock date (its first reading, or the switch that
// skips its start).
UtcMinute FirstInstantOf(const CalendarDate& date, const ZoneRules& zone);

// The last instant of a clock date (its last reading, or the last minute
// before a switch that skips its end): the second pass, where the clocks go
// back across the following midnight.
UtcMinute LastInstantOf(const CalendarDate& date, const ZoneRules& zone);

// The clock reading of an instant.
DayMinute ClockReadingAt(UtcMinute instant, const ZoneRules& zone);

// What a clock in `to` reads at the moment a clock in `from` reads
// `reading` (its first pass where `from` repeats it).
DayMinute ReadingInZone(const DayMinute& reading, const ZoneRules& from, const ZoneRules& to);

// The interval that holds an instant, from the timeline of its clock date;
// empty where that date lies outside the range.
std::optional<TimelineInterval> IntervalAt(UtcMinute instant, const ZoneRules& zone,
                                           const TimeBasis& basis);

// "clocks go forward at 02:00: 02:00-02:59 does not occur",
// "clocks go back at 03:00: 02:00-02:59 occurs twice".
std::string SwitchText(const ClockSwitch& change);

// "+02:00", "-03:30": an offset as readings are marked with it.
std::string OffsetText(std::int32_t offsetMinutes);

// A stretch of clock readings that follow one another in real time and on
// the clock: what a reader takes for one span.
struct ReadingRun {
    DayMinute First;
    DayMinute Last;
    std::int64_t Minutes = 0;  // real minutes: 1 where First is Last

    friend bool operator==(const ReadingRun&, const ReadingRun&) = default;
};

// The runs of intervals given in real time: an interval joins the run before
// it where it starts as that one ends and its first reading is the one after
// that one's last (across midnight too). So a period cut only by a change of
// offset is one run ("23:00-23:00" and "23:01-23:59" make 23:00-23:59), and
// a repeated pass, a skipped reading or a gap starts another.
std::vector<ReadingRun> ReadingRunsOf(const std::vector<TimelineInterval>& intervals);

// "23:00-23:59", "01:00-02:59, 02:00-02:59", "23:45-00:44"; a run of one
// minute is its one reading, "00:00", never a span that reads as empty.
std::string ReadingRunsText(const std::vector<ReadingRun>& runs);

}  // namespace kelvaro
