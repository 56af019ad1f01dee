// The Planner's patients: names typed into the "For:" field, the patient
// list file in the user's data folder (its content, its modes, and never
// in the settings file), a patient setting the person, and a damaged list
// refused with its reason and left as it was until the user agrees.
#include <sys/stat.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "FindView.h"
#include "NowStrip.h"
#include "PatientChooser.h"
#include "PatientList.h"
#include "PersonSwitch.h"
#include "PlannerWindow.h"
#include "UiTestSupport.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// A file that cannot be opened yields a marker text instead of empty bytes, so a missing list and
// an empty one fail a comparison differently.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Opening creates the file or empties an existing one, but creates no folders; a short write
// counts as failure.
bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The mask drops the file type bits that stat reports along with the permissions, so a plain file
// readable and writable by its owner gives 0600. A failed stat gives -1, which matches no mode.
int ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0
               ? static_cast<int>(status.st_mode & 07777)
               : -1;
}

}  // namespace

// The tests share one temporary home and one list path. Each test and data row has to begin
// without a list file, so none may rely on what an earlier one kept.
class PatientsTest : public QObject {
    Q_OBJECT

 private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        // Both variables must be set before anything asks for a path. The comparison below then
        // proves that the list lies in the temporary folder, since cleanup() deletes whatever
        // PatientListPath() names.
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", home_.filePath("data").toLocal8Bit());
        QCOMPARE(PatientListPath(), home_.filePath("data/kelvaro/patients"));
    }

    void cleanup() {
        // Runs after each data row too. The result is ignored because many rows leave no file
        // behind.
        QFile::remove(PatientListPath());
        watchdog_.Check();
    }

    // What a typed text makes of the chosen patient.
    void namesTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");  // the patient's name; empty: none
        QTest::addColumn<bool>("refused");
        QTest::newRow("a name") << "Anna K."
                                << "Anna K." << false;
        QTest::newRow("spaces trimmed") << "  12-345  "
                                        << "12-345" << false;
        QTest::newRow("empty: no patient") << "   "
                                           << "" << false;
        QTest::newRow("control character") << "Anna\x1b[2J"
                                           << "" << true;
        // U+2028 is a separator and not a control character, so a check for control characters
        // alone would let it through.
        QTest::newRow("line separator") << QStringLiteral("Anna\u2028K.") << "" << true;
        // This row and the next hold the limit from both sides: one character more is refused
        // whole, not cut, and exactly the limit is accepted.
        QTest::newRow("too long") << QString(LongestPatientName + 1, u'x') << "" << true;
        QTest::newRow("longest") << QString(LongestPatientName, u'x')
                                 << QString(LongestPatientName, u'x') << false;
    }
    void namesTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(bool, refused);
        PatientChooser chooser(nullptr, home_.filePath("unused"));
        QSignalSpy notices(&chooser, &PatientChooser::Notice);
        chooser.Choose(typed);
        QCOMPARE(chooser.CurrentName(), chosen);
        QCOMPARE(chooser.Field()->currentText(), chosen);
        // A refusal gives exactly one notice; blank input counts as choosing nobody and gives
        // none.
        QCOMPARE(notices.size(), refused ? 1 : 0);
        // Choosing alone must not write; the list file appears only through Keep().
        QVERIFY(!QFile::exists(home_.filePath("unused")));
    }

    // Kept patients go to the list file, for the user's eyes alone, and are
    // there in the next window; choosing one sets the person; the settings
    // file never holds a name.
    void keptInTheListFile() {
        const QString path = PatientListPath();
        {
            PlannerWindow planner{PlannerHost()};
            PatientChooser* patients = planner.Patients();
            patients->Choose(QStringLiteral("Anna K."));
            patients->Keep();
            patients->Choose(QStringLiteral("12-345"));
            // The person is switched after the name is chosen and before Keep(), which stores the
            // person as it stands at that moment. Anna K. was kept without touching the switch,
            // hence "woman" in her line.
            planner.Person()->SetMan(true);
            patients->Keep();
            QCOMPARE(ReadAll(path), QByteArray("woman\tAnna K.\nman\t12-345\n"));
            QCOMPARE(ModeOf(path), 0600);
            QCOMPARE(ModeOf(home_.filePath("data/kelvaro")), 0700);
            planner.close();
        }
        const QString settings =
            QSettings(QStringLiteral("kelvaro"), QStringLiteral("kelvaro")).fileName();
        // Without this check the next two could pass on nothing: for a missing file ReadAll gives
        // "(missing)", which contains neither name.
        QVERIFY(QFile::exists(settings));
        QVERIFY(!ReadAll(settings).contains("Anna"));
        QVERIFY(!ReadAll(settings).contains("12-345"));

        // A second window, built after the first is closed and destroyed, can know the patients
        // only from the file.
        PlannerWindow planner{PlannerHost()};
        PatientChooser* patients = planner.Patients();
        const std::vector<Patient> kept{{QStringLiteral("Anna K."), false},
                                        {QStringLiteral("12-345"), true}};
        QVERIFY(patients->Kept() == kept);
        QVERIFY(patients->Problem().isEmpty());
        for (const Patient& patient : kept) {
            patients->Choose(patient.Name);
            QCOMPARE(planner.Person()->IsMan(), patient.IsMan);
            QCOMPARE(planner.Find()->ChosenPersons(),
                     patient.IsMan ? Persons::Man : Persons::Woman);
        }

        // Acts on the current patient, which the loop above left at the last one kept.
        patients->Remove();  // 12-345
        QCOMPARE(ReadAll(path), QByteArray("woman\tAnna K.\n"));
        QCOMPARE(patients->CurrentName(), QStringLiteral("12-345"));  // still this window's

        int asked = 0;
        bool agree = false;
        // The lambda reads `agree` by reference, so changing the variable below changes the next
        // answer without setting a new asker.
        patients->SetAsker([&](const QString&) {
            ++asked;
            return agree;
        });
        patients->ForgetAll();
        QCOMPARE(asked, 1);
        QCOMPARE(ReadAll(path), QByteArray("woman\tAnna K.\n"));
        agree = true;
        patients->ForgetAll();
        QCOMPARE(asked, 2);
        QVERIFY(!QFile::exists(path));
        QVERIFY(patients->Kept().empty());
        QVERIFY(!patients->Current());
    }

    // A list file that does not read back exactly is refused whole, its
    // reason told in the window, and left byte for byte until the user
    // agrees to replace it.
    void damagedListRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The first line is well formed, yet Kept() must come back empty: one bad line costs the
        // whole list.
        QTest::newRow("unknown person") << QByteArray("woman\tAnna\nchild\tBob\n") << "Line 2";
        QTest::newRow("no tab") << QByteArray("Anna K.\n") << "Line 1";
        QTest::newRow("not UTF-8") << QByteArray("woman\tM\xfcller\n") << "UTF-8";
        QTest::newRow("control character") << QByteArray("woman\tAn\x1bna\n") << "control";
        QTest::newRow("CRLF") << QByteArray("woman\tAnna\r\n") << "Line 1";
        QTest::newRow("padded name") << QByteArray("woman\t Anna\n") << "space";
        QTest::newRow("empty name") << QByteArray("woman\t\n") << "empty";
        QTest::newRow("twice") << QByteArray("woman\tAnna\nman\tAnna\n") << "twice";
        QTest::newRow("too long") << ("man\t" + QByteArray(LongestPatientName + 1, 'x') + '\n')
                                  << "longer";
        // The repeated lines also break the rule against duplicates, so this row passes only if
        // the count is reported ahead of them.
        QTest::newRow("too many") << QByteArray("woman\tx\n").repeated(MostPatients + 1)
                                  << "more than";
        // One byte over the limit, with no tab or line end anywhere; the size has to be reported
        // before the missing tab.
        QTest::newRow("too large")
            << QByteArray(static_cast<qsizetype>(LargestPatientFile) + 1, 'x') << "larger";
    }
    void damagedListRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = PatientListPath();
        // Needed when a row runs alone, as the temporary home starts without the data folder and
        // WriteAll would fail.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(WriteAll(path, bytes));
        {
            PlannerWindow planner{PlannerHost()};
            PatientChooser* patients = planner.Patients();
            QVERIFY2(patients->Problem().contains(reason), qPrintable(patients->Problem()));
            QVERIFY(patients->Kept().empty());
            QCOMPARE(planner.Now()->NoticeLine()->text(), patients->Problem());
            int asked = 0;
            patients->SetAsker([&](const QString& question) {
                ++asked;
                // Declines only if the question names the reason. A question without it would be
                // answered yes, the list would be replaced, and the byte comparison after this
                // block would fail.
                return !question.contains(reason);  // says why before replacing
            });
            patients->Choose(QStringLiteral("Zoe"));
            patients->Keep();
            QCOMPARE(asked, 1);
            // With the file unread there is nothing to remove, and this must not write an empty
            // list over the damaged one.
            patients->Remove();
            planner.close();
        }
        QCOMPARE(ReadAll(path), bytes);

        PatientChooser patients(nullptr, path);
        // Agreeing replaces the file entirely: in the "unknown person" row even the readable Anna
        // line is gone, and only Zoe remains.
        patients.SetAsker([](const QString&) { return true; });
        patients.Choose(QStringLiteral("Zoe"));
        patients.Keep();
        QCOMPARE(ReadAll(path), QByteArray("woman\tZoe\n"));
        QVERIFY(patients.Problem().isEmpty());
    }

 private:
    // Deletes the folder and everything in it when the test object is destroyed.
    QTemporaryDir home_;
    ModalWatchdog watchdog_;
};

KELVARO_UI_TEST_MAIN(PatientsTest)
#include "tst_patients.moc"
