// Plain conversions; the range itself comes from the core.
#include "PlannerDates.h"

#include <algorithm>

#include "CoreTerms.h"
#include "CoreText.h"

namespace kelvaro {

// Converts field by field between the core's dates and Qt's, and derives the range limits, the
// clock reading and the row and date texts from the core's values.
QDate ToQDate(const CalendarDate& date) { return {date.Year, date.Month, date.Day}; }

CalendarDate FromQDate(const QDate& date) { return {date.year(), date.month(), date.day()}; }

QDate FirstPlannerDate() { return ToQDate(FirstDate); }

QDate LastPlannerDate() { return ToQDate(LastDate); }

CalendarDate ClampToRange(const CalendarDate& date) {
    return std::clamp(date, FirstDate, LastDate);
}

DayMinute ReadClock(const LocalClock& clock) {
    const LocalDateTime now = clock();
    // Hour and minute fold into one count from midnight: 13:05 gives 13 * 60 + 5 = 785.
    return {{now.Year, now.Month, now.Day}, now.Hour * 60 + now.Minute};
}

QString RowText(const ScheduleRow& row) { return TextOf(RowReadingsText(row)); }

QString LongDateText(const CalendarDate& date) {
    return WeekdayText(WeekdayOf(date)) + QLatin1Char(' ') + IsoDateText(date);
}

}  // namespace kelvaro
