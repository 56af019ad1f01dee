// A positive shift means the sun is ahead of the clock, so each period
// starts before the hour the clock shows.
#include "PlannerTime.h"

#include <QCoreApplication>
#include <cstdlib>

#include "CoreText.h"
#include "SolarTime.h"
#include "SystemTimeZone.h"

namespace kelvaro {

namespace {

// Counted in minutes from midnight: 12 * 60 = 720.
constexpr std::int32_t Noon = 12 * 60;

// The catalogues' context of this file's texts; lupdate finds them through
// this class's tr().
struct PlannerTimeTexts {
    Q_DECLARE_TR_FUNCTIONS(PlannerTime)
};

// "7 minutes", "12 h 4 min".
QString ShiftText(int minutes) {
    if (minutes < 60) {
        // The count goes to tr() as its n argument, so the catalogue can choose the plural form as
        // well as fill in %n.
        return PlannerTimeTexts::tr("%n minutes", nullptr, minutes);
    }
    // 724 minutes give 724 / 60 = 12 and 724 % 60 = 4, so "12 h 4 min".
    return PlannerTimeTexts::tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

QString ShiftSentence(std::int64_t shift) {
    // The size and the sign are told apart: ShiftText words only the size, and the sign picks
    // "before" or "after" below. Zero has a sentence of its own, so it never reaches that choice.
    const int minutes = static_cast<int>(std::abs(shift));
    if (minutes < 1) return PlannerTimeTexts::tr("on the hour");
    return (shift > 0 ? PlannerTimeTexts::tr("about %1 before the hour")
                      : PlannerTimeTexts::tr("about %1 after the hour"))
        .arg(ShiftText(minutes));
}

// Solar minus clock reading at an instant.
std::int64_t ShiftAt(UtcMinute instant, const PlanTime& time) {
    // Adding the zone's offset turns the instant into the clock's reading. With the clock at 12:00
    // and the sun at 12:07 the result is 7, and a period starts 7 minutes before the hour.
    return SolarReadingMinuteAt(instant, time.Basis.Longitude) -
           (instant + time.Zone.OffsetAt(instant).Minutes);
}

}  // namespace

ZoneRules PlannerLocalZone() {
    ZoneChoice choice = LocalZone();
    return choice.Zone ? *choice.Zone : UtcZone();
}

DaySchedule ScheduleIn(const CalendarDate& date, const PlanTime& time) {
    return ScheduleOf(date, time.Zone, time.Basis);
}

std::vector<DaySchedule> WeekIn(const CalendarDate& first, const PlanTime& time) {
    return WeekOf(first, time.Zone, time.Basis);
}

SearchResult SearchIn(int point, const CalendarDate& from, int days, const PlanTime& time) {
    return FindActivePeriods(point, from, days, time.Zone, time.Basis);
}

int MinuteOfPeriod(const DaySchedule& schedule, int doubleHour, std::optional<int> now) {
    const auto hasPeriod = [&](int minute) {
        const int row = schedule.RowAt(minute);
        // The sign is tested first, as a negative row cast to size_t would index far past the end
        // of Rows.
        return row >= 0 &&
               schedule.Rows[static_cast<std::size_t>(row)].Period.DoubleHour == doubleHour;
    };
    if (now && hasPeriod(*now)) {
        return *now;
    }
    // In solar time the clock's start can lie in a neighbouring period: with a shift of -7 the
    // period begins 7 minutes after the hour, and the minute on the hour still belongs to the one
    // before. The search through the rows then finds the real start.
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

QString SolarHeadline(const PlanTime& time, const CalendarDate& date, bool isToday) {
    const QString when = isToday ? PlannerTimeTexts::tr("today")
                                 : PlannerTimeTexts::tr("on %1").arg(ReadableDateText(date));
    const QString clockNote = PlannerTimeTexts::tr(" The main window keeps the clock time.");
    const QString start = PlannerTimeTexts::tr("True solar time at %1")
                              .arg(LongitudeDisplayText(time.Basis.Longitude));
    // Noon stands for the whole date, both in the range check and in the sentence for a day
    // without a switch.
    const UtcMinute noon = time.Zone.InstantsOf(ReadingMinuteOf(date, Noon)).First;
    if (!IsInRange(SolarReadingAt(noon, time.Basis.Longitude).Date)) {
        return PlannerTimeTexts::tr("%1: the sun's date lies outside 2002-2061 %2.")
                   .arg(start, when) +
               clockNote;
    }
    // Where the clocks switch that day, the shift changes with them: both
    // are told, read at the day's first and last minutes.
    const DaySchedule day = ScheduleOf(date, time.Zone, TimeBasis{});
    // The test of Rows guards front() and back(), which must not be called on an empty vector.
    if (!day.Switches.empty() && !day.Rows.empty()) {
        // Clocks set on by an hour lower the shift by 60: 7 minutes before the hour becomes 53
        // after it.
        const std::int64_t before = ShiftAt(day.Rows.front().Start, time);
        const std::int64_t after = ShiftAt(day.Rows.back().End - 1, time);
        return PlannerTimeTexts::tr(
                   "%1: the periods start %2 on the clock until the clocks switch %3, then %4.")
                   .arg(start, ShiftSentence(before), when, ShiftSentence(after)) +
               clockNote;
    }
    return PlannerTimeTexts::tr("%1: the periods start %2 on the clock %3.")
               .arg(start, ShiftSentence(ShiftAt(noon, time)), when) +
           clockNote;
}

}  // namespace kelvaro
