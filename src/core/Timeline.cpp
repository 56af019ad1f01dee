// The timeline is walked from instant to instant: each interval ends at the
// nearest of the next change of the zone's offset, the first or last pass of
// a repeated reading, the next clock midnight, and the next period boundary
// of the basis (a clock reading, or the instant the sun reaches one).
#include "Timeline.h"

#include "CycleCodes.h"
#include "SolarTime.h"

#include <algorithm>
#include <optional>

namespace kelvaro {
namespace {

// Where the readings of the current offset start or stop repeating: a
// switch back by d minutes repeats the d minutes of readings before it.
UtcMinute RepetitionBoundary(UtcMinute from, const ZoneRules& zone) {
    UtcMinute limit = from + 400 * MinutesPerDay64;
    UtcMinute change = 0;
    if (zone.NextChangeAfter(from, change)) {
        limit = change;
        const std::int32_t before = zone.OffsetAt(change - 1).Minutes;
        const std::int32_t after = zone.OffsetAt(change).Minutes;
        // The first pass of readings that the switch back repeats.
        const UtcMinute firstPass = change - (before - after);
        if (after < before && firstPass > from) limit = firstPass;
    }
    // The second pass of a switch back that lies just behind `from`.
    const ZoneOffset& current = zone.OffsetAt(from);
    if (&current != &zone.Offsets().front()) {
        const std::int32_t previous = zone.OffsetAt(current.From - 1).Minutes;
        const UtcMinute secondPassEnd = current.From + (previous - current.Minutes);
        if (current.Minutes < previous && secondPassEnd > from) {
            limit = std::min(limit, secondPassEnd);
        }
    }
    return limit;
}

void AddSwitches(const CalendarDate& first, const CalendarDate& last, const ZoneRules& zone,
                 std::vector<ClockSwitch>& switches) {
    const UtcMinute from = FirstInstantOf(first, zone) - MinutesPerDay64;
    const UtcMinute until = ReadingMinuteOf(last, 0) + 3 * MinutesPerDay64;
    UtcMinute at = from;
    UtcMinute change = 0;
    while (zone.NextChangeAfter(at, change) && change < until) {
        at = change;
        const std::int32_t before = zone.OffsetAt(change - 1).Minutes;
        const std::int32_t after = zone.OffsetAt(change).Minutes;
        if (before == after) continue;
        ClockSwitch entry;
        entry.Forward = after > before;
        entry.At = DayMinuteOfReading(change + before);
        // Skipped: the readings from the old offset's up to the new one's;
        // repeated: those the new offset reads again.
        const std::int64_t firstReading = entry.Forward ? change + before : change + after;
        const std::int64_t lastReading = firstReading + std::abs(after - before) - 1;
        const DayMinute firstMinute = DayMinuteOfReading(firstReading);
        const DayMinute lastMinute = DayMinuteOfReading(lastReading);
        // Readings that cross midnight belong to two dates; each date says
        // which of its own readings the switch skips or repeats.
        for (CalendarDate date = firstMinute.Date;;) {
            entry.Date = date;
            entry.First = date == firstMinute.Date ? firstMinute.Minute : 0;
            entry.Last = date == lastMinute.Date ? lastMinute.Minute : MinutesPerDay - 1;
            if (!(date < first) && !(last < date)) switches.push_back(entry);
            const std::optional<CalendarDate> next = AddDays(date, 1);
            if (date == lastMinute.Date || !next) break;
            date = *next;
        }
    }
}

}  // namespace

UtcMinute FirstInstantOf(const CalendarDate& date, const ZoneRules& zone) {
    return zone.FirstInstantFrom(ReadingMinuteOf(date, 0));
}

UtcMinute LastInstantOf(const CalendarDate& date, const ZoneRules& zone) {
    return zone.LastInstantBefore(ReadingMinuteOf(date, 0) + MinutesPerDay64);
}

DayMinute ClockReadingAt(UtcMinute instant, const ZoneRules& zone) {
    return DayMinuteOfReading(instant + zone.OffsetAt(instant).Minutes);
}

DayMinute ReadingInZone(const DayMinute& reading, const ZoneRules& from, const ZoneRules& to) {
    return ClockReadingAt(from.InstantsOf(ReadingMinuteOf(reading.Date, reading.Minute)).First, to);
}

const TimelineInterval* Timeline::At(UtcMinute instant) const {
    const auto later = std::upper_bound(
        Intervals.begin(), Intervals.end(), instant,
        [](UtcMinute value, const TimelineInterval& interval) { return value < interval.Start; });
    if (later == Intervals.begin()) return nullptr;
    const TimelineInterval& candidate = *(later - 1);
    return candidate.Contains(instant) ? &candidate : nullptr;
}

void AppendIntervals(UtcMinute start, UtcMinute stop, const ZoneRules& zone, const TimeBasis& basis,
                     std::vector<TimelineInterval>& intervals) {
    UtcMinute at = start;
    UtcMinute repetition = RepetitionBoundary(at, zone);
    // The sun's reading at `at` where the last boundary already found it.
    std::optional<std::int64_t> knownSolar;
    while (at < stop) {
        if (at >= repetition) repetition = RepetitionBoundary(at, zone);
        const std::int32_t offset = zone.OffsetAt(at).Minutes;
        const std::int64_t reading = at + offset;
        const DayMinute clock = DayMinuteOfReading(reading);
        UtcMinute end = std::min(stop, repetition);
        UtcMinute change = 0;
        if (zone.NextChangeAfter(at, change)) end = std::min(end, change);
        end = std::min(end, at + (MinutesPerDay - clock.Minute));

        TimelineInterval interval;
        interval.Start = at;
        interval.Offset = offset;
        interval.ClockFirst = clock;
        DayMinute codes = clock;
        SolarCrossing crossing;
        if (basis.Solar) {
            const std::int64_t solarReading =
                knownSolar ? *knownSolar : SolarReadingMinuteAt(at, basis.Longitude);
            codes = DayMinuteOfReading(solarReading);
            const std::int64_t boundary =
                solarReading - codes.Minute + NextPeriodBoundary(codes.Minute);
            crossing = SolarCrossingOf(boundary, basis.Longitude);
            end = std::min(end, crossing.Instant);
            interval.SolarFirst = codes;
        } else {
            end = std::min(end, at + (NextPeriodBoundary(clock.Minute) - clock.Minute));
        }
        interval.End = end;
        interval.ClockLast = DayMinuteOfReading(reading + (end - 1 - at));
        knownSolar.reset();
        if (basis.Solar) {
            const bool atCrossing = end == crossing.Instant;
            interval.SolarLast =
                DayMinuteOfReading(atCrossing ? crossing.ReadingBefore
                                              : SolarReadingMinuteAt(end - 1, basis.Longitude));
            if (atCrossing) knownSolar = crossing.ReadingAt;
        }
        interval.Repeated = zone.InstantsOf(reading).Count == 2;
        interval.CodeDate = codes.Date;
        interval.OutsideRange = !IsInRange(codes.Date);
        if (!interval.OutsideRange) {
            interval.Period =
                PeriodOf(DayEntryOf(codes.Date.Year, codes.Date.Month, codes.Date.Day),
                         DoubleHourOf(codes.Minute));
        }
        intervals.push_back(interval);
        at = end;
    }
}

Timeline TimelineOf(const CalendarDate& first, const CalendarDate& last, const ZoneRules& zone,
                    const TimeBasis& basis) {
    Timeline timeline;
    if (!IsInRange(first) || !IsInRange(last) || last < first) return timeline;
    // Where the clocks go back across midnight the dates' minutes interleave
    // in real time: the walk spans every minute of the dates and keeps those
    // whose clock reading has one of them.
    const UtcMinute start = FirstInstantOf(first, zone);
    const UtcMinute stop = LastInstantOf(last, zone) + 1;
    timeline.Intervals.reserve(static_cast<std::size_t>((stop - start) / 100 + 4));
    AppendIntervals(start, stop, zone, basis, timeline.Intervals);
    std::erase_if(timeline.Intervals, [&](const TimelineInterval& interval) {
        return interval.ClockFirst.Date < first || last < interval.ClockFirst.Date;
    });
    AddSwitches(first, last, zone, timeline.Switches);
    return timeline;
}

std::optional<TimelineInterval> IntervalAt(UtcMinute instant, const ZoneRules& zone,
                                           const TimeBasis& basis) {
    const DayMinute clock = ClockReadingAt(instant, zone);
    if (!IsInRange(clock.Date)) return std::nullopt;
    const Timeline timeline = TimelineOf(clock.Date, clock.Date, zone, basis);
    if (const TimelineInterval* interval = timeline.At(instant)) return *interval;
    return std::nullopt;
}

std::string OffsetText(std::int32_t offsetMinutes) {
    std::string text(1, offsetMinutes < 0 ? '-' : '+');
    const std::int32_t minutes = std::abs(offsetMinutes);
    AppendClock(text, minutes / 60, minutes % 60);
    return text;
}

std::vector<ReadingRun> ReadingRunsOf(const std::vector<TimelineInterval>& intervals) {
    std::vector<ReadingRun> runs;
    UtcMinute end = 0;
    for (const TimelineInterval& interval : intervals) {
        if (!runs.empty() && interval.Start == end) {
            ReadingRun& run = runs.back();
            const bool sameDateNext = interval.ClockFirst.Date == run.Last.Date &&
                                      interval.ClockFirst.Minute == run.Last.Minute + 1;
            const bool nextDate = run.Last.Minute == MinutesPerDay - 1 &&
                                  interval.ClockFirst.Minute == 0 &&
                                  AddDays(run.Last.Date, 1) == interval.ClockFirst.Date;
            if (sameDateNext || nextDate) {
                run.Last = interval.ClockLast;
                run.Minutes += interval.Minutes();
                end = interval.End;
                continue;
            }
        }
        runs.push_back({interval.ClockFirst, interval.ClockLast, interval.Minutes()});
        end = interval.End;
    }
    return runs;
}

std::string ReadingRunsText(const std::vector<ReadingRun>& runs) {
    std::string text;
    for (const ReadingRun& run : runs) {
        if (!text.empty()) text += ", ";
        AppendMinuteOfDay(text, run.First.Minute);
        if (run.Minutes > 1 || run.First != run.Last) {
            text += '-';
            AppendMinuteOfDay(text, run.Last.Minute);
        }
    }
    return text;
}

std::string SwitchText(const ClockSwitch& change) {
    std::string text(change.Forward ? "clocks go forward at " : "clocks go back at ");
    AppendMinuteOfDay(text, change.At.Minute);
    // A switch across midnight is told on both dates; the other one names
    // the date of the switch.
    if (change.At.Date != change.Date) {
        text += " on ";
        AppendDate(text, change.At.Date);
    }
    text += ": ";
    AppendMinuteOfDay(text, change.First);
    text += '-';
    AppendMinuteOfDay(text, change.Last);
    text += change.Forward ? " does not occur" : " occurs twice";
    return text;
}

}  // namespace kelvaro
