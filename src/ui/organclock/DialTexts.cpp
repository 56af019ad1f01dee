// A switch of the clocks may cut a period into runs of readings that repeat
// or skip an hour; the dial's label names each run rather than a span that
// runs backwards.
#include "DialTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include "ClassicalPoints.h"
#include "CoreText.h"
#include "CycleCodes.h"
#include "DialGeometry.h"
#include "MomentQuery.h"
#include "PointLabels.h"

namespace kelvaro {
namespace {

constexpr char Context[] = "kelvaro::OrganClock";

QString ClockTr(const char* text) { return QCoreApplication::translate(Context, text); }

// The period as one span of the clock, 23:00-00:59 for Zi.
QString SpanText(int doubleHour) {
    return MinuteText(PeriodStartMinute(doubleHour)) + u'-' +
           MinuteText(PeriodLastMinute(doubleHour));
}

// Each run of readings that follow one another on the clock, in real time:
// a switch back gives "01:00-02:59, 02:00-02:59".
QString RunsText(const std::vector<PeriodSpan>& periods) {
    QStringList runs;
    int first = -1;
    int last = -1;
    for (const PeriodSpan& period : periods) {
        for (const TimelineInterval& piece : period.Pieces) {
            if (first >= 0 && piece.ClockFirst.Minute == last + 1) {
                last = piece.ClockLast.Minute;
                continue;
            }
            if (first >= 0) runs << MinuteText(first) + u'-' + MinuteText(last);
            first = piece.ClockFirst.Minute;
            last = piece.ClockLast.Minute;
        }
    }
    runs << MinuteText(first) + u'-' + MinuteText(last);
    return runs.join(QStringLiteral(", "));
}

}  // namespace

QString SectorSpanText(const DaySchedule& schedule, int doubleHour) {
    std::vector<TimelineInterval> own;
    for (const ScheduleRow& row : schedule.Rows) {
        if (row.Period.DoubleHour == doubleHour && row.CodeDate == schedule.Date)
            own.push_back(row);
    }
    const std::vector<PeriodSpan> periods = PeriodsOf(own);
    if (periods.empty()) return SpanText(doubleHour);
    // The Zi period, cut by midnight into the morning's part and the
    // evening's, which runs to the date's end: as the dial runs, from the
    // evening to the morning. A switch of the clocks only cuts a period
    // into pieces that follow one another in real time, one period still.
    const PeriodSpan& morning = periods.front();
    const PeriodSpan& evening = periods.back();
    if (periods.size() == 2 && evening.ClockLast.Minute == MinutesPerDay - 1) {
        return MinuteText(evening.ClockFirst.Minute) + u'-' + MinuteText(morning.ClockLast.Minute);
    }
    return RunsText(periods);
}

std::vector<QString> SectorTimes(const OrganClockContent& content) {
    std::vector<QString> times;
    if (!HasDate(content)) return times;
    const DaySchedule& schedule = content.Schedule;
    if (!ShowsRows(content)) {
        for (int h = 0; h < PeriodsPerDay; ++h) times.push_back(SectorSpanText(schedule, h));
        return times;
    }
    for (const ScheduleRow& row : schedule.Rows) times.push_back(IntervalText(row.Interval));
    return times;
}

QString IntervalsText(const DaySchedule& schedule, int doubleHour) {
    const QString own = OwnIntervalsText(schedule, doubleHour);
    return own.isEmpty() ? SpanText(doubleHour) : own;
}

QString MeridianShortName(int meridian) {
    // In the order of MeridianNames.
    static const char* const names[] = {QT_TRANSLATE_NOOP("kelvaro::OrganClock", "LU"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "SP"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "HT"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "KI"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "LR"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "PC"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "LI"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "ST"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "SI"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "BL"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "GB"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "TE")};
    return meridian >= 0 && meridian < 12 ? ClockTr(names[meridian]) : QString();
}

QString ShortPoint(const ActivePoint& point) {
    return TextOf(LabelOf(point.PointIndex)) + QLatin1Char(' ') + QLatin1Char(point.Side);
}

QString ClassicalOwnText(const ClassicalPoints& points) {
    return QCoreApplication::translate("kelvaro::OrganClock", "H %1  S %2")
        .arg(TextOf(points.Own.Horary), TextOf(points.Own.Sedation));
}

QString ClassicalBeforeText(const ClassicalPoints& points) {
    return QCoreApplication::translate("kelvaro::OrganClock", "T %1")
        .arg(TextOf(points.Before.Tonification));
}

QString DayCodeText(const DaySchedule& schedule) {
    return QCoreApplication::translate("kelvaro::OrganClock", "Day %1")
        .arg(TextOf(DayPairAt(schedule.DayEntry)));
}

QString RingNoteText() {
    return QCoreApplication::translate("kelvaro::OrganClock", "ring: on the body");
}

}  // namespace kelvaro
