// The core's moment query gives the period and its end: timeline intervals
// end wherever the clock's offset changes too, but only a new period
// (another date's codes or another double hour) is a change of point that
// the user is told about.
#include "NowPeriod.h"

#include <QCoreApplication>

#include "CoreTerms.h"
#include "CoreText.h"
#include "MomentQuery.h"
#include "PointLabels.h"

namespace kelvaro {

NowPeriod NowPeriodAt(UtcMinute now, const PlanTime& time) {
    NowPeriod result;
    result.Now = now;
    const std::optional<MomentAnswer> answer = MomentAt(now, time.Zone, time.Basis);
    if (!answer) {
        return result;
    }
    result.Current = answer->Piece();
    result.Next = answer->Next;
    result.ChangeAt = answer->Period.End;
    result.CurrentRuns = ReadingRunsOf(answer->Period.Pieces);
    if (answer->Next && !answer->Next->OutsideRange) {
        if (const std::optional<MomentAnswer> next =
                MomentAt(answer->Period.End, time.Zone, time.Basis)) {
            result.NextRuns = ReadingRunsOf(next->Period.Pieces);
        } else {
            result.NextRuns = ReadingRunsOf({*answer->Next});
        }
    }
    return result;
}

QString RunsText(const std::vector<ReadingRun>& runs) { return TextOf(ReadingRunsText(runs)); }

QString ClockSpanText(const TimelineInterval& interval) {
    return MinuteText(interval.ClockFirst.Minute) + u'-' + MinuteText(interval.ClockLast.Minute);
}

QString ClockAtText(UtcMinute instant, const ZoneRules& zone) {
    return MinuteText(ClockReadingAt(instant, zone).Minute);
}

QString BothPointsText(const PeriodPoints& period) {
    return QCoreApplication::translate("NowPeriod", "Woman %1; Man %2")
        .arg(PointSummaryText(period.Woman), PointSummaryText(period.Man));
}

QString NearChangeText(const NowPeriod& now, const ZoneRules& zone) {
    if (!now.NearChange() || now.Next->OutsideRange) {
        return {};
    }
    // A plural message: languages word a count in their own forms. (The
    // count is a plain variable: lupdate misses a message whose count is a
    // cast.)
    const int left = static_cast<int>(now.MinutesLeft());
    return QCoreApplication::translate("NowPeriod", "In %n minutes (%1) the point changes to %2",
                                       nullptr, left)
        .arg(ClockAtText(now.ChangeAt, zone), TextOf(LabelOf(now.Next->Period.Point)));
}

}  // namespace kelvaro
