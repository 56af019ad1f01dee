// Built on the core's own MinuteString and DateString, so a time reads the
// same in a widget, a printed plan and kelvaro-calc.
#include "CoreText.h"

#include <QCoreApplication>
#include <QStringList>

namespace kelvaro {

QString TextOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString IsoDateText(const CalendarDate& date) { return TextOf(DateString(date)); }

QString MinuteText(int minuteOfDay) { return TextOf(MinuteString(minuteOfDay)); }

QString IntervalText(const ClockInterval& interval) {
    return MinuteText(interval.First) + u'-' + MinuteText(interval.Last);
}

QString OwnIntervalsText(const DaySchedule& schedule, int doubleHour) {
    QStringList intervals;
    for (const ClockInterval& interval : schedule.OwnIntervals(doubleHour)) {
        intervals << IntervalText(interval);
    }
    return intervals.join(QCoreApplication::translate("kelvaro::CoreText", " and "));
}

}  // namespace kelvaro
