// The days of the timeline against the C library: for zones whose clocks
// switch, also across midnight, the rows of consecutive days cover every
// real minute exactly once, and each minute's row names the date, minute and
// offset that localtime_r gives with TZ set to the zone. A small table then
// fixes the rows and the switch lines of the awkward days.
#include <QtTest>

#include "DaySchedule.h"
#include "MomentQuery.h"
#include "SystemTimeZone.h"

#include <cstdlib>
#include <ctime>

using namespace kelvaro;

namespace {

// Stops the whole run through qFatal when the name yields no zone, so no caller has to deal with
// missing rules.
ZoneRules ZoneFor(const QString& name) {
    const ZoneChoice choice = ZoneNamed(name.toStdString());
    if (!choice.Zone) qFatal("zone %s: %s", qPrintable(name), choice.Error.c_str());
    return *choice.Zone;
}

// The clock reading and offset of an instant as the C library has them.
struct LibcReading {
    // Date and minute of the day, 0 to 1439.
    DayMinute Clock;
    // Minutes east of UTC, so -150 stands for -02:30.
    std::int32_t Offset = 0;
};

// Takes minutes since the epoch. localtime_r follows the zone last set for the process, so a call
// means something only while a TzScope for that zone is alive.
LibcReading LibcReadingAt(UtcMinute instant) {
    const std::time_t seconds = static_cast<std::time_t>(instant * 60);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections. tm_gmtoff is in
    // seconds: -9000 becomes -150.
    return {{{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday},
             fields.tm_hour * 60 + fields.tm_min},
            static_cast<std::int32_t>(fields.tm_gmtoff / 60)};
}

// Switches the C library's zone for the lifetime of the object and puts the former one back on
// destruction. TZ belongs to the whole process, so without the restore the zone would leak into
// later test rows.
class TzScope {
 public:
    explicit TzScope(const QString& name) {
        // The text is copied before setenv runs, because the pointer from getenv may no longer be
        // valid after the variable changes.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", name.toUtf8().constData(), 1);
        // localtime_r need not look at TZ again by itself; tzset makes the new value take effect.
        tzset();
    }
    ~TzScope() {
        // An unset TZ means the system's default zone while an empty one means UTC, so the two
        // cases are kept apart and an unset variable is removed again.
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore TZ a second time, possibly while the other object still needs its zone.
    TzScope(const TzScope&) = delete;
    TzScope& operator=(const TzScope&) = delete;

 private:
    std::optional<std::string> saved_;
};

// The text must end in Z, otherwise Qt reads it as local time. For example, 2010-11-07T02:30:00Z
// gives minute 21484950.
UtcMinute MinuteOfUtc(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODate).toSecsSinceEpoch() / 60;
}

// Joining the parts lets one QCOMPARE check their number, order and wording together; no parts
// give an empty string.
QString Joined(const std::vector<std::string>& parts) {
    QStringList list;
    for (const std::string& part : parts) list << QString::fromStdString(part);
    return list.join(QStringLiteral(", "));
}

}  // namespace

// Qt Test calls each function ending in _data first and then runs the function of the same name
// once for every row it added.
class TestDayTimeline : public QObject {
    Q_OBJECT
 private slots:
    void everyMinuteOnce_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("switchDate");
        QTest::addColumn<double>("longitude");
        const struct {
            const char* zone;
            QDate date;
            // Degrees, east positive. It is used only by the "sun" rows.
            double longitude;
        } switches[] = {
            {"America/St_Johns", {2010, 3, 14}, -52.7167},
            {"America/St_Johns", {2010, 11, 7}, -52.7167},
            {"Antarctica/Casey", {2009, 10, 18}, 110.5},
            {"Antarctica/Casey", {2010, 3, 5}, 110.5},
            {"America/Moncton", {2006, 4, 2}, -64.8},
            {"America/Moncton", {2006, 10, 29}, -64.8},
            {"Europe/Berlin", {2010, 3, 28}, 13.4},
            {"Europe/Berlin", {2010, 10, 31}, 13.4},
            {"Australia/Lord_Howe", {2010, 4, 4}, 159.0833},
            {"Australia/Lord_Howe", {2010, 10, 3}, 159.0833},
            {"Pacific/Chatham", {2010, 4, 4}, -176.55},
            {"Pacific/Chatham", {2010, 9, 26}, -176.55},
            {"America/Havana", {2010, 3, 14}, -82.3667},
            {"America/Havana", {2010, 10, 31}, -82.3667},
        };
        for (const auto& row : switches) {
            const QString name =
                QStringLiteral("%1 %2").arg(row.zone, row.date.toString(Qt::ISODate));
            // Each switch is tested twice, under the clock and under the sun's time. NaN in the
            // longitude column marks the clock case, since every real number there could be a
            // longitude.
            QTest::newRow(qPrintable(name + " clock")) << row.zone << row.date << qQNaN();
            QTest::newRow(qPrintable(name + " sun")) << row.zone << row.date << row.longitude;
        }
    }

    // Every minute of a week around a switch lies in exactly one row of one
    // day, that day is the minute's clock date, and the row reads the clock
    // as the C library does; the days read one at a time agree with the
    // week read at once.
    void everyMinuteOnce() {
        QFETCH(QString, zone);
        QFETCH(QDate, switchDate);
        QFETCH(double, longitude);
        const ZoneRules rules = ZoneFor(zone);
        // NaN compares unequal even to itself, so it has to be found with qIsNaN.
        const TimeBasis basis = qIsNaN(longitude) ? TimeBasis{} : TimeBasis{true, longitude};
        // Three days before the switch and seven in all put the switch in the middle: for
        // 2010-03-28 the week runs from 03-25 to 03-31.
        const QDate firstDay = switchDate.addDays(-3);
        const CalendarDate first{firstDay.year(), firstDay.month(), firstDay.day()};
        constexpr int Days = 7;

        std::vector<ScheduleRow> rows;
        for (int n = 0; n < Days; ++n) {
            const CalendarDate date = *AddDays(first, n);
            const DaySchedule day = ScheduleOf(date, rules, basis);
            for (const ScheduleRow& row : day.Rows) {
                // The later checks would let an empty row through: it leaves no gap, and the loop
                // over its minutes never runs.
                QVERIFY2(row.Start < row.End, "a row of no length");
                QCOMPARE(row.ClockFirst.Date, date);
                QCOMPARE(row.Interval.Date, date);
                rows.push_back(row);
            }
        }
        // The two ways of reading are compared by their total number of rows.
        const std::vector<DaySchedule> week = WeekOf(first, rules, basis, Days);
        std::size_t weekRows = 0;
        for (const DaySchedule& day : week) weekRows += day.Rows.size();
        QCOMPARE(weekRows, rows.size());

        // Day order is not time order when clocks go back across midnight. In St_Johns the 7th's
        // single minute of 00:00 NDT comes before the second 23:01-23:59 of the 6th, so the days
        // interleave.
        std::sort(rows.begin(), rows.end(),
                  [](const ScheduleRow& a, const ScheduleRow& b) { return a.Start < b.Start; });
        const UtcMinute start = FirstInstantOf(first, rules);
        // LastInstantOf names a minute that still belongs to the day, while a row's End is the
        // first minute after it, hence the added 1.
        const UtcMinute stop = LastInstantOf(*AddDays(first, Days - 1), rules) + 1;
        QCOMPARE(rows.front().Start, start);
        QCOMPARE(rows.back().End, stop);

        // Lives until the function returns, which includes the early return of a failed check.
        const TzScope tz(zone);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ScheduleRow& row = rows[i];
            // Equality excludes a gap as well as an overlap. Together with the two outer ends this
            // proves that each minute of the week is covered once.
            if (i > 0) QCOMPARE(row.Start, rows[i - 1].End);
            for (UtcMinute minute = row.Start; minute < row.End; ++minute) {
                const LibcReading libc = LibcReadingAt(minute);
                // Counts on from the row's first reading by the real minutes elapsed. A clock
                // switch hidden inside a row would therefore show up as a difference from the C
                // library.
                const DayMinute shown =
                    DayMinuteOfReading(ReadingMinuteOf(row.ClockFirst.Date, row.ClockFirst.Minute) +
                                       (minute - row.Start));
                // The offset is needed too, because a repeated reading looks the same in both
                // passes: 23:30 occurs at -150 and again at -210.
                if (shown != libc.Clock || row.Offset != libc.Offset) {
                    QFAIL(qPrintable(QStringLiteral("minute %1: row %2 %3 (%4), libc %5 %6 (%7)")
                                         .arg(minute)
                                         .arg(QString::fromStdString(DateString(shown.Date)))
                                         .arg(shown.Minute)
                                         .arg(row.Offset)
                                         .arg(QString::fromStdString(DateString(libc.Clock.Date)))
                                         .arg(libc.Clock.Minute)
                                         .arg(libc.Offset)));
                }
            }
            // End itself is outside the row, so its last reading is taken one minute earlier.
            QCOMPARE(row.ClockLast, ClockReadingAt(row.End - 1, rules));
        }
    }

    void switchDays_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QString>("rows");
        // At 00:01 on the 7th the clocks return to 23:01 on the 6th. 23:00 occurs once and so gets
        // a row of its own, and the switch line carries a date because the switch falls on the
        // next day.
        QTest::newRow("St_Johns, the evening repeated")
            << "America/St_Johns" << QDate(2010, 11, 6)
            << "clocks go back at 00:01 on 2010-11-07: 23:01-23:59 occurs twice"
            << "00:00-00:59, 01:00-02:59, 03:00-04:59, 05:00-06:59, 07:00-08:59, 09:00-10:59, "
               "11:00-12:59, 13:00-14:59, 15:00-16:59, 17:00-18:59, 19:00-20:59, 21:00-22:59, "
               "23:00-23:00, 23:01-23:59 (-02:30), 23:01-23:59 (-03:30)";
        // The two rows of 00:00 are one minute long each and lie an hour apart in real time, with
        // the repeated evening of the 6th between them.
        QTest::newRow("St_Johns, the switch")
            << "America/St_Johns" << QDate(2010, 11, 7)
            << "clocks go back at 00:01: 00:00-00:00 occurs twice"
            << "00:00-00:00 (-02:30), 00:00-00:00 (-03:30), 00:01-00:59, 01:00-02:59, "
               "03:00-04:59, 05:00-06:59, 07:00-08:59, 09:00-10:59, 11:00-12:59, 13:00-14:59, "
               "15:00-16:59, 17:00-18:59, 19:00-20:59, 21:00-22:59, 23:00-23:59";
        // 00:00 is followed directly by 01:01, which leaves a first row of one minute and a second
        // one that starts late.
        QTest::newRow("St_Johns forward")
            << "America/St_Johns" << QDate(2010, 3, 14)
            << "clocks go forward at 00:01: 00:01-01:00 does not occur"
            << "00:00-00:00, 01:01-02:59, 03:00-04:59, 05:00-06:59, 07:00-08:59, 09:00-10:59, "
               "11:00-12:59, 13:00-14:59, 15:00-16:59, 17:00-18:59, 19:00-20:59, 21:00-22:59, "
               "23:00-23:59";
        // The clocks go back three hours, from +11:00 to +08:00, so 02:00 becomes 23:00 of the day
        // before.
        QTest::newRow("Casey, the evening repeated")
            << "Antarctica/Casey" << QDate(2010, 3, 4)
            << "clocks go back at 02:00 on 2010-03-05: 23:00-23:59 occurs twice"
            << "00:00-00:59, 01:00-02:59, 03:00-04:59, 05:00-06:59, 07:00-08:59, 09:00-10:59, "
               "11:00-12:59, 13:00-14:59, 15:00-16:59, 17:00-18:59, 19:00-20:59, 21:00-22:59, "
               "23:00-23:59 (+11:00), 23:00-23:59 (+08:00)";
        // Rows stand in real time, so 00:00 at +08:00 follows 01:59 at +11:00; the hour between
        // them belongs to the 4th.
        QTest::newRow("Casey, the switch")
            << "Antarctica/Casey" << QDate(2010, 3, 5)
            << "clocks go back at 02:00: 00:00-01:59 occurs twice"
            << "00:00-00:59 (+11:00), 01:00-01:59 (+11:00), 00:00-00:59 (+08:00), "
               "01:00-01:59 (+08:00), 02:00-02:59, 03:00-04:59, 05:00-06:59, 07:00-08:59, "
               "09:00-10:59, 11:00-12:59, 13:00-14:59, 15:00-16:59, 17:00-18:59, 19:00-20:59, "
               "21:00-22:59, 23:00-23:59";
        QTest::newRow("Berlin forward")
            << "Europe/Berlin" << QDate(2010, 3, 28)
            << "clocks go forward at 02:00: 02:00-02:59 does not occur"
            << "00:00-00:59, 01:00-01:59, 03:00-04:59, 05:00-06:59, 07:00-08:59, 09:00-10:59, "
               "11:00-12:59, 13:00-14:59, 15:00-16:59, 17:00-18:59, 19:00-20:59, 21:00-22:59, "
               "23:00-23:59";
        // The clocks return exactly to midnight, so nothing of the 30th repeats.
        QTest::newRow("Havana back")
            << "America/Havana" << QDate(2010, 10, 31)
            << "clocks go back at 01:00: 00:00-00:59 occurs twice"
            << "00:00-00:59 (-04:00), 00:00-00:59 (-05:00), 01:00-02:59, 03:00-04:59, "
               "05:00-06:59, 07:00-08:59, 09:00-10:59, 11:00-12:59, 13:00-14:59, 15:00-16:59, "
               "17:00-18:59, 19:00-20:59, 21:00-22:59, 23:00-23:59";
    }

    // The rows in real time and the switch lines of a day, worked out by
    // hand from the zone's changes.
    void switchDays() {
        QFETCH(QString, zone);
        QFETCH(QDate, date);
        QFETCH(QString, switches);
        QFETCH(QString, rows);
        const DaySchedule day =
            ScheduleOf({date.year(), date.month(), date.day()}, ZoneFor(zone), TimeBasis{});
        std::vector<std::string> lines;
        for (const ClockSwitch& change : day.Switches) lines.push_back(SwitchText(change));
        QCOMPARE(Joined(lines), switches);
        std::vector<std::string> readings;
        for (const ScheduleRow& row : day.Rows) readings.push_back(RowReadingsText(row));
        // The rows are not sorted here, so the order in which ScheduleOf returns them is checked
        // as well.
        QCOMPARE(Joined(readings), rows);
    }

    void momentsAcrossMidnight_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("utc");
        // 0 for a reading that occurs once, otherwise 1 or 2 for its first or second occurrence.
        QTest::addColumn<int>("pass");
        QTest::addColumn<QString>("start");  // the period, in UTC
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<QString>("next");  // the change, in UTC
        QTest::addColumn<QDate>("nextCodeDate");
        // The values fit a count in steps of two hours with 0 at 03:00: 15:00 gives (15 - 3) / 2 =
        // 6 and 23:00 gives 10.
        QTest::addColumn<int>("nextDoubleHour");
        // 23:56 NDT: the Zi period of the 6th runs from 23:00 NDT, cut where
        // 23:01 starts to repeat, until 00:00 NDT of the 7th.
        QTest::newRow("St_Johns, first pass")
            << "America/St_Johns"
            << "2010-11-07T02:26:00Z" << 1 << "2010-11-07T01:30:00Z"
            << "2010-11-07T02:30:00Z" << 2 << "2010-11-07T02:30:00Z" << QDate(2010, 11, 7) << 10;
        // 23:56 NST: the 6th's Zi period again, after the minute of 00:00
        // NDT, until 00:00 NST.
        QTest::newRow("St_Johns, second pass")
            << "America/St_Johns"
            << "2010-11-07T03:26:00Z" << 2 << "2010-11-07T02:31:00Z"
            << "2010-11-07T03:30:00Z" << 1 << "2010-11-07T03:30:00Z" << QDate(2010, 11, 7) << 10;
        // 01:55 +11 on the 5th: the clocks go back to 23:00 +08 of the 4th,
        // whose Zi period comes next.
        QTest::newRow("Casey, before the switch")
            << "Antarctica/Casey"
            << "2010-03-04T14:55:00Z" << 1 << "2010-03-04T14:00:00Z"
            << "2010-03-04T15:00:00Z" << 1 << "2010-03-04T15:00:00Z" << QDate(2010, 3, 4) << 10;
        // 23:56 at -03:00 on the 28th. The period began at 23:00 and ends at midnight, where the
        // same double hour goes on under the date of the 29th.
        QTest::newRow("Moncton, first pass")
            << "America/Moncton"
            << "2006-10-29T02:56:00Z" << 1 << "2006-10-29T02:00:00Z"
            << "2006-10-29T03:00:00Z" << 2 << "2006-10-29T03:00:00Z" << QDate(2006, 10, 29) << 10;
        // The control case at 14:00 +02:00: the period is the full 13:00 to 15:00 in one piece,
        // and the next starts at 15:00 on the same date.
        QTest::newRow("Berlin, ordinary")
            << "Europe/Berlin"
            << "2010-06-01T12:00:00Z" << 0 << "2010-06-01T11:00:00Z"
            << "2010-06-01T13:00:00Z" << 1 << "2010-06-01T13:00:00Z" << QDate(2010, 6, 1) << 6;
    }

    // The moment query's period, pass and next change where the clocks go
    // back across midnight, worked out from the zone's changes.
    void momentsAcrossMidnight() {
        QFETCH(QString, zone);
        QFETCH(QString, utc);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, next);
        QFETCH(QDate, nextCodeDate);
        const std::optional<MomentAnswer> answer =
            MomentAt(MinuteOfUtc(utc), ZoneFor(zone), TimeBasis{});
        QVERIFY(answer);
        // QTEST fetches the expected value by column name, which is why pass, pieces and
        // nextDoubleHour are not fetched above.
        QTEST(answer->Pass, "pass");
        QCOMPARE(answer->Period.Start, MinuteOfUtc(start));
        QCOMPARE(answer->Period.End, MinuteOfUtc(end));
        // QTEST needs the type of the column, so the size is cast to int.
        QTEST(static_cast<int>(answer->Period.Pieces.size()), "pieces");
        // Next may be empty and must be checked before the lines below read through it.
        QVERIFY(answer->Next);
        QCOMPARE(answer->Next->Start, MinuteOfUtc(next));
        // The parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(answer->Next->CodeDate,
                 (CalendarDate{nextCodeDate.year(), nextCodeDate.month(), nextCodeDate.day()}));
        QTEST(answer->Next->Period.DoubleHour, "nextDoubleHour");
    }
};

// Runs without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TestDayTimeline)
#include "tst_daytimeline.moc"
