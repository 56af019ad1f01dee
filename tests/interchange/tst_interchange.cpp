// Exports read back and zones read from the system's zone data. The
// iCalendar file is parsed with libical, with the file's own VTIMEZONE: on
// ordinary and switch days, by the clock and by the sun, its events cover
// exactly the real minutes of the rows, with no gap, no overlap and no event
// of no length. The VTIMEZONE of every zone of zone1970.tab agrees with the
// zone data over the range; TZ is read as the C library reads it.
#include <QtTest>

#include <libical/ical.h>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>

#include "CsvTable.h"
#include "DaySchedule.h"
#include "Explanation.h"
#include "ExportRows.h"
#include "IcsCalendar.h"
#include "PointLabels.h"
#include "PointSearch.h"
#include "SystemTimeZone.h"
#include "Timeline.h"

using namespace kelvaro;

namespace {

CalendarDate DateOf(const QDate& date) { return {date.year(), date.month(), date.day()}; }

ZoneRules ZoneOfTz(const QByteArray& tz) {
    const ZoneChoice choice = ZoneOfTzVariable(tz.constData());
    if (!choice.Zone) qFatal("no zone for %s: %s", tz.constData(), choice.Error.c_str());
    return *choice.Zone;
}

// The rows of a view: "day", "week" or "find F3" over 30 days.
std::vector<ScheduleRow> RowsOf(const QString& view, const QDate& first, const ZoneRules& zone,
                                const TimeBasis& basis) {
    if (view == "day") return RowsOfDays({ScheduleOf(DateOf(first), zone, basis)});
    if (view == "week") return RowsOfDays(WeekOf(DateOf(first), zone, basis));
    return RowsOfSearch(FindActivePeriods(*PointOfLabel("F3"), DateOf(first), 30, zone, basis));
}

struct Parsed {
    QString Uid;
    qint64 Start = 0;  // seconds since 1970, UTC
    qint64 End = 0;
    QString Summary;
    QString Description;
    int Alarms = 0;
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
                          QString::fromUtf8(icalcomponent_get_description(event)),
                          icalcomponent_count_components(event, ICAL_VALARM_COMPONENT)});
    }
    icalcomponent_free(calendar);
    return events;
}

// libical's offset of a zone (read from our VTIMEZONE text) at an instant.
int LibicalOffsetMinutes(icaltimezone* zone, UtcMinute instant) {
    icaltimetype time = icaltime_from_timet_with_zone(static_cast<time_t>(instant * 60), 0,
                                                      icaltimezone_get_utc_timezone());
    int daylight = 0;
    return icaltimezone_get_utc_offset_of_utc_time(zone, &time, &daylight) / 60;
}

// Sets TZ for the C library while it lives, and restores the old value.
class TzSetting {
 public:
    explicit TzSetting(const QByteArray& tz) {
        if (const char* old = std::getenv("TZ")) old_ = QByteArray(old);
        qputenv("TZ", tz);
        tzset();
    }
    ~TzSetting() {
        if (old_) {
            qputenv("TZ", *old_);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }
    TzSetting(const TzSetting&) = delete;
    TzSetting& operator=(const TzSetting&) = delete;

 private:
    std::optional<QByteArray> old_;
};

// The judge of every zone: the C library's own reading of the zone files
// (under the TZ that a TzSetting has set), which shares no code with ours.
int CLibraryOffsetMinutes(UtcMinute instant) {
    const time_t seconds = static_cast<time_t>(instant * 60);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

// The instants at which the C library's offset changes within [from, until):
// a day-by-day scan, each change then found to the minute by halving.
std::vector<UtcMinute> CLibraryChanges(UtcMinute from, UtcMinute until) {
    std::vector<UtcMinute> changes;
    // Noon UTC: no zone keeps an offset for less than a day.
    int before = CLibraryOffsetMinutes(from);
    for (UtcMinute day = from; day < until; day += MinutesPerDay64) {
        const UtcMinute next = std::min(day + MinutesPerDay64, until);
        if (CLibraryOffsetMinutes(next) == before) continue;
        UtcMinute low = day;  // offset `before` here
        UtcMinute high = next;
        while (high - low > 1) {
            const UtcMinute middle = low + (high - low) / 2;
            (CLibraryOffsetMinutes(middle) == before ? low : high) = middle;
        }
        changes.push_back(high);
        before = CLibraryOffsetMinutes(next);
    }
    return changes;
}

std::vector<QByteArray> Zone1970Names() {
    std::vector<QByteArray> names;
    for (const ZonePlace& place : ZonePlaces())
        names.push_back(QByteArray::fromStdString(place.Name));
    return names;
}

}  // namespace

class TestInterchange : public QObject {
    Q_OBJECT
 private slots:
    // Each row an event whose start and end, read back by libical with the
    // file's VTIMEZONE, are the row's first and next real minute; together
    // the events of a day cover its real minutes once each.
    void calendarReadsBack_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<double>("longitude");  // NaN: by the clock
        const double clock = qQNaN();
        QTest::newRow("day") << "day" << QDate(2003, 12, 6) << QByteArray("Europe/Berlin") << clock;
        QTest::newRow("week") << "week" << QDate(2003, 12, 6) << QByteArray("Europe/Berlin")
                              << clock;
        QTest::newRow("find") << "find" << QDate(2003, 12, 6) << QByteArray("Asia/Tokyo") << clock;
        QTest::newRow("Berlin forward")
            << "day" << QDate(2010, 3, 28) << QByteArray("Europe/Berlin") << clock;
        QTest::newRow("Berlin back")
            << "day" << QDate(2010, 10, 31) << QByteArray("Europe/Berlin") << clock;
        QTest::newRow("Berlin forward, sun")
            << "day" << QDate(2010, 3, 28) << QByteArray("Europe/Berlin") << 13.4;
        QTest::newRow("Berlin back, sun")
            << "day" << QDate(2010, 10, 31) << QByteArray("Europe/Berlin") << 13.4;
        QTest::newRow("New York forward, sun")
            << "day" << QDate(2010, 3, 14) << QByteArray("America/New_York") << -74.0;
        QTest::newRow("Chatham") << "day" << QDate(2010, 9, 26) << QByteArray("Pacific/Chatham")
                                 << clock;
        QTest::newRow("St Johns") << "day" << QDate(2010, 3, 14) << QByteArray("America/St_Johns")
                                  << clock;
        QTest::newRow("Havana, midnight")
            << "day" << QDate(2010, 3, 14) << QByteArray("America/Havana") << clock;
        QTest::newRow("Sao Paulo, midnight back")
            << "week" << QDate(2010, 2, 18) << QByteArray("America/Sao_Paulo") << clock;
        QTest::newRow("Lord Howe, half hour, sun")
            << "day" << QDate(2010, 4, 4) << QByteArray("Australia/Lord_Howe") << 151.2;
        QTest::newRow("Troll, two hours")
            << "day" << QDate(2010, 3, 28) << QByteArray("Antarctica/Troll") << clock;
        QTest::newRow("Gaza") << "day" << QDate(2010, 3, 27) << QByteArray("Asia/Gaza") << clock;
        QTest::newRow("POSIX rule back")
            << "day" << QDate(2010, 10, 31) << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << clock;
        QTest::newRow("POSIX rule forward")
            << "day" << QDate(2010, 3, 28) << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << clock;
        QTest::newRow("Kolkata, sun far west")
            << "week" << QDate(2061, 12, 25) << QByteArray("Asia/Kolkata") << -180.0;
        QTest::newRow("UTC, sun far east")
            << "week" << QDate(2002, 1, 1) << QByteArray("UTC") << 180.0;
    }
    void calendarReadsBack() {
        QFETCH(QString, view);
        QFETCH(QDate, first);
        QFETCH(QByteArray, zone);
        QFETCH(double, longitude);
        const ZoneRules rules = ZoneOfTz(zone);
        const TimeBasis basis = qIsNaN(longitude) ? TimeBasis{} : TimeBasis{true, longitude};
        const std::vector<ScheduleRow> rows = RowsOf(view, first, rules, basis);
        QVERIFY(!rows.empty());
        IcsSettings settings;
        settings.ProductVersion = "1.2.0";
        settings.Zone = rules;
        settings.StampUtcSeconds = 1'700'000'000;
        const std::string text = IcsCalendarOf(rows, Persons::Man, settings);
        QVERIFY(QByteArray::fromStdString(text).startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
        QVERIFY(text.find("PRODID:-//Kelvaro//Kelvaro 1.2.0//EN") != std::string::npos);
        // A named zone keeps its TZID; a POSIX rule or UTC is written in UTC.
        const bool named = !rules.Name().empty() && rules.Name() != "UTC";
        QCOMPARE(text.find("TZID=" + rules.Name()) != std::string::npos, named);
        for (const QByteArray& line : QByteArray::fromStdString(text).split('\n')) {
            QVERIFY2(line.size() <= 76, line.constData());  // folded
        }
        const std::vector<Parsed> parsed = ParseEvents(text);
        QCOMPARE(parsed.size(), rows.size());
        std::set<QString> uids;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ScheduleRow& row = rows[i];
            QVERIFY(row.End > row.Start);
            QCOMPARE(parsed[i].Start, row.Start * 60);
            QCOMPARE(parsed[i].End, row.End * 60);
            QCOMPARE(parsed[i].Summary, QString::fromStdString(EventSummary(row, Persons::Man)));
            QCOMPARE(parsed[i].Description, QString::fromStdString(EventDescription(row)));
            if (view != "find" && i > 0) QCOMPARE(parsed[i].Start, parsed[i - 1].End);
            uids.insert(parsed[i].Uid);
        }
        QCOMPARE(uids.size(), rows.size());
        if (view == "day" && !basis.Solar) {
            // The day's events span its real minutes from its first instant
            // to the next date's.
            const CalendarDate date = DateOf(first);
            QCOMPARE(rows.front().Start, FirstInstantOf(date, rules));
            QCOMPARE(rows.back().End, FirstInstantOf(*AddDays(date, 1), rules));
        }

        // Exported again later: the same UIDs, so an import replaces.
        settings.StampUtcSeconds += 86400;
        const std::vector<Parsed> again = ParseEvents(IcsCalendarOf(rows, Persons::Man, settings));
        for (std::size_t i = 0; i < rows.size(); ++i) QCOMPARE(again[i].Uid, parsed[i].Uid);
    }

    // Reminders: a VALARM before each event, read back by libical.
    void alarmsReadBack() {
        const ZoneRules rules = ZoneOfTz("Europe/Berlin");
        const auto rows = RowsOf("day", QDate(2003, 12, 6), rules, TimeBasis{});
        IcsSettings settings = IcsSettingsFor(rules);
        settings.AlarmMinutes = 10;
        const std::string text = IcsCalendarOf(rows, Persons::Woman, settings);
        QVERIFY(text.find("TRIGGER:-PT10M") != std::string::npos);
        QVERIFY(text.find("ACTION:DISPLAY") != std::string::npos);
        for (const Parsed& event : ParseEvents(text)) QCOMPARE(event.Alarms, 1);
    }

    // Every zone of zone1970.tab, read by Kelvaro, has the offset that the
    // C library gives on every day of 2002-2061 and on both sides of every
    // change, and no change the C library does not have: the zone files list
    // changes only to 2037 and the rest as a closing rule.
    void everyZoneAgreesWithTheCLibrary() {
        const std::vector<QByteArray> names = Zone1970Names();
        QVERIFY(names.size() > 250);
        const UtcMinute from = ReadingMinuteOf({2002, 1, 1}, 12 * 60);
        const UtcMinute until = ReadingMinuteOf({2062, 1, 1}, 0);
        int changesAfter2037 = 0;
        for (const QByteArray& name : names) {
            const ZoneRules rules = ZoneOfTz(name);
            const TzSetting tz(name);
            auto check = [&](UtcMinute probe) {
                if (rules.OffsetAt(probe).Minutes == CLibraryOffsetMinutes(probe)) return true;
                qWarning("%s at %s: Kelvaro %d, C library %d", name.constData(),
                         UtcText(probe).c_str(), rules.OffsetAt(probe).Minutes,
                         CLibraryOffsetMinutes(probe));
                return false;
            };
            for (UtcMinute day = from; day < until; day += MinutesPerDay64) {
                QVERIFY(check(day));
            }
            std::vector<UtcMinute> ours;
            for (const ZoneOffset& offset : rules.Offsets()) {
                if (offset.From > from && offset.From < until) ours.push_back(offset.From);
            }
            const std::vector<UtcMinute> theirs = CLibraryChanges(from, until);
            for (const UtcMinute change : theirs) {
                QVERIFY(check(change - 1));
                QVERIFY(check(change));
                if (change > ReadingMinuteOf({2038, 1, 1}, 0)) ++changesAfter2037;
            }
            QVERIFY2(ours == theirs, name.constData());
        }
        // Zones keep daylight saving after 2037: a table that stopped there
        // would have none.
        QVERIFY(changesAfter2037 > 2000);
    }

    // The VTIMEZONE written for every zone of zone1970.tab over 2002-2061,
    // read by libical, gives the C library's offset on both sides of every
    // change and in the middle of every stretch.
    void everyZonesVtimezoneAgrees() {
        const std::vector<QByteArray> names = Zone1970Names();
        QVERIFY(names.size() > 250);
        const UtcMinute from = ReadingMinuteOf({2002, 1, 1}, 0);
        const UtcMinute until = ReadingMinuteOf({2062, 1, 1}, 0);
        int checked = 0;
        for (const QByteArray& name : names) {
            const ZoneRules rules = ZoneOfTz(name);
            if (rules.Name() == "UTC") continue;
            const std::string text = VTimezoneText(rules, from, until);
            icalcomponent* component = icalparser_parse_string(text.c_str());
            QVERIFY2(component != nullptr, name.constData());
            icaltimezone* zone = icaltimezone_new();
            QVERIFY(icaltimezone_set_component(zone, component));
            std::vector<UtcMinute> probes{from, until - 1};
            for (const ZoneOffset& offset : rules.Offsets()) {
                if (offset.From <= from || offset.From >= until) continue;
                probes.push_back(offset.From - 1);
                probes.push_back(offset.From);
            }
            for (std::size_t i = 1; i < probes.size(); ++i) {
                if (probes[i] > probes[i - 1]) probes.push_back(probes[i - 1] / 2 + probes[i] / 2);
            }
            const TzSetting tz(name);
            for (const UtcMinute probe : probes) {
                if (LibicalOffsetMinutes(zone, probe) != CLibraryOffsetMinutes(probe)) {
                    icaltimezone_free(zone, 1);
                    QFAIL(qPrintable(QStringLiteral("%1 at %2: libical %3, C library %4")
                                         .arg(QString::fromLatin1(name))
                                         .arg(probe)
                                         .arg(LibicalOffsetMinutes(zone, probe))
                                         .arg(CLibraryOffsetMinutes(probe))));
                }
            }
            icaltimezone_free(zone, 1);
            ++checked;
        }
        QVERIFY(checked > 250);
    }

    // A VTIMEZONE for a stretch of summer time starts at the standard time
    // before it: readers take the saving from there, and python-icalendar
    // refuses a zone without one.
    void vtimezoneOfSummerHasItsStandardTime_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::newRow("New York, 2059") << QByteArray("America/New_York") << QDate(2059, 7, 1);
        QTest::newRow("Sydney, 2045") << QByteArray("Australia/Sydney") << QDate(2045, 1, 10);
        QTest::newRow("Dublin, winter saving") << QByteArray("Europe/Dublin") << QDate(2045, 1, 10);
    }
    void vtimezoneOfSummerHasItsStandardTime() {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        const UtcMinute from = ReadingMinuteOf(DateOf(day), 0);
        const QString text =
            QString::fromStdString(VTimezoneText(ZoneOfTz(zone), from, from + MinutesPerDay64));
        QVERIFY(text.contains("BEGIN:STANDARD"));
        QVERIFY(text.contains("BEGIN:DAYLIGHT"));
    }

    // The zone data as cctz reads it agrees with Qt's own reading of the
    // same files, minute by minute around each change of a few zones.
    void zoneDataAgreesWithQt_data() {
        QTest::addColumn<QByteArray>("zone");
        for (const char* name :
             {"Europe/Berlin", "America/St_Johns", "Pacific/Chatham", "Australia/Lord_Howe",
              "America/Havana", "Antarctica/Troll", "Asia/Jerusalem", "America/Santiago"}) {
            QTest::newRow(name) << QByteArray(name);
        }
    }
    void zoneDataAgreesWithQt() {
        QFETCH(QByteArray, zone);
        const ZoneRules rules = ZoneOfTz(zone);
        const QTimeZone qt(zone);
        QVERIFY(qt.isValid());
        for (const ZoneOffset& offset : rules.Offsets()) {
            for (const UtcMinute probe : {offset.From - 1, offset.From, offset.From + 1}) {
                if (probe < ReadingMinuteOf({2002, 1, 1}, 0)) continue;
                const QDateTime at = QDateTime::fromSecsSinceEpoch(probe * 60, Qt::UTC);
                QCOMPARE(rules.OffsetAt(probe).Minutes, qt.offsetFromUtc(at) / 60);
            }
        }
    }

    void csvReadsBack_data() {
        QTest::addColumn<int>("persons");
        QTest::addColumn<QString>("header");
        QTest::newRow("both") << int(Persons::Both)
                              << "date,weekday,from,to,hour_code,meridian,point,woman_hand,"
                                 "woman_side,man_hand,man_side,utc_offset";
        QTest::newRow("woman") << int(Persons::Woman)
                               << "date,weekday,from,to,hour_code,meridian,point,woman_hand,"
                                  "woman_side,utc_offset";
    }
    void csvReadsBack() {
        QFETCH(int, persons);
        QFETCH(QString, header);
        const auto rows = RowsOf("week", QDate(2010, 10, 26), ZoneOfTz("Europe/Berlin"), {});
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
            QCOMPARE(fields.last(), QString::fromStdString(OffsetText(rows[i].Offset)));
        }
    }

    // TZ as the C library reads it: empty is UTC, a name its zone, a POSIX
    // rule its rule; what is neither is refused, never taken as UTC.
    void tzVariable_data() {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("januaryOffset");
        QTest::addColumn<int>("julyOffset");
        QTest::newRow("zone") << QByteArray("Europe/Berlin") << true << "Europe/Berlin" << 60
                              << 120;
        QTest::newRow("with colon")
            << QByteArray(":America/New_York") << true << "America/New_York" << -300 << -240;
        QTest::newRow("three parts") << QByteArray("America/Argentina/Buenos_Aires") << true
                                     << "America/Argentina/Buenos_Aires" << -180 << -180;
        QTest::newRow("zone file path") << QByteArray("/usr/share/zoneinfo/Asia/Kolkata") << true
                                        << "Asia/Kolkata" << 330 << 330;
        QTest::newRow("empty is UTC") << QByteArray("") << true << "UTC" << 0 << 0;
        QTest::newRow("UTC") << QByteArray("Etc/UTC") << true << "UTC" << 0 << 0;
        QTest::newRow("POSIX rule")
            << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << true << "" << 60 << 120;
        QTest::newRow("POSIX, no summer") << QByteArray("XYZ-5:30") << true << "" << 330 << 330;
        QTest::newRow("unknown name") << QByteArray("Mars/Olympus") << false << "" << 0 << 0;
        QTest::newRow("climbs out") << QByteArray("../../etc/passwd") << false << "" << 0 << 0;
        QTest::newRow("other file") << QByteArray("/etc/passwd") << false << "" << 0 << 0;
        QTest::newRow("colon alone is UTC") << QByteArray(":") << true << "UTC" << 0 << 0;
        QTest::newRow("colon and path, a link's name")
            << QByteArray(":/usr/share/zoneinfo/Europe/Oslo") << true << "Europe/Oslo" << 60 << 120;
    }
    void tzVariable() {
        QFETCH(QByteArray, tz);
        QFETCH(bool, readable);
        QFETCH(QString, name);
        QFETCH(int, januaryOffset);
        QFETCH(int, julyOffset);
        const ZoneChoice choice = ZoneOfTzVariable(tz.constData());
        QCOMPARE(choice.Zone.has_value(), readable);
        if (!readable) {
            QVERIFY(QString::fromStdString(choice.Error).contains(QString::fromLatin1(tz)));
            return;
        }
        QCOMPARE(QString::fromStdString(choice.Zone->Name()), name);
        QCOMPARE(choice.Zone->OffsetAt(ReadingMinuteOf({2010, 1, 15}, 720)).Minutes, januaryOffset);
        QCOMPARE(choice.Zone->OffsetAt(ReadingMinuteOf({2010, 7, 15}, 720)).Minutes, julyOffset);
        const TzSetting setting(tz);
        for (const UtcMinute probe :
             {ReadingMinuteOf({2010, 1, 15}, 720), ReadingMinuteOf({2059, 7, 15}, 720)}) {
            QCOMPARE(choice.Zone->OffsetAt(probe).Minutes, CLibraryOffsetMinutes(probe));
        }
    }

    // POSIX rules in the forms the C library accepts, judged by it minute
    // by minute: the local reading (offsets with seconds read on whole
    // minutes), summer time and the abbreviation, every week of the range
    // and on both sides of every change it makes.
    void posixRulesAsTheCLibrary_data() {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<int>("changes");  // within 2002-2061
        QTest::newRow("hours past 24, changes a week off their day")
            << QByteArray("AAA+24:59:59BBB,M3.5.0/-167,M10.5.0/167") << 120;
        QTest::newRow("an offset past 24 hours, kept at 24") << QByteArray("XXX-25") << 0;
        QTest::newRow("a quoted name, half hours") << QByteArray("<+0330>-3:30") << 0;
        QTest::newRow("United States") << QByteArray("EST5EDT,M3.2.0,M11.1.0") << 120;
        QTest::newRow("Julian and zero-based days, seconds")
            << QByteArray("<-03>3<-02>,J60/1:30:30,300/25") << 120;
        QTest::newRow("southern summer") << QByteArray("AEST-10AEDT,M10.1.0,M4.1.0/3") << 120;
    }
    void posixRulesAsTheCLibrary() {
        QFETCH(QByteArray, tz);
        QFETCH(int, changes);
        const ZoneChoice choice = ZoneOfTzVariable(tz.constData());
        QVERIFY2(choice.Zone.has_value(), choice.Error.c_str());
        const ZoneRules& zone = *choice.Zone;
        const TzSetting setting(tz);
        const UtcMinute from = ReadingMinuteOf({2002, 1, 1}, 0);
        const UtcMinute until = ReadingMinuteOf({2062, 1, 1}, 0);
        const std::vector<UtcMinute> found = CLibraryChanges(from, until);
        QCOMPARE(int(found.size()), changes);
        std::vector<UtcMinute> probes;
        for (UtcMinute at = from; at < until; at += 7 * MinutesPerDay64 + 61) probes.push_back(at);
        for (const UtcMinute change : found) {
            probes.insert(probes.end(), {change - 1, change, change + 1});
        }
        for (const UtcMinute at : probes) {
            const time_t seconds = static_cast<time_t>(at * 60);
            std::tm local{};
            localtime_r(&seconds, &local);
            // The minute the C library reads (its seconds are positive here).
            const std::int64_t reading = (seconds + local.tm_gmtoff) / 60;
            const ZoneOffset& offset = zone.OffsetAt(at);
            QCOMPARE(at + offset.Minutes, reading);
            QCOMPARE(offset.Daylight, local.tm_isdst > 0);
            QCOMPARE(QString::fromStdString(offset.Abbreviation),
                     QString::fromLatin1(local.tm_zone));
        }
    }

    // The system zone is the file /etc/localtime, whatever it is: a link into
    // the zone data, or a plain copy that many installers make. Its rules
    // come from its bytes, as the C library reads them; its name from the
    // link or from the zone whose file it copies.
    void systemZoneFile_data() {
        QTest::addColumn<QString>("source");  // a file of the zone data
        QTest::addColumn<bool>("link");       // else a copy
        QTest::addColumn<QString>("name");    // "" for the file's own path
        QTest::newRow("link") << "Europe/Oslo" << true << "Europe/Oslo";
        QTest::newRow("copy") << "Europe/Berlin" << false << "Europe/Berlin";
        QTest::newRow("copy, half hours") << "Asia/Kolkata" << false << "Asia/Kolkata";
        QTest::newRow("copy of UTC") << "Etc/UTC" << false << "UTC";
        QTest::newRow("copy of a zone outside the table") << "Etc/GMT+5" << false << "";
    }
    void systemZoneFile() {
        QFETCH(QString, source);
        QFETCH(bool, link);
        QFETCH(QString, name);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath("localtime");
        const QString from = "/usr/share/zoneinfo/" + source;
        QVERIFY(link ? QFile::link(from, file) : QFile::copy(from, file));
        const ZoneChoice choice = SystemZoneOfFile(file.toStdString());
        QVERIFY2(choice.Zone, choice.Error.c_str());
        QCOMPARE(QString::fromStdString(choice.Zone->Name()), name.isEmpty() ? file : name);
        const TzSetting setting(":" + file.toLocal8Bit());
        for (const UtcMinute probe :
             {ReadingMinuteOf({2010, 1, 15}, 720), ReadingMinuteOf({2010, 7, 15}, 720),
              ReadingMinuteOf({2059, 1, 15}, 720), ReadingMinuteOf({2059, 7, 15}, 720)}) {
            QCOMPARE(choice.Zone->OffsetAt(probe).Minutes, CLibraryOffsetMinutes(probe));
        }
        // A zone without a name still gets its own VTIMEZONE.
        if (name.isEmpty()) {
            QVERIFY(!VTimezoneText(*choice.Zone, ReadingMinuteOf({2059, 1, 1}, 0),
                                   ReadingMinuteOf({2059, 2, 1}, 0))
                         .empty());
        }
    }

    void systemZoneFileMissingOrDamaged() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const ZoneChoice missing = SystemZoneOfFile(folder.filePath("none").toStdString());
        QVERIFY(missing.Zone);
        QCOMPARE(missing.Zone->Name(), std::string("UTC"));
        QFile damaged(folder.filePath("localtime"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("TZif2 but nothing after it");
        damaged.close();
        const ZoneChoice refused = SystemZoneOfFile(damaged.fileName().toStdString());
        QVERIFY(!refused.Zone);
        QVERIFY(QString::fromStdString(refused.Error).startsWith("the system time zone: "));
    }

    // The places of the zone table carry the longitude of their city.
    void zonePlaces() {
        QCOMPARE(LongitudeOfZone("Europe/Berlin").value_or(0.0), 13.37);
        QCOMPARE(LongitudeOfZone("America/New_York").value_or(0.0), -74.01);
        QVERIFY(!LongitudeOfZone("Mars/Olympus"));
    }
};

QTEST_GUILESS_MAIN(TestInterchange)
#include "tst_interchange.moc"
