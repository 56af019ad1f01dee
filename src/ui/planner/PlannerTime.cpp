// The shift is read at noon so the sentence describes the working day, not
// the minutes round midnight where the solar date may change; a positive
// shift means the sun is ahead of the clock, so each period starts before
// the hour the clock shows.
#include "PlannerTime.h"

#include <cstdlib>

#include "SystemTimeZone.h"

namespace kelvaro {

namespace {

constexpr std::int32_t Noon = 12 * 60;

}  // namespace

// Does not look at basis.Solar. The schedule, search and reading functions below test it first;
// SolarHeadline relies on its caller for that.
SolarSetting SolarSettingOf(const TimeBasis& basis) { return LocalSolarSetting(basis.Longitude); }

DaySchedule ScheduleIn(const CalendarDate& date, const TimeBasis& basis) {
    return basis.Solar ? SolarScheduleOf(date, SolarSettingOf(basis)) : ScheduleOf(date);
}

// The clock's week supplies the dates, and in solar mode each day is then replaced by the solar
// schedule of its own date. One setting serves the whole week.
std::vector<DaySchedule> WeekIn(const CalendarDate& first, const TimeBasis& basis) {
    std::vector<DaySchedule> week = WeekOf(first);
    if (basis.Solar) {
        const SolarSetting setting = SolarSettingOf(basis);
        for (DaySchedule& day : week) {
            day = SolarScheduleOf(day.Date, setting);
        }
    }
    return week;
}

SearchResult SearchIn(int point, const CalendarDate& from, int days, const TimeBasis& basis) {
    return basis.Solar ? FindActivePeriods(point, from, days, SolarSettingOf(basis))
                       : FindActivePeriods(point, from, days);
}

ClockReading PeriodReading(const ClockReading& clock, const TimeBasis& basis) {
    if (!basis.Solar) {
        return clock;
    }
    // The sun's date can differ from the clock's: with the sun 12 minutes behind, 00:05 reads as
    // 23:53 of the day before.
    const auto solar = SolarMomentOf({clock.Date, clock.Minute}, SolarSettingOf(basis));
    return solar ? ClockReading{solar->Date, solar->Minute} : clock;
}

int MinuteOfPeriod(const DaySchedule& schedule, int doubleHour, std::optional<int> now) {
    const auto hasPeriod = [&](int minute) {
        // A negative row means that no row covers the minute; it must be ruled out before the cast
        // to an unsigned index.
        const int row = schedule.RowAt(minute);
        return row >= 0 &&
               schedule.Rows[static_cast<std::size_t>(row)].Period.DoubleHour == doubleHour;
    };
    if (now && hasPeriod(*now)) {
        return *now;
    }
    // In solar mode the clock's start may belong to the period before. If a period due at minute
    // 540 starts at 547, minute 540 fails this test and the loop below returns 547; if it starts
    // at 533, 540 lies inside it and is kept.
    if (hasPeriod(PeriodStartMinute(doubleHour))) {
        return PeriodStartMinute(doubleHour);
    }
    for (const ScheduleRow& row : schedule.Rows) {
        if (row.Period.DoubleHour == doubleHour) {
            return row.Interval.First;
        }
    }
    return -1;
}

QString SolarHeadline(const TimeBasis& basis, const CalendarDate& date, bool isToday) {
    const QString when = isToday ? QStringLiteral("today")
                                 : QStringLiteral("on ") + QString::fromStdString(DateString(date));
    const QString clockNote = QStringLiteral(" The main window keeps the clock time.");
    // An empty shift means the sun's date has left the range, and the sentence then says so
    // instead of giving minutes.
    const auto shift = SolarShiftAt({date, Noon}, SolarSettingOf(basis));
    const QString start = QStringLiteral("True solar time at ") +
                          QString::fromStdString(LongitudeText(basis.Longitude));
    if (!shift) {
        return start + QStringLiteral(": the sun's date lies outside 2002-2061 ") + when + u'.' +
               clockNote;
    }
    // The size and the sign are worded separately: a shift of 7 gives "about 7 minutes before the
    // hour", -1 gives "about 1 minute after the hour", and 0 gives "on the hour".
    const int minutes = std::abs(*shift);
    QString how;
    if (minutes < 1) {
        how = QStringLiteral("on the hour");
    } else {
        how = QStringLiteral("about %1 %2 %3 the hour")
                  .arg(minutes)
                  .arg(minutes == 1 ? QStringLiteral("minute") : QStringLiteral("minutes"))
                  .arg(*shift > 0 ? QStringLiteral("before") : QStringLiteral("after"));
    }
    return start + QStringLiteral(": the periods start ") + how + QStringLiteral(" on the clock ") +
           when + u'.' + clockNote;
}

}  // namespace kelvaro
