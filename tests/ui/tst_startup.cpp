// Start-up: the six windows in order with only the main one shown, the run
// ending with status 0 when the main window closes, a window that fails to
// build (one error box, no later windows, no event loop), and the program
// started without any display or with one that does not answer.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include "Application.h"
#include "Exception.h"
#include "KelvaroVersion.h"
#include "UiTestSupport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "WindowSet.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

class BrokenPictureForm;
BrokenPictureForm* BrokenPicture = nullptr;

// Stands for a picture window whose photograph cannot be decoded.
class BrokenPictureForm : public TForm {
 public:
    explicit BrokenPictureForm(QWidget* owner) : TForm(owner) {
        throw Exception(QStringLiteral("right-back.jpg: not a JPEG file"));
    }
};

// An X display number with no server: no socket of its own, and its TCP
// port is not one an X server is started on here.
int UnservedDisplayNumber() {
    for (int number = 4711;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
            return number;
        }
    }
}

QList<QWidget*> OurWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TForm*>(widget) != nullptr) {
            windows.append(widget);
        }
    }
    return windows;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

 private slots:
    void cleanup() { watchdog_.Check(); }

    void sixWindowsOnlyTheMainOneShownAndCloseEndsWithZero() {
        QStringList seen;
        TForm6* startupAbout = nullptr;
        QTimer::singleShot(0, [&] {
            startupAbout = Form6;
            seen << QString::number(OurWindows().size());
            for (QWidget* window : OurWindows()) {
                if (window->isVisible()) {
                    seen << window->objectName();
                }
            }
            const QList<QWidget*> created{Form1, Form2, Form3, Form4, Form5, Form6};
            seen << (created.contains(nullptr) ? "missing" : "all created");
            seen << (Application()->MainForm() == Form1 ? "Form1 is main" : "another is main");
            bool iconEverywhere = true;
            for (QWidget* window : created) {
                iconEverywhere = iconEverywhere && window != nullptr &&
                                 window->windowIcon().availableSizes().contains(QSize(32, 32));
            }
            seen << (iconEverywhere ? "icon on every window" : "a window without icon");
            Form1->close();
        });
        const int status = RunKelvaro(*Application(), StandardWindowSteps());
        QCOMPARE(status, 0);
        QCOMPARE(seen, (QStringList{"6", "Form1", "all created", "Form1 is main",
                                    "icon on every window"}));
        for (QWidget* window : OurWindows()) {
            QVERIFY(!window->isVisible());
        }
        DestroyWindowSet(startupAbout);
        QVERIFY(OurWindows().isEmpty());
    }

    void windowThatFailsToBuildEndsStartUp() {
        std::vector<WindowStep> steps = StandardWindowSteps();
        steps[2] = [](TApplication& app) { app.CreateForm(BrokenPicture); };
        bool loopRan = false;
        // Should the loop run after all, end it instead of hanging.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [&] {
            loopRan = true;
            Form1->close();
        });
        guard.start(3000);
        BoxCatcher catcher;
        const int status = RunKelvaro(*Application(), steps);
        QCOMPARE(status, 0);
        QVERIFY(!loopRan);
        QCOMPARE(catcher.Caught().size(), 1);
        QCOMPARE(catcher.First().Text, QStringLiteral("right-back.jpg: not a JPEG file."));
        QCOMPARE(catcher.First().Icon, QMessageBox::Critical);
        QVERIFY(Form1 != nullptr && Form2 != nullptr);
        QVERIFY(BrokenPicture == nullptr);
        QVERIFY(Form4 == nullptr && Form5 == nullptr && Form6 == nullptr);
        QVERIFY(!Form1->isVisible());
        DestroyWindowSet(nullptr);
    }

    // Without a display, or with one that does not answer, the program says
    // so in one line with the way to run it under Xvfb, and ends with
    // status 1 instead of a core dump.
    void withoutADisplayItSaysHowToRunIt_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("said");
        const QString silent = QStringLiteral(":%1").arg(UnservedDisplayNumber());
        const QString noSocket = QDir::temp().filePath(QStringLiteral("kelvaro-no-wayland-here"));
        QTest::newRow("no display") << ""
                                    << ""
                                    << ""
                                    << "no display";
        QTest::newRow("an X display nothing serves")
            << "" << silent << ""
            << QStringLiteral("the X display '%1' does not answer").arg(silent);
        QTest::newRow("told to use X, nothing serves it")
            << "xcb" << silent << noSocket
            << QStringLiteral("the X display '%1' does not answer").arg(silent);
        QTest::newRow("a Wayland display nothing serves")
            << ""
            << "" << noSocket
            << QStringLiteral("the Wayland display '%1' does not answer").arg(noSocket);
        QTest::newRow("neither answers")
            << "" << silent << noSocket
            << QStringLiteral("neither the X display '%1' nor the Wayland display '%2' answers")
                   .arg(silent, noSocket);
    }
    void withoutADisplayItSaysHowToRunIt() {
        QFETCH(QString, platform);
        QFETCH(QString, x);
        QFETCH(QString, wayland);
        QFETCH(QString, said);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const std::pair<const char*, QString> variables[] = {
            {"QT_QPA_PLATFORM", platform}, {"DISPLAY", x}, {"WAYLAND_DISPLAY", wayland}};
        for (const auto& [name, value] : variables) {
            environment.remove(QString::fromLatin1(name));
            if (!value.isEmpty()) {
                environment.insert(QString::fromLatin1(name), value);
            }
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KELVARO_EXECUTABLE), {QStringLiteral("--ignored")});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(error.count(u'\n'), 1);
        QVERIFY2(error.contains(said), qPrintable(error));
        QVERIFY(error.contains(QStringLiteral("xvfb-run -a " KELVARO_EXECUTABLE)));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    // --help and --version print their text and end at once, without a display.
    void helpAndVersionNeedNoDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("help") << QStringList{"--help"}
                              << QStringList{"Usage: kelvaro [--planner]\n", "--planner",
                                             "--version"};
        QTest::newRow("help among others")
            << QStringList{"--planner", "-h"} << QStringList{"Usage: kelvaro [--planner]\n"};
        const QString version = QString::fromStdString(std::string(KelvaroVersion));
        QTest::newRow("version") << QStringList{"--version"}
                                 << QStringList{QStringLiteral("kelvaro %1\n").arg(version)};
    }
    void helpAndVersionNeedNoDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            environment.remove(QString::fromLatin1(name));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KELVARO_EXECUTABLE), arguments);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
        QVERIFY(output.startsWith(expected.first()));
        for (const QString& part : expected) {
            QVERIFY2(output.contains(part), qPrintable(output));
        }
        QVERIFY(program.readAllStandardError().isEmpty());
    }

 private:
    ModalWatchdog watchdog_;
};

KELVARO_UI_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
