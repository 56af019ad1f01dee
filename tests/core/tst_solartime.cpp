// True solar time: moments worked out by hand from the rule (east and west,
// both sides of a period boundary, a date change at midnight, a daylight
// saving change, the range ends), and solar schedules read minute by minute.
#include <QtTest>

#include "CycleCodes.h"
#include "DaySchedule.h"
#include "DecimalText.h"
#include "EntrySteps.h"
#include "PointSearch.h"
#include "SolarTime.h"
#include "Timeline.h"

#include <clocale>
#include <cmath>
#include <optional>

using namespace kelvaro;

namespace {

// Zones as the tests need them, without the system's zone files.
enum class Zone { Fixed, BerlinSpring2003 };

ZoneRules ZoneOf(Zone zone, int fixedMinutes) {
    if (zone == Zone::BerlinSpring2003) {
        // 30 March 2003: 02:00 CET (01:00 UTC) became 03:00 CEST.
        const UtcMinute change = ReadingMinuteOf({2003, 3, 30}, 60);
        return ZoneRules("Test/Berlin", {{0, 60, false, "CET"}, {change, 120, true, "CEST"}});
    }
    return ZoneRules::Fixed("Test/Fixed", fixedMinutes);
}

// The sun's reading at the first instant of a clock reading; empty outside
// the range.
std::optional<DayMinute> SolarOfReading(const CalendarDate& date, std::int32_t minute,
                                        const ZoneRules& zone, double longitude) {
    if (!IsInRange(date)) return std::nullopt;
    const UtcMinute instant = zone.InstantsOf(ReadingMinuteOf(date, minute)).First;
    const DayMinute solar = SolarReadingAt(instant, longitude);
    if (!IsInRange(solar.Date)) return std::nullopt;
    return solar;
}

TimeBasis Sun(double longitude) { return TimeBasis{true, longitude}; }

CalendarDate DateOf(const QDate& date) { return {date.year(), date.month(), date.day()}; }

std::int32_t MinuteOf(const QTime& time) { return time.hour() * 60 + time.minute(); }

// The hour code the window gives for a date and time.
QString HourCodeByTheSteps(const CalendarDate& date, std::int32_t minute) {
    CalculationState state;
    const LocalClock clock = [] { return LocalDateTime{2003, 12, 6, 14, 5}; };
    EnterYear(state, std::to_string(date.Year), clock);
    EnterMonth(state, std::to_string(date.Month));
    EnterDay(state, std::to_string(date.Day));
    const QString time = QTime(minute / 60, minute % 60).toString("hhmm");
    EnterTime(state, time.toStdString());
    return QString::fromStdString(state.HourCodeText);
}

}  // namespace

class TestSolarTime : public QObject {
    Q_OBJECT
 private slots:
    // The core's numbers are written one way in every locale: a window
    // starts the user's locale, and a German one writes printf's decimals
    // with a comma.
    void numbersIgnoreTheCLocale_data() {
        // The texts are made under a comma locale, which the install script
        // generates on the test machine.
        QVERIFY(std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr);
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("east") << QString::fromStdString(LongitudeText(13.4)) << "13.40\u00b0 E";
        QTest::newRow("west") << QString::fromStdString(LongitudeText(-75.0)) << "75.00\u00b0 W";
        QTest::newRow("signed") << QString::fromStdString(SignedDecimalText(2.5, 2)) << "+2.50";
        QTest::newRow("negative") << QString::fromStdString(SignedDecimalText(-0.25, 2)) << "-0.25";
        QTest::newRow("rounded") << QString::fromStdString(DecimalText(179.996, 2)) << "180.00";
        std::setlocale(LC_NUMERIC, "C");
    }
    void numbersIgnoreTheCLocale() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
    void moments_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("clock");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("offset");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QDate>("solarDate");  // null: outside the range
        QTest::addColumn<QTime>("solarTime");
        // 12:00 - 60 + 4 x 13.40 + 4.037 = 11:57.637
        QTest::newRow("east, winter") << QDate(2026, 12, 17) << QTime(12, 0) << 0 << 60 << 13.40
                                      << QDate(2026, 12, 17) << QTime(11, 57);
        // 09:00 + 240 - 296 - 3.471 = 08:00.529
        QTest::newRow("west, summer time") << QDate(2003, 7, 1) << QTime(9, 0) << 0 << -240 << -74.0
                                           << QDate(2003, 7, 1) << QTime(8, 0);
        // 00:30 - 60 - 14.8 + 9.003 = -00:35.797: 23:24 of the day before
        QTest::newRow("back over midnight") << QDate(2003, 12, 6) << QTime(0, 30) << 0 << 60
                                            << -3.70 << QDate(2003, 12, 5) << QTime(23, 24);
        // 23:50 - 540 + 558.76 + 16.363 = 24:25.123: 00:25 of the next day
        QTest::newRow("on over midnight") << QDate(2010, 11, 3) << QTime(23, 50) << 0 << 540
                                          << 139.69 << QDate(2010, 11, 4) << QTime(0, 25);
        // shift -2.36: 03:02 is still 02:59 by the sun, 03:03 is 03:00
        QTest::newRow("before a boundary") << QDate(2026, 12, 17) << QTime(3, 2) << 0 << 60 << 13.40
                                           << QDate(2026, 12, 17) << QTime(2, 59);
        QTest::newRow("after a boundary") << QDate(2026, 12, 17) << QTime(3, 3) << 0 << 60 << 13.40
                                          << QDate(2026, 12, 17) << QTime(3, 0);
        // 01:59 - 60 + 53.6 - 5.162 = 01:47.438; 03:00 - 120 + 53.6 - 5.162 = 01:48.438
        QTest::newRow("last minute of winter time") << QDate(2003, 3, 30) << QTime(1, 59) << 1 << 0
                                                    << 13.40 << QDate(2003, 3, 30) << QTime(1, 47);
        QTest::newRow("first minute of summer time") << QDate(2003, 3, 30) << QTime(3, 0) << 1 << 0
                                                     << 13.40 << QDate(2003, 3, 30) << QTime(1, 48);
        // leap year: N = 366; 15:00 - 60 - 12.916 = 13:47.084
        QTest::newRow("leap day") << QDate(2004, 2, 29) << QTime(15, 0) << 0 << 60 << 0.0
                                  << QDate(2004, 2, 29) << QTime(13, 47);
        QTest::newRow("after the last day")
            << QDate(2061, 12, 31) << QTime(23, 59) << 0 << 0 << 10.0 << QDate() << QTime();
        QTest::newRow("before the first day")
            << QDate(2002, 1, 1) << QTime(0, 0) << 0 << 0 << -10.0 << QDate() << QTime();
    }
    void moments() {
        QFETCH(QDate, date);
        QFETCH(QTime, clock);
        QFETCH(int, zone);
        QFETCH(int, offset);
        QFETCH(double, longitude);
        QFETCH(QDate, solarDate);
        QFETCH(QTime, solarTime);
        const ZoneRules rules = ZoneOf(static_cast<Zone>(zone), offset);
        const auto solar = SolarOfReading(DateOf(date), MinuteOf(clock), rules, longitude);
        QCOMPARE(solar.has_value(), solarDate.isValid());
        if (!solar) return;
        QCOMPARE(solar->Date, DateOf(solarDate));
        QCOMPARE(solar->Minute, MinuteOf(solarTime));

        // The schedule of the clock date shows, at that clock minute, the
        // codes the window gives for the solar date and time.
        const DaySchedule schedule = ScheduleOf(DateOf(date), rules, Sun(longitude));
        const std::int32_t row = schedule.RowAt(MinuteOf(clock));
        QVERIFY(row >= 0);
        const ScheduleRow& shown = schedule.Rows[static_cast<std::size_t>(row)];
        QCOMPARE(shown.CodeDate, DateOf(solarDate));
        QCOMPARE(QString::fromLatin1(shown.Period.HourCode),
                 HourCodeByTheSteps(DateOf(solarDate), MinuteOf(solarTime)));
    }

    // Readings worked by hand from published values of the equation of time,
    // not from the program's approximation of it: the almanac gives its
    // extremes as +16 min 33 s about 3 November and -14 min 6 s about 11
    // February, and zero about 15 April (Astronomical Almanac, as listed in
    // the article "Equation of time" of the English Wikipedia). Each moment
    // is chosen so that the hand-worked reading lies mid-minute, so an
    // approximation within a third of a minute of the almanac gives the same
    // minute.
    void almanacReadings_data() {
        QTest::addColumn<QDate>("utcDate");
        QTest::addColumn<QTime>("utcTime");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("almanac");  // equation of time, minutes
        QTest::addColumn<QDate>("solarDate");
        QTest::addColumn<QTime>("solarTime");
        // 12:00 + 0 + 16.55 = 12:16.55
        QTest::newRow("November, Greenwich") << QDate(2003, 11, 3) << QTime(12, 0) << 0.0 << 16.55
                                             << QDate(2003, 11, 3) << QTime(12, 16);
        // 12:00 + 4 x 180 + 16.55 = 24:16.55: 00:16 of the next day
        QTest::newRow("November, 180 E") << QDate(2003, 11, 3) << QTime(12, 0) << 180.0 << 16.55
                                         << QDate(2003, 11, 4) << QTime(0, 16);
        // 12:00 + 4 x 13.4 - 14.10 = 12:00 + 53.60 - 14.10 = 12:39.50
        QTest::newRow("February, 13.4 E") << QDate(2003, 2, 11) << QTime(12, 0) << 13.4 << -14.10
                                          << QDate(2003, 2, 11) << QTime(12, 39);
        // 12:00 - 4 x 75.1 - 14.10 = 12:00 - 300.40 - 14.10 = 06:45.50
        QTest::newRow("February, 75.1 W") << QDate(2003, 2, 11) << QTime(12, 0) << -75.1 << -14.10
                                          << QDate(2003, 2, 11) << QTime(6, 45);
        // 05:00 - 4 x 179.85 - 14.10 = 05:00 - 719.40 - 14.10 = -07:13.50,
        // that is 16:46.50 of the day before
        QTest::newRow("February, 179.85 W") << QDate(2003, 2, 11) << QTime(5, 0) << -179.85
                                            << -14.10 << QDate(2003, 2, 10) << QTime(16, 46);
        // 12:00 + 4 x 0.125 + 0 = 12:00.50
        QTest::newRow("April, no equation") << QDate(2003, 4, 15) << QTime(12, 0) << 0.125 << 0.0
                                            << QDate(2003, 4, 15) << QTime(12, 0);
    }
    void almanacReadings() {
        QFETCH(QDate, utcDate);
        QFETCH(QTime, utcTime);
        QFETCH(double, longitude);
        QFETCH(double, almanac);
        QFETCH(QDate, solarDate);
        QFETCH(QTime, solarTime);
        const CalendarDate date = DateOf(utcDate);
        const std::int32_t minute = MinuteOf(utcTime);
        const double equation = EquationOfTime(date.Year, date.Month, date.Day, minute);
        QVERIFY2(std::fabs(equation - almanac) < 1.0 / 3, qPrintable(QString::number(equation)));
        const DayMinute solar = SolarReadingAt(ReadingMinuteOf(date, minute), longitude);
        QCOMPARE(solar.Date, DateOf(solarDate));
        QCOMPARE(solar.Minute, MinuteOf(solarTime));
    }

    // Every minute of a few dates against the schedule's rows: no gap, no
    // overlap, every row holds one solar date and period, neighbours differ.
    void schedulesReadMinuteByMinute_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("offset");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("firstMinute");  // the first minute with a solar date in range
        QTest::addColumn<int>("lastMinute");
        QTest::newRow("east") << QDate(2026, 12, 17) << 0 << 60 << 13.40 << 0 << 1439;
        QTest::newRow("far west") << QDate(2003, 12, 6) << 0 << 60 << -3.70 << 0 << 1439;
        QTest::newRow("daylight saving change")
            << QDate(2003, 3, 30) << 1 << 0 << 13.40 << 0 << 1439;
        QTest::newRow("whole day late") << QDate(2010, 11, 3) << 0 << -720 << 179.9 << 0 << 1439;
        QTest::newRow("first day, west") << QDate(2002, 1, 1) << 0 << 0 << -10.0 << 43 << 1439;
        QTest::newRow("last day, east") << QDate(2061, 12, 31) << 0 << 0 << 10.0 << 0 << 1402;
    }
    void schedulesReadMinuteByMinute() {
        QFETCH(QDate, date);
        QFETCH(int, zone);
        QFETCH(int, offset);
        QFETCH(double, longitude);
        QFETCH(int, firstMinute);
        QFETCH(int, lastMinute);
        const ZoneRules rules = ZoneOf(static_cast<Zone>(zone), offset);
        const DaySchedule schedule = ScheduleOf(DateOf(date), rules, Sun(longitude));
        QVERIFY(!schedule.Rows.empty());
        QCOMPARE(schedule.Rows.front().Interval.First, firstMinute);
        QCOMPARE(schedule.Rows.back().Interval.Last, lastMinute);
        // The rows follow each other in real time, and every real minute of
        // a row carries the row's solar date and period.
        for (std::size_t r = 0; r < schedule.Rows.size(); ++r) {
            const ScheduleRow& row = schedule.Rows[r];
            if (r > 0) QCOMPARE(row.Start, schedule.Rows[r - 1].End);
            for (UtcMinute instant = row.Start; instant < row.End; ++instant) {
                const DayMinute solar = SolarReadingAt(instant, longitude);
                if (!(solar.Date == row.CodeDate) ||
                    DoubleHourOf(solar.Minute) != row.Period.DoubleHour ||
                    !(ClockReadingAt(instant, rules).Date == DateOf(date))) {
                    QFAIL(qPrintable(QString("minute %1 is not in row %2").arg(instant).arg(r)));
                }
            }
            if (r > 0) {
                // Neighbours of one period are split only where the offset
                // changes.
                const ScheduleRow& before = schedule.Rows[r - 1];
                QVERIFY(before.Offset != row.Offset ||
                        !(before.CodeDate == row.CodeDate &&
                          before.Period.DoubleHour == row.Period.DoubleHour));
            }
        }
    }

    // By the sun, the search reads the same rows as the solar schedules: over
    // a stretch of days every row of every date is found once, for its point,
    // including rows that carry the codes of the day before or after.
    void solarSearchFindsEverySolarRow_data() {
        QTest::addColumn<double>("longitude");
        QTest::addColumn<int>("offset");
        QTest::newRow("east") << 13.40 << 60;
        QTest::newRow("far west of its zone") << -30.0 << 60;
        QTest::newRow("far east of its zone") << 150.0 << 0;
        QTest::newRow("date line east") << 180.0 << -600;
        QTest::newRow("date line west") << -180.0 << 765;
    }
    void solarSearchFindsEverySolarRow() {
        QFETCH(double, longitude);
        QFETCH(int, offset);
        const ZoneRules rules = ZoneOf(Zone::Fixed, offset);
        const CalendarDate first{2026, 12, 1};
        constexpr int Days = 12;
        std::vector<std::vector<ScheduleRow>> expected;
        std::size_t rows = 0;
        for (int d = 0; d < Days; ++d) {
            expected.push_back(ScheduleOf(*AddDays(first, d), rules, Sun(longitude)).Rows);
            rows += expected.back().size();
        }
        std::size_t found = 0;
        for (std::int32_t point = 0; point < 60; ++point) {
            const SearchResult result =
                FindActivePeriods(point, first, Days, rules, Sun(longitude));
            QCOMPARE(result.LastDay, *AddDays(first, Days - 1));
            std::vector<ScheduleRow> wanted;
            for (const auto& day : expected) {
                for (const ScheduleRow& row : day) {
                    if (row.Period.Point == point) wanted.push_back(row);
                }
            }
            QCOMPARE(result.Found.size(), wanted.size());
            for (std::size_t i = 0; i < wanted.size(); ++i) {
                QCOMPARE(result.Found[i].Interval, wanted[i].Interval);
                QCOMPARE(result.Found[i].CodeDate, wanted[i].CodeDate);
                QCOMPARE(result.Found[i].Period.HourCode, wanted[i].Period.HourCode);
            }
            found += wanted.size();
        }
        QCOMPARE(found, rows);
    }

    // With no longitude and a zone on UTC, the sun's clock differs from the
    // clock by the equation of time alone: at most about a quarter of an hour.
    void equationOfTimeStaysSmall() {
        for (std::int32_t serial = 0; serial < 366 * 4; ++serial) {
            const CalendarDate date = *DateOfSerial(serial);
            const double minutes = EquationOfTime(date.Year, date.Month, date.Day, 720.0);
            QVERIFY2(minutes > -15.0 && minutes < 17.0, qPrintable(QString::number(minutes)));
        }
    }
};

QTEST_GUILESS_MAIN(TestSolarTime)
#include "tst_solartime.moc"
