// Settings on disks that refuse them: a full one and a read-only one, made by
// the launcher (tests/ui/on-refusing-disks) as real mounts. A refused write
// gives a reason a user can act on, and the settings file already there
// keeps every byte.
#include <QFile>
#include <QSettings>
#include <QTest>

#include "SettingsStore.h"

namespace kelvaro {

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class SettingsDiskTest : public QObject {
    Q_OBJECT

 private slots:
    void refusedWriteKeepsTheFile_data() {
        QTest::addColumn<QByteArray>("folderVariable");
        QTest::addColumn<bool>("seenBeforeWriting");
        QTest::addColumn<QString>("reason");
        // A full disk still lets an empty file be made, so it shows only
        // when the write itself fails.
        QTest::newRow("a full disk") << QByteArray("KELVARO_FULL_CONFIG") << false
                                     << "could not be written (is the disk full?)";
        QTest::newRow("a read-only disk")
            << QByteArray("KELVARO_READONLY_CONFIG") << true << "is on a read-only disk";
    }
    void refusedWriteKeepsTheFile() {
        QFETCH(QByteArray, folderVariable);
        QFETCH(bool, seenBeforeWriting);
        QFETCH(QString, reason);
        const QString folder = qEnvironmentVariable(folderVariable.constData());
        if (folder.isEmpty()) {
            QSKIP("needs the disks its launcher makes");
        }
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        const QString file = OpenPlannerStore()->fileName();
        QVERIFY2(file.startsWith(folder), qPrintable(file));
        const QByteArray before = Contents(file);
        QVERIFY(before.contains("person=man"));

        const QString problem = PlannerStoreProblem();
        QVERIFY2(problem.contains(reason) == seenBeforeWriting, qPrintable(problem));

        auto store = OpenPlannerStore();
        QCOMPARE(store->value(QStringLiteral("person")).toString(), QStringLiteral("man"));
        store->setValue(QStringLiteral("person"), QStringLiteral("woman"));
        // More than the full disk could take even if a block were free.
        store->setValue(QStringLiteral("note"), QString(64 * 1024, QLatin1Char('x')));
        const QString why = FinishPlannerStore(*store);
        QVERIFY2(why.contains(reason), qPrintable(why));
        QCOMPARE(Contents(file), before);
    }
};

}  // namespace kelvaro

QTEST_GUILESS_MAIN(kelvaro::SettingsDiskTest)
#include "tst_settingsdisk.moc"
