// An instant's period is read from the timeline of its clock date and the
// dates either side, which hold every minute that period and the first
// interval of the next can reach (a period lasts two hours and a switch of
// the clocks at most): the timeline's intervals are grouped into periods
// and the one holding the instant is the answer.
#include "MomentQuery.h"

#include "SolarTime.h"

namespace kelvaro {
namespace {

bool SamePeriod(const TimelineInterval& a, const TimelineInterval& b) {
    return a.OutsideRange == b.OutsideRange && a.CodeDate == b.CodeDate &&
           a.Period.DoubleHour == b.Period.DoubleHour;
}

PeriodSpan SpanOf(std::vector<TimelineInterval> pieces) {
    PeriodSpan period;
    const TimelineInterval& first = pieces.front();
    period.Start = first.Start;
    period.End = pieces.back().End;
    period.ClockFirst = first.ClockFirst;
    period.ClockLast = pieces.back().ClockLast;
    period.OutsideRange = first.OutsideRange;
    period.CodeDate = first.CodeDate;
    period.Period = first.Period;
    if (!period.OutsideRange) period.Codes = CodesOf(period.CodeDate, period.Period.DoubleHour);
    period.Pieces = std::move(pieces);
    return period;
}

}  // namespace

std::vector<PeriodSpan> PeriodsOf(const std::vector<TimelineInterval>& intervals) {
    std::vector<PeriodSpan> periods;
    std::vector<TimelineInterval> pieces;
    for (const TimelineInterval& interval : intervals) {
        if (!pieces.empty() &&
            (interval.Start != pieces.back().End || !SamePeriod(interval, pieces.back()))) {
            periods.push_back(SpanOf(std::move(pieces)));
            pieces.clear();
        }
        pieces.push_back(interval);
    }
    if (!pieces.empty()) periods.push_back(SpanOf(std::move(pieces)));
    return periods;
}

const TimelineInterval& MomentAnswer::Piece() const {
    for (const TimelineInterval& piece : Period.Pieces) {
        if (piece.Contains(Instant)) return piece;
    }
    return Period.Pieces.front();
}

std::optional<MomentAnswer> MomentAt(UtcMinute instant, const ZoneRules& zone,
                                     const TimeBasis& basis) {
    MomentAnswer answer;
    answer.Instant = instant;
    answer.Clock = ClockReadingAt(instant, zone);
    if (!IsInRange(answer.Clock.Date)) return std::nullopt;
    const ZoneOffset& offset = zone.OffsetAt(instant);
    answer.Offset = offset.Minutes;
    answer.Abbreviation = offset.Abbreviation;
    const ReadingInstants passes =
        zone.InstantsOf(ReadingMinuteOf(answer.Clock.Date, answer.Clock.Minute));
    if (passes.Count == 2) answer.Pass = instant == passes.Second ? 2 : 1;
    answer.CodeReading = basis.Solar ? SolarReadingAt(instant, basis.Longitude) : answer.Clock;

    const CalendarDate& date = answer.Clock.Date;
    const Timeline timeline =
        TimelineOf(AddDays(date, -1).value_or(date), AddDays(date, 1).value_or(date), zone, basis);
    for (PeriodSpan& period : PeriodsOf(timeline.Intervals)) {
        if (instant < period.Start || instant >= period.End) continue;
        answer.Period = std::move(period);
        // The next period's first interval, from its own date's timeline
        // where it lies beyond these dates (the range's last day).
        if (const TimelineInterval* next = timeline.At(answer.Period.End)) {
            answer.Next = *next;
        } else {
            answer.Next = IntervalAt(answer.Period.End, zone, basis);
        }
        return answer;
    }
    return std::nullopt;
}

}  // namespace kelvaro
