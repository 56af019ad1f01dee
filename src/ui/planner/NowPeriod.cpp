// Timeline intervals end wherever the clock's offset or the code date
// changes; only a new period (another date's codes or another double hour)
// is a change of point that the user is told about.
#include "NowPeriod.h"

#include <QCoreApplication>

#include "CoreText.h"
#include "PointLabels.h"

namespace kelvaro {

namespace {

bool SamePeriod(const TimelineInterval& a, const TimelineInterval& b) {
    return a.OutsideRange == b.OutsideRange && a.CodeDate == b.CodeDate &&
           a.Period.DoubleHour == b.Period.DoubleHour;
}

// A period never lasts longer than a day and a switch of the clocks.
constexpr int MostIntervalsOfAPeriod = 4;

}  // namespace

NowPeriod NowPeriodAt(UtcMinute now, const PlanTime& time) {
    NowPeriod result;
    result.Now = now;
    result.Current = IntervalAt(now, time.Zone, time.Basis);
    if (!result.Current) {
        return result;
    }
    UtcMinute end = result.Current->End;
    for (int step = 0; step < MostIntervalsOfAPeriod; ++step) {
        std::optional<TimelineInterval> after = IntervalAt(end, time.Zone, time.Basis);
        if (!after || !SamePeriod(*after, *result.Current)) {
            result.Next = std::move(after);
            break;
        }
        end = after->End;
    }
    result.ChangeAt = end;
    return result;
}

QString ClockSpanText(const TimelineInterval& interval) {
    return MinuteText(interval.ClockFirst.Minute) + u'-' + MinuteText(interval.ClockLast.Minute);
}

QString ClockAtText(UtcMinute instant, const ZoneRules& zone) {
    return MinuteText(ClockReadingAt(instant, zone).Minute);
}

QString BothPointsText(const PeriodPoints& period) {
    return QCoreApplication::translate("NowPeriod", "Woman %1; Man %2")
        .arg(TextOf(PointSummary(period.Woman)), TextOf(PointSummary(period.Man)));
}

QString NearChangeText(const NowPeriod& now, const ZoneRules& zone) {
    if (!now.NearChange() || now.Next->OutsideRange) {
        return {};
    }
    const std::int64_t left = now.MinutesLeft();
    return QCoreApplication::translate("NowPeriod", "In %1 %2 (%3) the point changes to %4")
        .arg(QString::number(left),
             left == 1 ? QCoreApplication::translate("NowPeriod", "minute")
                       : QCoreApplication::translate("NowPeriod", "minutes"),
             ClockAtText(now.ChangeAt, zone), TextOf(LabelOf(now.Next->Period.Point)));
}

}  // namespace kelvaro
