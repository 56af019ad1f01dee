// The desktop program's zone files' reader, loaded from its module: nothing
// of it (nor cctz) is in the process before the first zone is read, and the
// zones it reads change offset where the C library's do (localtime_r with TZ
// set), to the minute, through 2061.
#include <QFile>
#include <QtTest>

#include "SystemTimeZone.h"

#include <cstdlib>
#include <ctime>

using namespace kelvaro;

namespace {

bool Mapped(const char* fileName) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains(fileName);
}

std::int32_t LibcOffsetAt(UtcMinute instant) {
    const std::time_t seconds = static_cast<std::time_t>(instant * 60);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return static_cast<std::int32_t>(fields.tm_gmtoff / 60);
}

constexpr UtcMinute Year2002 = 11688LL * 1440;  // 2002-01-01 00:00 UTC
constexpr UtcMinute Year2062 = 33603LL * 1440;  // 2062-01-01 00:00 UTC

}  // namespace

class TestZoneFilesModule : public QObject {
    Q_OBJECT
 private slots:
    void loadedAtTheFirstZone() {
        QVERIFY(!Mapped("kelvaro-zone-files"));
        QVERIFY(!Mapped("libcctz"));
        const ZoneChoice berlin = ZoneNamed("Europe/Berlin");
        QVERIFY2(berlin.Zone.has_value(), berlin.Error.c_str());
        QVERIFY(Mapped("kelvaro-zone-files"));
        QVERIFY(Mapped("libcctz"));
        // A zone the data lacks is still refused as unknown, not read as UTC.
        QCOMPARE(ZoneNamed("Europe/Atlantis").Refusal, ZoneRefusal::UnknownZone);
    }

    void changesAsTheCLibrary_data() {
        QTest::addColumn<QString>("zone");
        for (const char* zone : {"Europe/Berlin", "America/St_Johns", "Pacific/Chatham",
                                 "Australia/Lord_Howe", "America/Havana", "Asia/Kathmandu"}) {
            QTest::newRow(zone) << QString::fromLatin1(zone);
        }
    }

    // Every change of 2002-2061 is where the C library's offset changes, and
    // a reading every six hours finds no change the zone lacks.
    void changesAsTheCLibrary() {
        QFETCH(QString, zone);
        const ZoneChoice choice = ZoneNamed(zone.toStdString());
        QVERIFY2(choice.Zone.has_value(), choice.Error.c_str());
        const ZoneRules& rules = *choice.Zone;
        const bool hadTz = qEnvironmentVariableIsSet("TZ");
        const QByteArray oldTz = qgetenv("TZ");
        qputenv("TZ", zone.toUtf8());
        tzset();
        int changes = 0;
        for (UtcMinute at = Year2002; at < Year2062; at += 6 * 60) {
            QCOMPARE(rules.OffsetAt(at).Minutes, LibcOffsetAt(at));
        }
        UtcMinute change = Year2002;
        while (rules.NextChangeAfter(change, change) && change < Year2062) {
            ++changes;
            QCOMPARE(rules.OffsetAt(change).Minutes, LibcOffsetAt(change));
            QCOMPARE(rules.OffsetAt(change - 1).Minutes, LibcOffsetAt(change - 1));
            QVERIFY(LibcOffsetAt(change) != LibcOffsetAt(change - 1));
        }
        if (hadTz) {
            qputenv("TZ", oldTz);
        } else {
            qunsetenv("TZ");
        }
        tzset();
        // Kathmandu has kept one offset since 1986; the others change twice a
        // year for most of the range, past the zone files' last listed year.
        QVERIFY(zone == QLatin1String("Asia/Kathmandu") ? changes == 0 : changes > 60);
    }
};

QTEST_APPLESS_MAIN(TestZoneFilesModule)
#include "tst_zonefilesmodule.moc"
