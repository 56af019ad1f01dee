// Built on the core's own MinuteString and DateString, so a time reads the
// same in a widget, a printed plan and kelvaro-calc.
#include "CoreText.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QStringList>

#include "SolarTime.h"

namespace kelvaro {

QString TextOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString IsoDateText(const CalendarDate& date) { return TextOf(DateString(date)); }

QString ReadableDateText(const CalendarDate& date) {
    //: How a date is written for a person to read, as a QDate format
    //: (yyyy year, MM month, dd day; M and d without a leading zero).
    const QString format = QCoreApplication::translate("CoreText", "yyyy-MM-dd");
    return QLocale().toString(QDate(date.Year, date.Month, date.Day), format);
}

QString LongitudeDisplayText(double longitude) {
    // The digits as the core has them, so that the C and English locales
    // read exactly its text; only the separator is the locale's.
    QString text = TextOf(LongitudeText(longitude));
    text.replace(u'.', QLocale().decimalPoint());
    return text;
}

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

QString PictureSubjectText(bool isMan, const CalendarDate& date, const QString& when) {
    const QString person = isMan ? QCoreApplication::translate("kelvaro::CoreText", "Man")
                                 : QCoreApplication::translate("kelvaro::CoreText", "Woman");
    return QCoreApplication::translate("kelvaro::CoreText", "%1 — %2 %3")
        .arg(person, ReadableDateText(date), when);
}

}  // namespace kelvaro
