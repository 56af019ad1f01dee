// The calendar questions: dates and weekdays against Qt's calendar, the day
// schedule against the entry steps for every date of the range, the search
// against the schedules, and the week as seven schedules.
#include <QtTest>

#include <QDate>
#include <vector>

#include "ActivePoint.h"
#include "CalendarDate.h"
#include "DaySchedule.h"
#include "EntrySteps.h"
#include "PointLabels.h"
#include "PointSearch.h"

using namespace kelvaro;

namespace {

// Tests the calendar functions by setting each against a second source for the same answer. Date
// arithmetic is compared with QDate, schedule rows with the entry steps, search results with the
// schedules, and a week with single-day schedules. The helpers here serve the entry-step side:
// EnterDate puts a date into a state, and AnswerAt then asks that state about one minute after
// another. Several tests sweep the whole range of dates, so a failure there can come from a single
// day.
CalendarDate FromQDate(const QDate& date) { return {date.year(), date.month(), date.day()}; }

// Stands in for the current time in EnterYear, so that results do not depend on when the test
// runs.
const LocalDateTime FixedNow{2003, 12, 6, 14, 5};

// Pads with zeros on the left, since the entry steps take fixed-width text: Number(7, 2) is "07".
// A value already wider than the width is kept whole, not cut.
std::string Number(int value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char('0')).toStdString();
}

// The date entered through YEAR, MONTH and DAY, as the main window does.
bool EnterDate(CalculationState& state, const CalendarDate& date) {
    const LocalClock clock = [] { return FixedNow; };
    // The && keeps the order year, month, day and stops at the first step that is not accepted.
    // After false the state may hold only part of the date.
    return EnterYear(state, Number(date.Year, 4), clock).Outcome.Result == StepResult::Accepted &&
           EnterMonth(state, Number(date.Month, 2)).Outcome.Result == StepResult::Accepted &&
           EnterDay(state, Number(date.Day, 2)).Outcome.Result == StepResult::Accepted;
}

// What TIME and Woman or Man give for a minute of the entered date.
struct StepAnswer {
    std::string HourCode;
    // Stays -1 when the time is not accepted. No point has that index, so a comparison with a
    // schedule row then fails instead of matching point 0 by accident.
    std::int32_t Point = -1;
    std::string WomanSide;
    std::string ManSide;
};

// Needs a state whose date has been entered. It overwrites the time, the person and the selection,
// but the same state can be asked again for another minute of that date.
StepAnswer AnswerAt(CalculationState& state, std::int32_t minuteOfDay) {
    StepAnswer answer;
    // Minutes since midnight become the four digits that TIME takes: 899 is 14 x 60 + 59, so
    // "1459", and 0 is "0000".
    const std::string time = Number(minuteOfDay / 60, 2) + Number(minuteOfDay % 60, 2);
    if (EnterTime(state, time).Outcome.Result != StepResult::Accepted) return answer;
    answer.HourCode = state.HourCodeText;
    state.IsMan = false;
    SelectActivePoint(state);
    // Must be copied before the second selection, which writes the side for Man into the same
    // SideFace.
    answer.WomanSide = state.SideFace;
    answer.Point = state.PointIndex;
    state.IsMan = true;
    SelectActivePoint(state);
    answer.ManSide = state.SideFace;
    return answer;
}

// Gives a point's values in the form SideFace has, so that the two can be compared as text: Side
// 'L' with Palm true is "Lup". The braces make a one-character string of the letter.
std::string SideFaceOf(const ActivePoint& point) {
    return std::string{point.Side} + (point.Palm ? "up" : "do");
}

}  // namespace

// The class has no data members. Each test builds the states and schedules it needs, so any of
// them can be run alone.
class TestCalendar : public QObject {
    Q_OBJECT
 private slots:
    // Serial numbers, the way back, weekdays and day steps for every date.
    void datesAgreeWithQtCalendar() {
        // Must be the date with serial number 0, as each expected date is counted from it.
        const QDate first(2002, 1, 1);
        for (std::int32_t serial = 0; serial < DaysInRange; ++serial) {
            const QDate expected = first.addDays(serial);
            const auto date = DateOfSerial(serial);
            // DateOfSerial gives an optional, so this check has to come before the value is read.
            QVERIFY(date.has_value());
            QCOMPARE(date->Year, expected.year());
            QCOMPARE(date->Month, expected.month());
            QCOMPARE(date->Day, expected.day());
            QVERIFY(IsInRange(*date));
            // The way back must give the same serial number, so dates and serials match one to one
            // over the range.
            QCOMPARE(SerialOf(*date), serial);
            // QDate counts weekdays from 1 for Monday to 7 for Sunday, and WeekdayOf has to use
            // the same numbers.
            QCOMPARE(WeekdayOf(*date), expected.dayOfWeek());
        }
        QCOMPARE(*DateOfSerial(DaysInRange - 1), LastDate);
    }

    void rangeEdges_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("days");
        // Speaks of the starting date, while "expected" speaks of the moved one. The first day of
        // the range is itself valid, yet one day before it there is nothing.
        QTest::addColumn<bool>("inRange");
        QTest::addColumn<QDate>("expected");  // null: no such date
        QTest::newRow("before the first day") << 2002 << 1 << 1 << -1 << true << QDate();
        QTest::newRow("after the last day") << 2061 << 12 << 31 << 1 << true << QDate();
        // 28 February plus two days passes 29 February 2004 and lands on 1 March.
        QTest::newRow("over a leap day") << 2004 << 2 << 28 << 2 << true << QDate(2004, 3, 1);
        QTest::newRow("back over a year end")
            << 2003 << 1 << 1 << -1 << true << QDate(2002, 12, 31);
        // A shift of 0 days shows that AddDays also gives nothing when the start is no valid date,
        // not only when the result leaves the range.
        QTest::newRow("no 29 February") << 2005 << 2 << 29 << 0 << false << QDate();
        QTest::newRow("year 2062") << 2062 << 1 << 1 << 0 << false << QDate();
        QTest::newRow("month 13") << 2010 << 13 << 1 << 0 << false << QDate();
    }
    void rangeEdges() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, days);
        QFETCH(bool, inRange);
        QFETCH(QDate, expected);
        const CalendarDate date{year, month, day};
        QCOMPARE(IsInRange(date), inRange);
        const auto moved = AddDays(date, days);
        // Whether there is a result is settled first; the value is compared only where one exists.
        QCOMPARE(moved.has_value(), expected.isValid());
        if (moved) QCOMPARE(*moved, FromQDate(expected));
    }

    // The day boundary that matters: on 6 December 2003 K34 holds 00:00-00:59
    // and 23:00-23:59, L1 01:00-02:59; 7 December opens with K33.
    void clockOrder_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("hourCode");
        QTest::addColumn<QString>("label");
        // The row number of the other half when a period is split over both ends of the date,
        // otherwise -1.
        QTest::addColumn<int>("sharedWith");
        const QDate example(2003, 12, 6);
        QTest::newRow("first hour") << example << 0 << "00:00-00:59"
                                    << "Gk1"
                                    << "K34" << 12;
        QTest::newRow("before 03:00") << example << 1 << "01:00-02:59"
                                      << "Hl1"
                                      << "L1" << -1;
        QTest::newRow("03:00") << example << 2 << "03:00-04:59"
                               << "Ka1"
                               << "A14" << -1;
        QTest::newRow("afternoon") << example << 7 << "13:00-14:59"
                                   << "Df3"
                                   << "F3" << -1;
        QTest::newRow("last hour") << example << 12 << "23:00-23:59"
                                   << "Gk1"
                                   << "K34" << 0;
        // The early hour belongs with 23:00 of its own date, not with the evening before. At
        // midnight the point therefore changes from K34 to K33, and row 0 again names row 12.
        QTest::newRow("next day") << example.addDays(1) << 0 << "00:00-00:59"
                                  << "Kk2"
                                  << "K33" << 12;
    }
    void clockOrder() {
        QFETCH(QDate, date);
        QFETCH(int, row);
        QFETCH(QString, interval);
        QFETCH(QString, hourCode);
        QFETCH(QString, label);
        QFETCH(int, sharedWith);
        const DaySchedule schedule = ScheduleOf(FromQDate(date));
        // Twelve periods give thirteen rows, because the one around midnight is shown in two
        // parts. Rows 0 and 12 last 60 minutes and the eleven between them 120, which makes 1440.
        // The size is checked before a row is read by index.
        QCOMPARE(schedule.Rows.size(), std::size_t{13});
        const ScheduleRow& shown = schedule.Rows[static_cast<std::size_t>(row)];
        QCOMPARE(QString::fromStdString(MinuteString(shown.Interval.First) + '-' +
                                        MinuteString(shown.Interval.Last)),
                 interval);
        QCOMPARE(QString::fromLatin1(shown.Period.HourCode), hourCode);
        QCOMPARE(QString::fromLatin1(LabelOf(shown.Period.Point)), label);
        QCOMPARE(shown.SharedWith, sharedWith);
        // Both ends of an interval belong to it. For 13:00-14:59 the minutes 780 and 899 must both
        // give row 7.
        QCOMPARE(schedule.RowAt(shown.Interval.First), row);
        QCOMPARE(schedule.RowAt(shown.Interval.Last), row);
    }

    // Every row of every date: its minutes run on without a gap, and its first
    // and last minute give, through the window's own steps, exactly the codes
    // and points it shows.
    void scheduleAgreesWithStepsOverWholeRange() {
        for (std::int32_t serial = 0; serial < DaysInRange; ++serial) {
            const CalendarDate date = *DateOfSerial(serial);
            const DaySchedule schedule = ScheduleOf(date);
            // One state serves all rows of a date, so the date is entered once and only the time
            // changes from row to row.
            CalculationState state;
            QVERIFY(EnterDate(state, date));
            // The first minute the coming row must have. Starting at 0, it becomes 60 after the
            // row 00:00-00:59, so a gap and an overlap both fail at the next row.
            std::int32_t next = 0;
            for (const ScheduleRow& row : schedule.Rows) {
                QCOMPARE(row.Interval.Date, date);
                QCOMPARE(row.Interval.First, next);
                QVERIFY(row.Interval.Last >= row.Interval.First);
                next = row.Interval.Last + 1;
                // The two ends are where a wrong boundary would show, so the minutes between them
                // are not asked. This still makes 26 questions for each date.
                for (const std::int32_t minute : {row.Interval.First, row.Interval.Last}) {
                    const StepAnswer answer = AnswerAt(state, minute);
                    if (answer.HourCode != row.Period.HourCode ||
                        answer.Point != row.Period.Point ||
                        answer.WomanSide != SideFaceOf(row.Period.Woman) ||
                        answer.ManSide != SideFaceOf(row.Period.Man)) {
                        // The comparison is made by hand so that a failure can name the date and
                        // the minute, which a plain QCOMPARE inside this sweep would not show.
                        QFAIL(qPrintable(QString("%1 minute %2")
                                             .arg(QString::fromStdString(DateString(date)))
                                             .arg(minute)));
                    }
                }
            }
            // The last row must end at the last minute of the day; without this check a schedule
            // that stops early would pass.
            QCOMPARE(next, MinutesPerDay);
        }
    }

    // The search over the whole range, once for each point: together the
    // sixty searches find every row of every date exactly once, each for the
    // point that the row shows, so no hour is ever missed.
    void searchFindsEveryRowOnce() {
        // One mark for each row of each date, at serial x 13 + row: serial 2, row 7 is mark 33.
        // Bytes are used because a reference to a single mark is taken below, which
        // std::vector<bool> cannot give as a plain reference.
        std::vector<std::uint8_t> seen(static_cast<std::size_t>(DaysInRange) * 13, 0);
        for (std::int32_t point = 0; point < 60; ++point) {
            const SearchResult result = FindActivePeriods(point, FirstDate, DaysInRange);
            QCOMPARE(result.FirstDay, FirstDate);
            QCOMPARE(result.LastDay, LastDate);
            QVERIFY(!result.Found.empty());
            for (const FoundInterval& found : result.Found) {
                QCOMPARE(found.Period.Point, point);
                const DaySchedule schedule = ScheduleOf(found.Interval.Date);
                const std::int32_t row = schedule.RowAt(found.Interval.First);
                // Checked before the cast to an unsigned index, where a negative row would turn
                // into a huge number.
                QVERIFY(row >= 0);
                // The whole interval must match, not just its first minute, so a search may not
                // shorten or join rows.
                QCOMPARE(schedule.Rows[static_cast<std::size_t>(row)].Interval, found.Interval);
                QCOMPARE(schedule.Rows[static_cast<std::size_t>(row)].Period.HourCode,
                         found.Period.HourCode);
                std::uint8_t& mark =
                    seen[static_cast<std::size_t>(SerialOf(found.Interval.Date)) * 13 +
                         static_cast<std::size_t>(row)];
                // A mark already set means that the same row was found twice, either within one
                // search or for two different points.
                QCOMPARE(mark, std::uint8_t{0});
                mark = 1;
            }
        }
        // Any mark still 0 is a row that none of the sixty searches found.
        QVERIFY(std::all_of(seen.begin(), seen.end(), [](std::uint8_t mark) { return mark; }));
    }

    void searchRanges_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("lastDay");
        QTest::addColumn<QStringList>("found");
        // One date can give two intervals for one point, and they stay separate, the early hour
        // first.
        QTest::newRow("Zi point: both ends of its date")
            << "K34" << QDate(2003, 12, 6) << 1 << QDate(2003, 12, 6)
            << QStringList{"2003-12-06 00:00-00:59", "2003-12-06 23:00-23:59"};
        // The count includes the starting date: 6 days from 6 December end on 11 December, which
        // is just enough to meet the second interval.
        QTest::newRow("once in five days")
            << "F3" << QDate(2003, 12, 6) << 6 << QDate(2003, 12, 11)
            << QStringList{"2003-12-06 13:00-14:59", "2003-12-11 13:00-14:59"};
        // Thirty days from here would run to 28 January 2062. The search shortens the span to the
        // last date of the range and reports that date as LastDay.
        QTest::newRow("ends at the range end")
            << "A14" << QDate(2061, 12, 30) << 30 << QDate(2061, 12, 31)
            << QStringList{"2061-12-31 03:00-04:59"};
    }
    void searchRanges() {
        QFETCH(QString, label);
        QFETCH(QDate, from);
        QFETCH(int, days);
        QFETCH(QDate, lastDay);
        QFETCH(QStringList, found);
        const auto point = PointOfLabel(label.toStdString());
        QVERIFY(point.has_value());
        const SearchResult result = FindActivePeriods(*point, FromQDate(from), days);
        QCOMPARE(result.LastDay, FromQDate(lastDay));
        QStringList shown;
        for (const FoundInterval& interval : result.Found) {
            shown << QString::fromStdString(DateString(interval.Interval.Date) + ' ' +
                                            MinuteString(interval.Interval.First) + '-' +
                                            MinuteString(interval.Interval.Last));
        }
        // Lists are compared in order, so the intervals must also come sorted by time.
        QCOMPARE(shown, found);
    }

    void weekIsSevenSchedules_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("days");
        QTest::newRow("a week") << QDate(2003, 12, 6) << 7;
        QTest::newRow("over a leap day") << QDate(2004, 2, 26) << 7;
        // Only 28 to 31 December are left, so the week has 4 days rather than 7.
        QTest::newRow("at the range end") << QDate(2061, 12, 28) << 4;
    }
    void weekIsSevenSchedules() {
        QFETCH(QDate, first);
        QFETCH(int, days);
        const auto week = WeekOf(FromQDate(first));
        // The length is compared before the loop reads days by index, since a week at the range
        // end is shorter.
        QCOMPARE(static_cast<int>(week.size()), days);
        for (int d = 0; d < days; ++d) {
            const DaySchedule expected = ScheduleOf(FromQDate(first.addDays(d)));
            const DaySchedule& day = week[static_cast<std::size_t>(d)];
            QCOMPARE(day.Date, expected.Date);
            QCOMPARE(day.DayEntry, expected.DayEntry);
            // Equal row counts make it possible to use one index for both schedules below.
            QCOMPARE(day.Rows.size(), expected.Rows.size());
            for (std::size_t r = 0; r < day.Rows.size(); ++r) {
                QCOMPARE(day.Rows[r].Interval, expected.Rows[r].Interval);
                QCOMPARE(day.Rows[r].Period.HourCode, expected.Rows[r].Period.HourCode);
            }
        }
    }

    void labels_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("point");  // -1: not a label
        QTest::newRow("two characters") << "F3" << 42;
        // Small letters are accepted on input, but the label given back has the capital.
        QTest::newRow("small letter") << "a11" << 1;
        // Blanks are not trimmed: the same label without the blank is point 42, with it there is
        // no match.
        QTest::newRow("padded blank is not part of it") << "F3 " << -1;
        QTest::newRow("unknown") << "Z9" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void labels() {
        QFETCH(QString, typed);
        QFETCH(int, point);
        const auto found = PointOfLabel(typed.toStdString());
        // A label that is not found becomes -1 here, so found and not found go through the same
        // comparison.
        QCOMPARE(found.value_or(-1), point);
        // The way back from the index must give the typed label in capitals: "a11" gives point 1,
        // and point 1 gives "A11".
        if (found) QCOMPARE(QString::fromLatin1(LabelOf(*found)), typed.toUpper());
    }
};

// Creates a core application without a user interface, so the test can run where there is no
// display.
QTEST_GUILESS_MAIN(TestCalendar)
#include "tst_calendar.moc"
