// The Planner's settings as the file holds them: each raw value, good,
// corrupt or out of range, read as the typed value the Planner uses, and
// every setting written and read back. The file lies in a folder of the
// test's own.
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

#include "CoreText.h"
#include "PlannerSettings.h"
#include "SettingsStore.h"
#include "WorkingHoursText.h"

namespace kelvaro {

namespace {

using RawValues = QMap<QString, QVariant>;

// Keeps the list's order, so two texts match only when the items match in order too. An empty list
// gives an empty text.
QString WatchText(const std::vector<WatchItem>& items) {
    QStringList lines;
    for (const WatchItem& item : items) {
        lines << TextOfWatchItem(item);
    }
    return lines.join(u'|');
}

// The typed value `what` of `settings`, written out to compare.
QString Typed(const PlannerSettings& settings, const QString& what) {
    // Each of these is used more than once below, so it is read once here.
    const TimeBasis basis = settings.Basis();
    const std::optional<WorkingWeek> hours = settings.WorkingHours();
    // The whole map is built on every call, so every getter runs whichever name is asked for. The
    // names are the test's own and need not be the store's keys: "least" here is
    // "find-least-minutes" in the file.
    const std::map<QString, QString> typed{
        {"geometry", QString::fromLatin1(settings.Geometry())},
        {"tab", QString::number(settings.Tab())},
        {"person", settings.IsMan() ? "man" : "woman"},
        {"basis",
         QStringLiteral("%1 %2").arg(QString(basis.Solar ? "sun" : "clock")).arg(basis.Longitude)},
        {"zone", settings.ZoneName() + (settings.Zone() ? "" : "(system)")},
        {"export-reminders", settings.ExportReminders() ? "on" : "off"},
        {"reminder-minutes", QString::number(settings.ReminderMinutes())},
        {"classical", settings.Classical() ? "on" : "off"},
        {"hours", QStringLiteral("%1 %2").arg(
                      QString(settings.OnlyWorkingHours() ? "only" : "any"),
                      hours ? TextOf(WorkingHoursText(*hours)) : QStringLiteral("none"))},
        {"least", QString::number(settings.LeastMinutes())},
        {"watch", WatchText(settings.WatchList())},
    };
    // A name missing from the map makes at() throw, so a mistyped row cannot pass unnoticed.
    return typed.at(what);
}

// Makes the store hold exactly `raw`. Removing the empty key clears every key first, so no test
// sees what an earlier one left; sync() then writes the result out before the store closes.
void Plant(const RawValues& raw) {
    const std::unique_ptr<QSettings> store = OpenPlannerStore();
    store->remove(QString());
    for (auto value = raw.cbegin(); value != raw.cend(); ++value) {
        store->setValue(value.key(), value.value());
    }
    store->sync();
}

// Goes past PlannerSettings, whose typed reading would hide what the file really holds. A missing
// key gives an invalid QVariant.
QVariant RawValue(const QString& key) { return OpenPlannerStore()->value(key); }

}  // namespace

// Qt Test runs each private slot as a test. They share only the store, and each plants its own
// contents first, so their order does not matter.
class PlannerSettingsTest : public QObject {
    Q_OBJECT

 private slots:
    // Runs before the other tests, and a failure here stops them all. That matters because Plant()
    // clears the whole store: the check on the file's path keeps it from wiping the settings of
    // whoever runs the test.
    void initTestCase() {
        QVERIFY(configHome_.isValid());
        // Has to come before the first store is opened, since QSettings works out its folders from
        // this variable.
        qputenv("XDG_CONFIG_HOME", configHome_.path().toLocal8Bit());
        const QString file = OpenPlannerStore()->fileName();
        QVERIFY2(file.startsWith(configHome_.path()), qPrintable(file));
    }

    // Each row gives the raw values to plant, the name to ask Typed() for and the text expected
    // back. RawValues is Qt's QVariantMap, so it can be a column without being registered.
    void readsTypedValues_data() {
        QTest::addColumn<RawValues>("raw");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const RawValues& raw, const char* what,
                            const char* expected) {
            QTest::newRow(name) << raw << QString(what) << QString(expected);
        };
        row("nothing stored: the tab", {}, "tab", "0");
        row("a tab", {{"tab", "2"}}, "tab", "2");
        // The tabs run from 0 to 2. One out of range falls back to 0 and is not clamped to the
        // nearest, so 3 does not become 2.
        row("a tab past the last", {{"tab", "3"}}, "tab", "0");
        row("a negative tab", {{"tab", "-1"}}, "tab", "0");
        row("a tab that is no number", {{"tab", "week"}}, "tab", "0");
        row("the man", {{"person", "man"}}, "person", "man");
        row("the woman", {{"person", "woman"}}, "person", "woman");
        // The match is exact in case, and a text that is not "man" reads as the woman.
        row("a person in capitals", {{"person", "MAN"}}, "person", "woman");
        row("a longitude", {{"longitude", "13.4"}}, "basis", "clock 13.4");
        row("the sun at a longitude", {{"solar", "true"}, {"longitude", "-71.05"}}, "basis",
            "sun -71.05");
        row("the sun without a longitude", {{"solar", "true"}}, "basis", "clock 0");
        // A longitude out of range takes the sun with it: 181 gives clock time at 0, not the sun
        // at 180.
        row("the sun past 180 degrees", {{"solar", "true"}, {"longitude", "181"}}, "basis",
            "clock 0");
        row("the sun at a word", {{"solar", "true"}, {"longitude", "east"}}, "basis", "clock 0");
        // Only the flag is lost here: "yes" does not count as true, but the longitude is good and
        // is kept.
        row("the sun as yes", {{"solar", "yes"}, {"longitude", "13.4"}}, "basis", "clock 13.4");
        row("a zone", {{"zone", "Europe/Berlin"}}, "zone", "Europe/Berlin");
        // A refused zone leaves both the name and the zone empty, so Typed() gives "(system)" with
        // nothing before it.
        row("a zone nobody has", {{"zone", "Mars/Olympus"}}, "zone", "(system)");
        row("a path for a zone", {{"zone", "../../../etc/passwd"}}, "zone", "(system)");
        row("a zone file's full path", {{"zone", "/usr/share/zoneinfo/UTC"}}, "zone", "(system)");
        row("export reminders", {{"export-reminders", "true"}}, "export-reminders", "on");
        row("export reminders as 1", {{"export-reminders", "1"}}, "export-reminders", "off");
        row("a reminder time", {{"export-reminder-minutes", "30"}}, "reminder-minutes", "30");
        row("a reminder time the menu lacks", {{"export-reminder-minutes", "7"}},
            "reminder-minutes", "10");
        row("a reminder time that is no number", {{"export-reminder-minutes", "soon"}},
            "reminder-minutes", "10");
        row("classical points", {{"classical-points", "true"}}, "classical", "on");
        row("classical points as on", {{"classical-points", "on"}}, "classical", "off");
        row("working hours only",
            {{"working-hours", "mon-fri 09:00-12:00"}, {"find-only-working-hours", "true"}},
            "hours", "only mon-fri 09:00-12:00");
        // Without readable hours the "only" flag reads as off too, though the file says true;
        // otherwise a search would be limited to hours that do not exist.
        row("hours that end before they start",
            {{"working-hours", "mon 12:00-09:00"}, {"find-only-working-hours", "true"}}, "hours",
            "any none");
        row("only working hours without hours", {{"find-only-working-hours", "true"}}, "hours",
            "any none");
        // 1440 is 24 times 60, a full day, and is still allowed; 1441 falls back to 0.
        row("the longest least part", {{"find-least-minutes", "1440"}}, "least", "1440");
        row("a least part past a day", {{"find-least-minutes", "1441"}}, "least", "0");
        row("a negative least part", {{"find-least-minutes", "-5"}}, "least", "0");
        row("a geometry", {{"geometry", QByteArray("saved")}}, "geometry", "saved");
        // Bad entries drop out one by one and the good ones keep their order. Of six, two remain:
        // "junk", the 1441, meridian 12 and "someone" are each refused.
        row("a watch list",
            {{"watch", QStringList{"A11 man 10", "junk", "meridian:4 both 15", "A11 man 1441",
                                   "meridian:12 man 5", "A11 someone 5"}}},
            "watch", "A11 man 10|meridian:4 both 15");
    }
    void readsTypedValues() {
        QFETCH(RawValues, raw);
        QFETCH(QString, what);
        QFETCH(QString, expected);
        Plant(raw);
        QCOMPARE(Typed(PlannerSettings::Read(), what), expected);
    }

    // What is set is what the next reading gives, every setting at once.
    void everySettingRoundTrips() {
        // Starts from an empty store, so a setting that Write() lost would come back as its
        // default: tab 0 instead of 2, or 10 reminder minutes instead of 60.
        Plant({});
        PlannerSettings settings = PlannerSettings::Read();
        settings.SetGeometry("window");
        settings.SetTab(2);
        settings.SetMan(true);
        // -0.125 is exactly minus one eighth in binary, so it can be compared for equality after
        // the trip through the file.
        settings.SetBasis({true, -0.125});
        settings.SetZoneName(QStringLiteral("America/New_York"));
        settings.SetExportReminders(true);
        settings.SetReminderMinutes(60);
        settings.SetClassical(true);
        settings.SetOnlyWorkingHours(true);
        settings.SetWorkingHours(ReadWorkingHours("mon,wed 08:00-12:00,13:00-17:30").Week);
        settings.SetLeastMinutes(45);
        settings.SetWatchList({WatchItem{0, 4, true, true, 15}, WatchItem{0, -1, false, true, 0}});
        // An empty text from Write() counts as success.
        QCOMPARE(settings.Write(), QString());

        // A fresh object, so the values come from the store and not from `settings`.
        const PlannerSettings read = PlannerSettings::Read();
        // These are all the names Typed() knows; a new setting needs adding in both places.
        for (const char* what : {"geometry", "tab", "person", "basis", "zone", "export-reminders",
                                 "reminder-minutes", "classical", "hours", "least", "watch"}) {
            QCOMPARE(Typed(read, what), Typed(settings, what));
        }
        // The loop compares two readings with each other. These fixed values also catch a fault
        // that both sides would share.
        QCOMPARE(Typed(read, "basis"), QStringLiteral("sun -0.125"));
        QCOMPARE(read.Time().Basis, (TimeBasis{true, -0.125}));
        QCOMPARE(RawValue("person").toString(), QStringLiteral("man"));
    }

    // A value the Planner could not read stays as the user wrote it until
    // another is chosen; the watch list is written whenever it is set.
    void unreadValuesStayAsWritten() {
        Plant({{"tab", "week"}, {"zone", "Mars/Olympus"}, {"watch", QStringList{"junk"}}});
        PlannerSettings settings = PlannerSettings::Read();
        // Changes one unrelated setting, so that Write() has something to store while the three
        // unreadable values must stay untouched.
        settings.SetMan(true);
        QCOMPARE(settings.Write(), QString());
        QCOMPARE(RawValue("tab").toString(), QStringLiteral("week"));
        QCOMPARE(RawValue("zone").toString(), QStringLiteral("Mars/Olympus"));
        QCOMPARE(RawValue("watch").toStringList(), QStringList{"junk"});

        settings.SetTab(1);
        settings.SetWatchList({});
        QCOMPARE(settings.Write(), QString());
        QCOMPARE(RawValue("tab").toString(), QStringLiteral("1"));
        // An empty watch list removes the key instead of storing an empty value.
        QVERIFY(!RawValue("watch").isValid());

        // A zone read but not shown is the system's: kept as written.
        Plant({{"zone", "Europe/Berlin"}});
        settings = PlannerSettings::Read();
        settings.ForgetZone();
        QVERIFY(!settings.Zone());
        // After ForgetZone() an empty name is no new choice, so Write() must leave the stored zone
        // alone.
        settings.SetZoneName(QString());
        QCOMPARE(settings.Write(), QString());
        QCOMPARE(RawValue("zone").toString(), QStringLiteral("Europe/Berlin"));
    }

 private:
    // Deletes the folder with the test object, so it outlasts every test that opens the store.
    QTemporaryDir configHome_;
};

}  // namespace kelvaro

// Runs on a QCoreApplication, so no display is needed. The .moc include below is there because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(kelvaro::PlannerSettingsTest)
#include "tst_plannersettings.moc"
