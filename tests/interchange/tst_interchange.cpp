// Exports read back: the iCalendar file parsed with libical (events, their
// times in the zone across a daylight saving change, stable UIDs, folded
// lines), the CSV table, and the system zone's name and offsets under TZ.
#include <QtTest>

#include <libical/ical.h>
#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <set>

#include "CsvTable.h"
#include "DaySchedule.h"
#include "ExportRows.h"
#include "IcsCalendar.h"
#include "PointLabels.h"
#include "PointSearch.h"
#include "SystemTimeZone.h"

using namespace kelvaro;

namespace {

CalendarDate DateOf(const QDate& date) { return {date.year(), date.month(), date.day()}; }

// The rows of a view: "day", "week" or "find F3" over 30 days.
std::vector<ScheduleRow> RowsOf(const QString& view, const QDate& first) {
    if (view == "day") return RowsOfDays({ScheduleOf(DateOf(first))});
    if (view == "week") return RowsOfDays(WeekOf(DateOf(first)));
    return RowsOfSearch(FindActivePeriods(*PointOfLabel("F3"), DateOf(first), 30));
}

struct Parsed {
    QString Uid;
    qint64 Start = 0;  // seconds since 1970, UTC
    qint64 End = 0;
    QString Summary;
    QString Description;
};

qint64 SecondsOf(icaltimetype time) {
    return static_cast<qint64>(icaltime_as_timet_with_zone(time, time.zone));
}

// Every VEVENT of a calendar, parsed by libical with the file's own VTIMEZONE.
std::vector<Parsed> ParseEvents(const std::string& text) {
    std::vector<Parsed> events;
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    if (calendar == nullptr) return events;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        events.push_back({QString::fromUtf8(icalcomponent_get_uid(event)),
                          SecondsOf(icalcomponent_get_dtstart(event)),
                          SecondsOf(icalcomponent_get_dtend(event)),
                          QString::fromUtf8(icalcomponent_get_summary(event)),
                          QString::fromUtf8(icalcomponent_get_description(event))});
    }
    icalcomponent_free(calendar);
    return events;
}

qint64 ZoneSeconds(const CalendarDate& date, std::int32_t minute, const QByteArray& zone) {
    const QDateTime local(QDate(date.Year, date.Month, date.Day).addDays(minute / 1440),
                          QTime((minute % 1440) / 60, minute % 60), QTimeZone(zone));
    return local.toSecsSinceEpoch();
}

void SetTimeZone(const QByteArray& zone) {
    qputenv("TZ", zone);
    tzset();
}

}  // namespace

class TestInterchange : public QObject {
    Q_OBJECT
 private slots:
    void cleanup() {
        qunsetenv("TZ");
        tzset();
    }

    // Each row an event whose start and end, read back in the zone, are the
    // row's clock interval on its date, also where summer time begins or ends.
    void calendarReadsBack_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("events");
        QTest::newRow("day") << "day" << QDate(2003, 12, 6) << QByteArray("Europe/Berlin") << 13;
        QTest::newRow("week") << "week" << QDate(2003, 12, 6) << QByteArray("Europe/Berlin") << 91;
        QTest::newRow("find") << "find" << QDate(2003, 12, 6) << QByteArray("Asia/Tokyo") << 6;
        QTest::newRow("summer time begins, Berlin")
            << "day" << QDate(2003, 3, 30) << QByteArray("Europe/Berlin") << 13;
        QTest::newRow("summer time ends, New York")
            << "day" << QDate(2003, 10, 26) << QByteArray("America/New_York") << 13;
    }
    void calendarReadsBack() {
        QFETCH(QString, view);
        QFETCH(QDate, first);
        QFETCH(QByteArray, zone);
        QFETCH(int, events);
        const std::vector<ScheduleRow> rows = RowsOf(view, first);
        QCOMPARE(static_cast<int>(rows.size()), events);
        IcsSettings settings{"1.2.0", zone.toStdString(), nullptr, 1'700'000'000};
        const std::string text = IcsCalendarOf(rows, Persons::Man, settings);
        QVERIFY(QByteArray::fromStdString(text).startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
        QVERIFY(text.find("PRODID:-//Kelvaro//Kelvaro 1.2.0//EN") != std::string::npos);
        // Folded: no line longer than 75 octets.
        for (const QByteArray& line : QByteArray::fromStdString(text).split('\n')) {
            QVERIFY2(line.size() <= 76, line.constData());
        }
        const std::vector<Parsed> parsed = ParseEvents(text);
        QCOMPARE(static_cast<int>(parsed.size()), events);
        std::set<QString> uids;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ScheduleRow& row = rows[i];
            QCOMPARE(parsed[i].Start, ZoneSeconds(row.Interval.Date, row.Interval.First, zone));
            QCOMPARE(parsed[i].End, ZoneSeconds(row.Interval.Date, row.Interval.Last + 1, zone));
            QCOMPARE(parsed[i].Summary, QString::fromStdString(EventSummary(row, Persons::Man)));
            QCOMPARE(parsed[i].Description, QString::fromStdString(EventDescription(row)));
            uids.insert(parsed[i].Uid);
        }
        QCOMPARE(static_cast<int>(uids.size()), events);

        // Exported again later: the same UIDs, so an import replaces.
        settings.StampUtcSeconds += 86400;
        const std::vector<Parsed> again = ParseEvents(IcsCalendarOf(rows, Persons::Man, settings));
        for (std::size_t i = 0; i < rows.size(); ++i) QCOMPARE(again[i].Uid, parsed[i].Uid);
    }

    // Without a zone name the times are written in UTC from the offset.
    void unknownZoneWritesUtc() {
        const auto rows = RowsOf("day", QDate(2003, 12, 6));
        const UtcOffsetFunction plusOne = [](const CalendarDate&, std::int32_t) { return 60; };
        const std::string text =
            IcsCalendarOf(rows, Persons::Woman, IcsSettings{"1.2.0", "", plusOne, 0});
        QVERIFY(text.find("VTIMEZONE") == std::string::npos);
        QVERIFY(text.find("DTSTART:20031205T230000Z") != std::string::npos);
        const auto parsed = ParseEvents(text);
        QCOMPARE(parsed.size(), rows.size());
        QCOMPARE(parsed.back().End, ZoneSeconds(rows.back().Interval.Date, 1440, "UTC") - 3600);
    }

    void csvReadsBack_data() {
        QTest::addColumn<int>("persons");
        QTest::addColumn<QString>("header");
        QTest::newRow("both") << int(Persons::Both)
                              << "date,weekday,from,to,hour_code,meridian,point,woman_hand,"
                                 "woman_side,man_hand,man_side";
        QTest::newRow("woman") << int(Persons::Woman)
                               << "date,weekday,from,to,hour_code,meridian,point,woman_hand,"
                                  "woman_side";
    }
    void csvReadsBack() {
        QFETCH(int, persons);
        QFETCH(QString, header);
        const auto rows = RowsOf("week", QDate(2004, 2, 26));
        const QString table =
            QString::fromStdString(CsvTableOf(rows, static_cast<Persons>(persons)));
        QVERIFY(table.endsWith("\r\n"));
        QStringList lines = table.split("\r\n");
        lines.removeLast();
        QCOMPARE(lines.size(), static_cast<int>(rows.size()) + 1);
        QCOMPARE(lines[0], header);
        const int columns = header.count(',') + 1;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QStringList fields = lines[static_cast<int>(i) + 1].split(',');
            QCOMPARE(fields.size(), columns);
            QCOMPARE(fields[0], QString::fromStdString(DateString(rows[i].Interval.Date)));
            QCOMPARE(fields[2], QString::fromStdString(MinuteString(rows[i].Interval.First)));
            QCOMPARE(fields[3], QString::fromStdString(MinuteString(rows[i].Interval.Last)));
            QCOMPARE(fields[6], QString::fromLatin1(LabelOf(rows[i].Period.Point)));
        }
    }

    // TZ names a zone; a name that is not a plain zone name is not used.
    void zoneNames_data() {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("name");
        QTest::newRow("zone") << QByteArray("Europe/Berlin") << "Europe/Berlin";
        QTest::newRow("with colon") << QByteArray(":America/New_York") << "America/New_York";
        QTest::newRow("three parts")
            << QByteArray("America/Argentina/Buenos_Aires") << "America/Argentina/Buenos_Aires";
        QTest::newRow("UTC") << QByteArray("Etc/UTC") << "UTC";
        QTest::newRow("climbs out") << QByteArray("../../etc/passwd") << "";
        QTest::newRow("absolute path") << QByteArray("/etc/passwd") << "";
        QTest::newRow("POSIX rule") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << "";
    }
    void zoneNames() {
        QFETCH(QByteArray, tz);
        QFETCH(QString, name);
        SetTimeZone(tz);
        QCOMPARE(QString::fromStdString(SystemZoneName()), name);
    }

    void systemOffsets_data() {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("clock");
        QTest::addColumn<int>("offset");
        QTest::newRow("Berlin, last winter minute")
            << QByteArray("Europe/Berlin") << QDate(2003, 3, 30) << QTime(1, 59) << 60;
        QTest::newRow("Berlin, first summer minute")
            << QByteArray("Europe/Berlin") << QDate(2003, 3, 30) << QTime(3, 0) << 120;
        QTest::newRow("New York, summer")
            << QByteArray("America/New_York") << QDate(2003, 7, 1) << QTime(12, 0) << -240;
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << QDate(2020, 1, 1) << QTime(0, 0)
                                 << 330;
    }
    void systemOffsets() {
        QFETCH(QByteArray, tz);
        QFETCH(QDate, date);
        QFETCH(QTime, clock);
        QFETCH(int, offset);
        SetTimeZone(tz);
        QCOMPARE(SystemUtcOffset(DateOf(date), clock.hour() * 60 + clock.minute()), offset);
    }
};

QTEST_GUILESS_MAIN(TestInterchange)
#include "tst_interchange.moc"
