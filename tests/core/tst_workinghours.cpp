// Working hours: the text form as a table of what it accepts and refuses,
// and the part of each opening inside the hours against a brute-force scan
// of every real minute, judged by the C library's localtime_r with TZ set
// (which shares no code with Kelvaro's zone data). The scan keeps a minute
// when its reading lies in the hours of its weekday and no earlier minute
// read the same; runs of kept minutes within one opening and one local date
// are the parts.
#include <QtTest>

#include "CalendarDate.h"
#include "PointSearch.h"
#include "SystemTimeZone.h"
#include "WorkingHours.h"
#include "WorkingHoursText.h"

#include <cstdlib>
#include <ctime>

using namespace kelvaro;

// Checks two things: that working-hours text reads into a week and is written back in one settled
// form, and that openings are cut to those hours correctly. For the second, the openings of 60
// points go both to WithinHours and to Scanned, and the two lists must match in order and content.
// Since both start from the same openings, only the cutting is judged here, not the search. The
// scan reads the process-wide TZ, so that must be set before it runs. Declaring the metatype lets
// HoursProblem be a column of a test table.
Q_DECLARE_METATYPE(kelvaro::HoursProblem)

namespace {

struct Local {
    CalendarDate Date;
    int Weekday = 0;  // 1 Monday .. 7 Sunday
    int Minute = 0;
    friend bool operator==(const Local&, const Local&) = default;
};

// Reads the clock under the TZ in force at the call. The C library counts years from 1900, months
// from 0 and Sunday as 0, so tm_year 110, tm_mon 9 and tm_wday 0 become 2010, 10 and 7.
Local LocalOf(UtcMinute minute) {
    const std::time_t seconds = static_cast<std::time_t>(minute) * 60;
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday},
            tm.tm_wday == 0 ? 7 : tm.tm_wday,
            tm.tm_hour * 60 + tm.tm_min};
}

// Start and End are real minutes with End exclusive, while First and Last are clock readings with
// Last inclusive. Across a clock switch the two lengths differ, so both are compared. WholeStart
// ties the part to the opening it was cut from.
struct Part {
    UtcMinute Start;
    UtcMinute End;
    UtcMinute WholeStart;
    CalendarDate Date;
    int First;
    int Last;
    friend bool operator==(const Part&, const Part&) = default;
};

// The end of a range is exclusive: 09:00-12:30 keeps minutes 540 to 749, and an end of 24:00 keeps
// 23:59. Weekdays 1 to 7 index the week's days from 0.
bool InHours(const WorkingWeek& week, const Local& local) {
    for (const ClockRange& range : week.Days[static_cast<std::size_t>(local.Weekday - 1)]) {
        if (local.Minute >= range.First && local.Minute < range.End) return true;
    }
    return false;
}

// A reading counts in its first pass: no minute of the last three hours read
// the same.
bool FirstPass(UtcMinute minute, const Local& local) {
    // When Berlin goes back on 2010-10-31, 01:15 UTC reads 02:15, as 00:15 UTC did 60 minutes
    // before, so the later one is refused. The date is part of the comparison.
    for (UtcMinute earlier = minute - 1; earlier >= minute - 180; --earlier) {
        if (LocalOf(earlier) == local) return false;
    }
    return true;
}

std::vector<Part> Scanned(const std::vector<ScheduleRow>& openings, const WorkingWeek& week,
                          int leastMinutes) {
    std::vector<Part> parts;
    for (const ScheduleRow& row : openings) {
        std::optional<Part> run;
        const auto close = [&] {
            // The least length is measured in real minutes, not in clock readings. A run that is
            // too short is dropped whole.
            if (run && run->End - run->Start >= leastMinutes) parts.push_back(*run);
            run.reset();
        };
        for (UtcMinute minute = row.Start; minute < row.End; ++minute) {
            const Local local = LocalOf(minute);
            const bool kept = InHours(week, local) && FirstPass(minute, local);
            // This must come before a run is opened or extended: at midnight both neighbouring
            // minutes may be kept, yet the new date has to begin a part of its own.
            if (run && (!kept || local.Date != run->Date)) close();
            if (!kept) continue;
            if (!run) run = Part{minute, minute, row.Start, local.Date, local.Minute, 0};
            run->End = minute + 1;
            run->Last = local.Minute;
        }
        close();
    }
    return parts;
}

}  // namespace

class TestWorkingHours : public QObject {
    Q_OBJECT
 private slots:
    void readText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<HoursProblem>("problem");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("readBack");
        const auto ok = [](const char* name, const char* text, const char* back) {
            QTest::newRow(name) << text << HoursProblem::None << "" << back;
        };
        const auto bad = [](const char* name, const char* text, HoursProblem problem,
                            const char* part) {
            QTest::newRow(name) << text << problem << part << "";
        };
        ok("practice week", "mon-fri 09:00-12:30,14:00-18:00; sat 09:00-12:00",
           "mon-fri 09:00-12:30,14:00-18:00; sat 09:00-12:00");
        ok("blanks, case, one-digit hour, list of days", "  Mon,WED 9:00 - 12:00 ;",
           "mon 09:00-12:00; wed 09:00-12:00");
        // Days may wrap past Sunday: sat-mon means Saturday, Sunday and Monday. The text written
        // back runs from Monday, so the group comes out in two pieces.
        ok("over the end of the week, to midnight", "sat-mon 22:00-24:00",
           "mon 22:00-24:00; sat-sun 22:00-24:00");
        // An end equal to the next start is no overlap. The ranges are sorted but stay two, not
        // merged into 08:00-13:00.
        ok("ranges that touch, given apart", "tue 12:00-13:00; tue 08:00-12:00",
           "tue 08:00-12:00,12:00-13:00");
        bad("empty", "", HoursProblem::Empty, "");
        bad("only separators", " ; ", HoursProblem::Empty, " ; ");
        bad("unknown day", "mox-fri 09:00-12:00", HoursProblem::UnknownDay, "mox-fri");
        bad("days without ranges", "mon", HoursProblem::NoRanges, "mon");
        bad("hours without minutes", "mon 9-12", HoursProblem::BadRange, "9-12");
        bad("minute 60", "mon 09:60-12:00", HoursProblem::BadRange, "09:60-12:00");
        bad("past midnight", "mon 09:00-24:01", HoursProblem::BadRange, "09:00-24:01");
        bad("starts at 24:00", "mon 24:00-24:00", HoursProblem::BadRange, "24:00-24:00");
        bad("no dash", "mon 09:00", HoursProblem::BadRange, "09:00");
        bad("ends before it starts", "mon 18:00-14:00", HoursProblem::EndsBeforeStart,
            "18:00-14:00");
        bad("empty range", "mon 09:00-09:00", HoursProblem::EndsBeforeStart, "09:00-09:00");
        bad("overlap in a group", "fri 09:00-12:30,12:00-18:00", HoursProblem::Overlaps,
            "09:00-12:30, 12:00-18:00");
        // The clash is on Wednesday alone, between ranges of different groups, and the reported
        // part joins the two with a comma and a blank.
        bad("overlap across groups", "mon-fri 09:00-12:00; wed 11:00-13:00", HoursProblem::Overlaps,
            "09:00-12:00, 11:00-13:00");
    }

    void readText() {
        QFETCH(QString, text);
        QFETCH(HoursProblem, problem);
        QFETCH(QString, part);
        QFETCH(QString, readBack);
        const std::string typed = text.toStdString();
        const HoursReading reading = ReadWorkingHours(typed);
        QCOMPARE(reading.Problem, problem);
        QCOMPARE(reading.Week.has_value(), problem == HoursProblem::None);
        if (reading.Week) {
            const std::string back = WorkingHoursText(*reading.Week);
            QCOMPARE(QString::fromStdString(back), readBack);
            // The written form must read as the same week, so text and week can be turned into
            // each other without loss.
            QCOMPARE(ReadWorkingHours(back).Week, reading.Week);
        } else {
            QCOMPARE(QString::fromStdString(reading.Part), part);
        }
    }

    void clippedParts_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("solar");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<int>("least");
        const char* week = "mon-fri 09:00-12:30,14:00-18:00; sat 09:00-12:00";
        QTest::newRow("practice week, UTC")
            << QByteArray("UTC") << QDate(2026, 12, 14) << 14 << false << 0.0 << week << 0;
        QTest::newRow("at least 20 minutes, sun, Berlin")
            << QByteArray("Europe/Berlin") << QDate(2026, 6, 1) << 14 << true << 13.4 << week << 20;
        // On 2010-03-28 the reading jumps from 01:59 to 03:00, so the pause from 02:30 to 02:45
        // never occurs. Within one opening, a part runs straight over the switch.
        QTest::newRow("Berlin forward, around the switch")
            << QByteArray("Europe/Berlin") << QDate(2010, 3, 27) << 3 << false << 0.0
            << "sat 22:00-24:00; sun 00:00-02:30,02:45-04:00" << 0;
        // The second pass of 02:00 to 02:59 is dropped, so 02:50-03:10 gives 02:50 to 02:59 and,
        // an hour of real time later, 03:00 to 03:09: two parts from one range.
        QTest::newRow("Berlin back, the repeated hour")
            << QByteArray("Europe/Berlin") << QDate(2010, 10, 30) << 3 << false << 0.0
            << "sat 23:00-24:00; sun 00:00-01:00,02:15-02:45,02:50-03:10" << 0;
        QTest::newRow("Berlin back, by the sun")
            << QByteArray("Europe/Berlin") << QDate(2010, 10, 30) << 3 << true << 13.4
            << "sat 22:00-24:00; sun 00:00-24:00" << 15;
        QTest::newRow("Lord Howe back half an hour")
            << QByteArray("Australia/Lord_Howe") << QDate(2010, 4, 3) << 3 << false << 0.0
            << "sun 01:00-01:45,01:50-03:00" << 0;
        QTest::newRow("Lord Howe forward, by the sun")
            << QByteArray("Australia/Lord_Howe") << QDate(2010, 10, 2) << 3 << true << 159.1
            << "sat 23:00-24:00; sun 00:00-03:00,09:00-18:00" << 0;
        QTest::newRow("whole days, over midnight")
            << QByteArray("America/New_York") << QDate(2030, 11, 2) << 3 << false << 0.0
            << "sat-sun 00:00-24:00" << 0;
    }

    void clippedParts() {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, from);
        QFETCH(int, days);
        QFETCH(bool, solar);
        QFETCH(double, longitude);
        QFETCH(QString, hours);
        QFETCH(int, least);
        const ZoneChoice choice = ZoneNamed(zone.toStdString());
        QVERIFY2(choice.Zone.has_value(), choice.Error.c_str());
        const HoursReading reading = ReadWorkingHours(hours.toStdString());
        QVERIFY(reading.Week.has_value());
        qputenv("TZ", zone);
        // localtime_r need not look at a changed TZ by itself; without this call the scan could
        // judge by the previous row's zone.
        tzset();
        const TimeBasis basis{solar, longitude};
        const CalendarDate first{from.year(), from.month(), from.day()};
        int partsSeen = 0;
        for (std::int32_t point = 0; point < 60; ++point) {
            const SearchResult result = FindActivePeriods(point, first, days, *choice.Zone, basis);
            const std::vector<WorkingOpening> parts =
                WithinHours(result.Found, *reading.Week, *choice.Zone, basis, least);
            std::vector<Part> got;
            for (const WorkingOpening& opening : parts) {
                QVERIFY(opening.Part.Start >= opening.Whole.Start);
                QVERIFY(opening.Part.End <= opening.Whole.End);
                QCOMPARE(opening.Part.Period.Point, point);
                got.push_back({opening.Part.Start, opening.Part.End, opening.Whole.Start,
                               opening.Part.Interval.Date, opening.Part.Interval.First,
                               opening.Part.Interval.Last});
            }
            // The scan is given no time basis: the sun may move the openings, but the hours, and
            // the readings stored in each part, are those of the clock.
            const std::vector<Part> expected = Scanned(result.Found, *reading.Week, least);
            // Whole lists are compared, while the message gives only their sizes, so it can show
            // two equal counts when a boundary differs.
            if (got != expected) {
                QFAIL(qPrintable(QStringLiteral("point %1: %2 parts, %3 expected")
                                     .arg(point)
                                     .arg(got.size())
                                     .arg(expected.size())));
            }
            partsSeen += static_cast<int>(got.size());
        }
        // Two empty lists are equal, so without this a row whose hours miss every opening would
        // pass without testing anything.
        QVERIFY(partsSeen > 0);
        qunsetenv("TZ");
        tzset();
    }
};

QTEST_APPLESS_MAIN(TestWorkingHours)
#include "tst_workinghours.moc"
