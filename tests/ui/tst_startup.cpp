// Start-up: the six windows in order with only the main one shown, the run
// ending with status 0 when the main window closes, a window that fails to
// build (one error box, no later windows, no event loop, status 1), the
// program started without any display or with one that does not answer, and
// the command line: its errors, --now and the clock it starts.
#include <pwd.h>
#include <unistd.h>
#include <QAction>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>
#include <ctime>

#include "Application.h"
#include "DaySchedule.h"
#include "Exception.h"
#include "HomeFolder.h"
#include "KelvaroVersion.h"
#include "PointLabels.h"
#include "ReminderService.h"
#include "ReminderTray.h"
#include "StartClock.h"
#include "StartOptions.h"
#include "UiTestSupport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "WallClockAlarm.h"
#include "WindowSet.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

class BrokenPictureForm;
// CreateForm stores the window through this pointer; the test checks that it is null after the
// failed construction.
BrokenPictureForm* BrokenPicture = nullptr;

// Stands for a picture window whose photograph cannot be decoded.
class BrokenPictureForm : public TForm {
 public:
    // Throws once the TForm base is built, as a real window would whose own set-up fails halfway.
    // The message ends in a letter, so the error box is expected to add a full stop.
    explicit BrokenPictureForm(QWidget* owner) : TForm(owner) {
        throw Exception(QStringLiteral("right-back.jpg: not a JPEG file"));
    }
};

// An X display number with no server: no socket of its own, and its TCP
// port is not one an X server is started on here.
int UnservedDisplayNumber() {
    // Counts upwards until no socket file of that number exists. A local X server for display N
    // listens at the socket named XN, so a missing file means that nothing local serves the
    // display.
    for (int number = 4711;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
            return number;
        }
    }
}

// What a run of the program left: its status (-1 when it did not end by
// itself within 20 s) and its two output streams.
struct Finished {
    // Stays -1 after a crash or a timeout, a value no expected status equals, so such a run fails
    // the comparison.
    int Status = -1;
    QString Out;
    QString Err;
};

// Runs the program with no display of any kind.
Finished RunWithoutDisplay(const QStringList& arguments) {
    // Starts from the test's own environment and takes out only what could lead to a display, so
    // that paths and other settings stay as they are. QT_QPA_PLATFORM has to go as well, since it
    // could name a platform that needs no display server.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        environment.remove(QString::fromLatin1(name));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVARO_EXECUTABLE), arguments);
    Finished finished;
    // Both conditions are needed: a program still running after 20 seconds has no exit code yet,
    // and the exit code of a crashed one means nothing.
    if (program.waitForFinished(20000) && program.exitStatus() == QProcess::NormalExit) {
        finished.Status = program.exitCode();
    }
    finished.Out = QString::fromLocal8Bit(program.readAllStandardOutput());
    finished.Err = QString::fromLocal8Bit(program.readAllStandardError());
    return finished;
}

// The options of "kelvaro <arguments>".
StartOptions ReadArguments(const QStringList& arguments) {
    // The first element stands for the program name, as in a real argv, so the options begin at
    // index 1.
    std::vector<QByteArray> bytes{QByteArrayLiteral("kelvaro")};
    for (const QString& argument : arguments) {
        bytes.push_back(argument.toLocal8Bit());
    }
    // The pointers are collected in a second pass, once bytes has stopped growing. They point into
    // its arrays, which must stay alive until ReadStartOptions returns.
    std::vector<const char*> argv;
    for (const QByteArray& argument : bytes) {
        argv.push_back(argument.constData());
    }
    return ReadStartOptions(static_cast<int>(argv.size()), argv.data());
}

// Qt lists menus and other helpers among the top-level widgets too. The cast keeps just the TForm
// windows, so the count in the tests is the number of the program's own windows.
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

// The tests run either in this process, through RunKelvaro and the classes themselves, or on the
// built program as a child process where the environment, exit status and output streams matter.
// Those that create the window set here destroy it before they end, since the globals Form1 to
// Form6 are shared.
class StartupTest : public QObject {
    Q_OBJECT

 private slots:
    // Called by Qt Test after each test and each data row, so a complaint of the watchdog is
    // charged to the row that caused it.
    void cleanup() { watchdog_.Check(); }

    // The tray says the current period, both persons' points and when it
    // changes, reads the clock once per period (one single-shot timer aimed
    // at the change) and again as its menu opens; its menu shows the
    // current point of either person and reaches the program's windows.
    void trayFollowsThePeriods_data() {
        // left is the number of minutes to the change: from 14:05 to 15:00 it is 55, from 23:57 to
        // midnight 3. The second row makes the tray take its next period from the following day's
        // schedule.
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("span");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("nextSpan");
        QTest::newRow("afternoon") << 14 << 5 << "13:00-14:59" << 55 << "15:00-16:59";
        QTest::newRow("to the next day") << 23 << 57 << "23:00-23:59" << 3 << "00:00-00:59";
    }
    void trayFollowsThePeriods() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, span);
        QFETCH(int, left);
        QFETCH(QString, nextSpan);
        // A fixed zone with offset 0 makes the reading and the instant agree, whatever zone the
        // machine running the test is in.
        const ZoneRules utc = ZoneRules::Fixed("UTC", 0, "UTC");
        LocalDateTime now{2003, 12, 6, hour, minute};
        UtcInstant instant = InstantOfLocalReading(now);
        instant.Milliseconds += 20'000;  // 20 s into the minute
        // The clock reads instant by reference, so the test moves time on by changing that
        // variable. It is declared before the reminders and the tray and so outlives both.
        const InstantClock clock = [&instant] { return instant; };
        // No bus: the tray needs none.
        ReminderService reminders(clock, PointShower{}, nullptr,
                                  QDBusConnection(QStringLiteral("no-such-bus")));
        // The tray's service and the expected schedule below must use the same zone, or the
        // periods compared would not match.
        reminders.SetTime(PlanTime{utc, TimeBasis{}});
        std::vector<PointHandOver> shown;
        QStringList asked;
        // The actions only record what was asked of them, so triggering Quit further down does not
        // end the test program.
        TrayActions actions;
        actions.ShowPoint = [&shown](const PointHandOver& point) { shown.push_back(point); };
        actions.OpenPlanner = [&asked] { asked << QStringLiteral("planner"); };
        actions.ShowMainWindow = [&asked] { asked << QStringLiteral("main"); };
        actions.EditReminders = [&asked] { asked << QStringLiteral("reminders"); };
        actions.Quit = [&asked] { asked << QStringLiteral("quit"); };
        ReminderTray tray(&reminders, clock, actions);

        const DaySchedule day = ScheduleOf({2003, 12, 6}, utc, {});
        // RowAt takes minutes since midnight: 14 * 60 + 5 = 845 in the first row, 23 * 60 + 57 =
        // 1437 in the second.
        const PeriodPoints& period =
            day.Rows[static_cast<std::size_t>(day.RowAt(hour * 60 + minute))].Period;
        const QString tip = tray.ToolTip();
        // The first five characters of the next span are its starting time, such as 15:00, which
        // is also the moment the current period ends.
        for (const QString& part :
             {span, QStringLiteral("Woman: ") + QString::fromStdString(PointSummary(period.Woman)),
              QStringLiteral("Man: ") + QString::fromStdString(PointSummary(period.Man)),
              QStringLiteral("Until ") + nextSpan.left(5)}) {
            QVERIFY2(tip.contains(part), qPrintable(tip + QStringLiteral(" lacks ") + part));
        }
        const QList<QAction*> lines = tray.Menu()->actions();
        // Picks the menu line by position, the fourth from the top, so a line inserted above it
        // would call for a new index here.
        QVERIFY2(lines[3]->text().contains(QStringLiteral("(%1 min left)").arg(left)),
                 qPrintable(lines[3]->text()));
        QVERIFY(tray.Timer()->isSingleShot());
        QVERIFY(tray.Timer()->isActive());
        // In the first row 55 * 60,000 - 20,000 + 50 = 3,280,050 ms. The 20 seconds already gone
        // are taken off, and the extra 50 ms make the timer fire just after the change, when the
        // clock already reads the new period.
        QCOMPARE(tray.Timer()->interval(), left * 60'000 - 20'000 + 50);
        // The wall clock's alarm is aimed at the same change, for a machine
        // that sleeps through it.
        QVERIFY(tray.Alarm()->Works());
        QVERIFY(tray.Alarm()->At().has_value());
        // The alarm runs on the machine's real clock, not on the test's, so only the distance to
        // it can be compared. Some time has passed since it was set, so up to 5 seconds less than
        // the timer's interval is accepted, but no more than the interval.
        const std::int64_t alarmIn = *tray.Alarm()->At() - WallClockAlarm::WallNow();
        QVERIFY2(alarmIn <= tray.Timer()->interval() && alarmIn > tray.Timer()->interval() - 5000,
                 qPrintable(QString::number(alarmIn)));

        // Actions are found by object name, so neither their wording nor their place matters here.
        // The entries for the main window and the reminders are not triggered, which is why asked
        // holds just two words.
        for (QAction* action : lines) {
            if (action->objectName() == u"TrayShowWoman" ||
                action->objectName() == u"TrayShowMan" || action->objectName() == u"TrayPlanner" ||
                action->objectName() == u"TrayQuit") {
                action->trigger();
            }
        }
        // Each photograph titled with whose point it is and its period.
        QCOMPARE(shown.size(), std::size_t{2});
        QCOMPARE(shown[0].LabelLine, HandOverOf(period.Woman).LabelLine);
        QCOMPARE(shown[0].Window, HandOverOf(period.Woman).Window);
        QCOMPARE(shown[1].Window, HandOverOf(period.Man).Window);
        QCOMPARE(QString::fromStdString(shown[0].Subject),
                 QStringLiteral("Woman — 2003-12-06 ") + span);
        QCOMPARE(QString::fromStdString(shown[1].Subject),
                 QStringLiteral("Man — 2003-12-06 ") + span);
        QCOMPARE(asked, (QStringList{QStringLiteral("planner"), QStringLiteral("quit")}));

        // At the change the timer fires and the tray reads the next period.
        instant.Milliseconds += static_cast<std::int64_t>(left) * 60'000 - 20'000 + 50;
        // Fires the timer at the next turn of the event loop instead of after up to 55 minutes. It
        // also sets the interval to 0, so the long interval found below must have been set anew by
        // the tray.
        tray.Timer()->start(0);
        QTRY_VERIFY2(tray.ToolTip().contains(nextSpan), qPrintable(tray.ToolTip()));
        QVERIFY(tray.Timer()->isActive());
        // The next period lasts two hours in the first row and one in the second, so more than 50
        // minutes must be left in either case.
        QVERIFY(tray.Timer()->interval() > 50 * 60'000);
    }

    // Without HOME (or with it empty) the settings go under the home the
    // password database gives, as XDG's rules build on it, never under "/";
    // a HOME that is set is left alone.
    void homeFolderWithoutHome_data() {
        QTest::addColumn<QByteArray>("home");  // "-": unset
        QTest::addColumn<bool>("fromDatabase");
        QTest::newRow("unset") << QByteArray("-") << true;
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("set") << QByteArray("/tmp/elsewhere") << false;
    }
    void homeFolderWithoutHome() {
        QFETCH(QByteArray, home);
        QFETCH(bool, fromDatabase);
        const QByteArray old = qgetenv("HOME");
        // Runs when the function is left in any way, including the early return of a failed
        // QVERIFY, so later tests get their HOME back.
        const auto restore = qScopeGuard([&] { qputenv("HOME", old); });
        if (home == "-") {
            qunsetenv("HOME");
        } else {
            qputenv("HOME", home);
        }
        const passwd* entry = getpwuid(getuid());
        QVERIFY(entry != nullptr);
        // No value is returned in any of the three rows: having to take the folder from the
        // password database is not reported as a problem.
        QVERIFY(!SettleHomeFolder().has_value());
        // Compares the variable itself, since whatever later builds a settings path reads HOME
        // from the environment.
        QCOMPARE(qgetenv("HOME"), fromDatabase ? QByteArray(entry->pw_dir) : home);
    }

    void sixWindowsOnlyTheMainOneShownAndCloseEndsWithZero() {
        QStringList seen;
        TForm6* startupAbout = nullptr;
        // Queued before RunKelvaro is called, because that call blocks until the main window
        // closes. The timer fires once the event loop runs, when the start-up steps are over.
        QTimer::singleShot(0, [&] {
            // Keeps Form6 as it stands during the run, for handing to DestroyWindowSet after the
            // loop has ended.
            startupAbout = Form6;
            seen << QString::number(OurWindows().size());
            // Adds one name for each visible window. A second visible window would make the list
            // longer than expected and fail the comparison, so no separate check for hidden ones
            // is needed.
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
                // The null check comes before the icon is read, so a window that was not created
                // gives a failed comparison instead of a crash.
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
        // Closing the main window hides it but does not delete the set. The windows still exist
        // here, and it is DestroyWindowSet that removes them.
        for (QWidget* window : OurWindows()) {
            QVERIFY(!window->isVisible());
        }
        DestroyWindowSet(startupAbout);
        QVERIFY(OurWindows().isEmpty());
    }

    void windowThatFailsToBuildEndsStartUp() {
        std::vector<WindowStep> steps = StandardWindowSteps();
        // Replaces the third step. Steps one and two still build Form1 and Form2, and the checks
        // at the end rely on the steps after the failure never being run.
        steps[2] = [](TApplication& app) { app.CreateForm(BrokenPicture); };
        bool loopRan = false;
        // Should the loop run after all, end it instead of hanging.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &guard, [&] {
            loopRan = true;
            Form1->close();
        });
        guard.start(3000);
        BoxCatcher catcher;
        const int status = RunKelvaro(*Application(), steps);
        QCOMPARE(status, 1);
        QVERIFY(!loopRan);
        QCOMPARE(catcher.Caught().size(), 1);
        QCOMPARE(catcher.First().Text, QStringLiteral("right-back.jpg: not a JPEG file."));
        // The failure is shown as an error, and the count above makes sure that it is shown once.
        QCOMPARE(catcher.First().Icon, QMessageBox::Critical);
        // Windows built before the failure stay in place, unshown, until they are destroyed below.
        // Form6 was never reached, so null is passed to DestroyWindowSet.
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
        // In the first three columns an empty string means that the variable is not set at all;
        // the test body removes it and does not insert it again.
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("said");
        const QString silent = QStringLiteral(":%1").arg(UnservedDisplayNumber());
        // WAYLAND_DISPLAY may hold an absolute path, so this names a socket directly and does not
        // depend on the runtime folder.
        const QString noSocket = QDir::temp().filePath(QStringLiteral("kelvaro-no-wayland-here"));
        QTest::newRow("no display") << ""
                                    << ""
                                    << ""
                                    << "no display";
        QTest::newRow("an X display nothing serves")
            << "" << silent << ""
            << QStringLiteral("the X display '%1' does not answer").arg(silent);
        // Both displays are set here, but the platform asks for X, so the message names the X
        // display alone. With no platform given, as in the last row, both are named.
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
        // Each variable is removed first, so that a value inherited from the machine running the
        // tests cannot reach the program through a row that leaves it empty.
        for (const auto& [name, value] : variables) {
            environment.remove(QString::fromLatin1(name));
            if (!value.isEmpty()) {
                environment.insert(QString::fromLatin1(name), value);
            }
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        // The arguments are valid, so a failure can come only from the missing display and not
        // from the command line.
        program.start(QStringLiteral(KELVARO_EXECUTABLE),
                      {QStringLiteral("--now"), QStringLiteral("2003-12-06 14:05")});
        QVERIFY(program.waitForFinished(20000));
        // An abort inside the platform set-up would count as a crash exit. This is checked before
        // the exit code, which has meaning only after a normal end.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(error.count(u'\n'), 1);
        QVERIFY2(error.contains(said), qPrintable(error));
        // The literal and the macro are joined by the compiler, which works because
        // KELVARO_EXECUTABLE is itself a string literal. The hint thus names the very program that
        // was run.
        QVERIFY(error.contains(QStringLiteral("xvfb-run -a " KELVARO_EXECUTABLE)));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    // --help and --version print their text and end at once, without a display.
    void helpAndVersionNeedNoDisplay_data() {
        // The first expected text must open the output, and each of the texts must occur somewhere
        // in it.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        const QString usage = QStringLiteral(
            "Usage: kelvaro [--planner | --tray] [--now \"YYYY-MM-DD HH:MM[+HH:MM]\"]\n");
        QTest::newRow("help") << QStringList{"--help"}
                              << QStringList{usage, "--planner", "--now", "--version, -V"};
        QTest::newRow("help among others") << QStringList{"--planner", "-h"} << QStringList{usage};
        // 2003 was not a leap year, so the date is invalid; a request for help that comes first is
        // answered all the same.
        QTest::newRow("help before a bad --now")
            << QStringList{"-h", "--now", "2003-02-29 12:00"} << QStringList{usage};
        const QString version = QString::fromStdString(std::string(KelvaroVersion));
        QTest::newRow("version") << QStringList{"--version"}
                                 << QStringList{QStringLiteral("kelvaro %1\n").arg(version)};
        QTest::newRow("short version")
            << QStringList{"-V"} << QStringList{QStringLiteral("kelvaro %1\n").arg(version)};
    }
    void helpAndVersionNeedNoDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        const Finished run = RunWithoutDisplay(arguments);
        QCOMPARE(run.Status, 0);
        QVERIFY(run.Out.startsWith(expected.first()));
        for (const QString& part : expected) {
            QVERIFY2(run.Out.contains(part), qPrintable(run.Out));
        }
        QVERIFY(run.Err.isEmpty());
    }

    // A usage error is said in one line with a second one naming --help,
    // before any display is needed, and ends with status 2.
    void usageErrorsEndWithStatusTwo_data() {
        // said holds just the middle of the message; the program's name in front and the second
        // line are added in the test body.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        const QString needsMoment = QStringLiteral(
            "--now needs a date and time such as \"2003-12-06 14:05\" or \"2010-10-31 "
            "02:30+01:00\"");
        QTest::newRow("--now without its value")
            << QStringList{"--now"} << "Missing value after '--now'.";
        QTest::newRow("--now, no such day")
            << QStringList{"--now", "2003-02-29 12:00"} << needsMoment;
        // Hours end at 23, so 24:00 is refused and not taken as the next day's midnight. This row
        // also covers a value joined with an equals sign.
        QTest::newRow("--now, no such hour")
            << QStringList{"--now=2003-12-06 24:00"} << needsMoment;
        QTest::newRow("--now, one-digit day")
            << QStringList{"--now", "2003-12-6 14:05"} << needsMoment;
        QTest::newRow("--now, date only") << QStringList{"--now", "2003-12-06"} << needsMoment;
        QTest::newRow("--now twice")
            << QStringList{"--now", "2003-12-06 14:05", "--now", "2004-01-01 00:00"}
            << "--now is given twice";
    }
    void usageErrorsEndWithStatusTwo() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const Finished run = RunWithoutDisplay(arguments);
        // The run has no display, which by itself would end with status 1. Status 2 therefore
        // shows that the arguments are judged first.
        QCOMPARE(run.Status, 2);
        // Compares the whole stream, so an additional warning would fail the test as well.
        QCOMPARE(run.Err, QStringLiteral("kelvaro: %1\nTry 'kelvaro --help'.\n").arg(said));
        QVERIFY(run.Out.isEmpty());
    }

    // The window's arguments change nothing: an unknown one is named once on
    // standard error and the program starts as without it.
    void unknownArgumentsAreIgnored_data() {
        // The modes are passed as int because the data columns would need StartMode registered as
        // a Qt type.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("ignored");
        QTest::newRow("unknown long option")
            << QStringList{"--plan"} << int(StartMode::MainWindow) << QStringList{"--plan"};
        QTest::newRow("unknown short option")
            << QStringList{"-x"} << int(StartMode::MainWindow) << QStringList{"-x"};
        QTest::newRow("unknown among known")
            << QStringList{"--planner", "--colour=red"} << int(StartMode::Planner)
            << QStringList{"--colour=red"};
        QTest::newRow("a file") << QStringList{"notes.txt"} << int(StartMode::MainWindow)
                                << QStringList{"notes.txt"};
        // The ignored arguments keep their order, and the date after --now is not among them since
        // it belongs to that option.
        QTest::newRow("two, with --now")
            << QStringList{"-q", "--now", "2003-12-06 14:05", "x.txt"} << int(StartMode::MainWindow)
            << QStringList{"-q", "x.txt"};
        // Nothing is listed as ignored here although an unknown option comes first: the request
        // for help replaces the whole outcome.
        QTest::newRow("help still wins")
            << QStringList{"--what", "--help"} << int(StartMode::Help) << QStringList{};
    }
    void unknownArgumentsAreIgnored() {
        QFETCH(QStringList, arguments);
        QFETCH(int, mode);
        QFETCH(QStringList, ignored);
        const StartOptions options = ReadArguments(arguments);
        QCOMPARE(int(options.Mode), mode);
        QStringList named;
        for (const std::string& argument : options.Ignored) {
            named << QString::fromStdString(argument);
        }
        QCOMPARE(named, ignored);
        // The row for help stops here, since a run with it would print the usage text and end with
        // status 0, not 1.
        if (ignored.isEmpty()) return;
        // Said before the display is needed: a run without one names each
        // argument, then says there is no display.
        const Finished run = RunWithoutDisplay(arguments);
        QCOMPARE(run.Status, 1);
        QString said;
        for (const QString& argument : ignored) {
            said += QStringLiteral("kelvaro: '%1' ignored; see kelvaro --help\n").arg(argument);
        }
        // Only the start is compared, because the line about the missing display follows.
        QVERIFY2(run.Err.startsWith(said), qPrintable(run.Err));
    }

    void nowIsReadAsGiven_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<int>("mode");
        QTest::newRow("separate value") << QStringList{"--now", "2003-12-06 14:05"}
                                        << "2003 12 06.14:05" << int(StartMode::MainWindow);
        QTest::newRow("joined value, with the Planner")
            << QStringList{"--planner", "--now=2061-12-31 23:59"} << "2061 12 31.23:59"
            << int(StartMode::Planner);
        QTest::newRow("leap day") << QStringList{"--now", "2004-02-29 00:00"} << "2004 02 29.00:00"
                                  << int(StartMode::MainWindow);
    }
    void nowIsReadAsGiven() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, moment);
        QFETCH(int, mode);
        const StartOptions options = ReadArguments(arguments);
        QCOMPARE(int(options.Mode), mode);
        QVERIFY(options.Now.has_value());
        // The reading given is turned into an instant and then read back in the process's zone, so
        // the two agree without the test fixing a zone.
        QCOMPARE(QString::fromStdString(FormatNowText(ProcessReadingAt(*options.Now))), moment);
    }

    // The --now clock: the start, then one minute more each time a minute
    // of it passes.
    void clockMovesOnFromItsStart_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("at once") << "2003-12-06 14:05" << qint64(0) << "2003 12 06.14:05";
        // Whole minutes are counted, not rounded: 59,999 ms is still minute 0, while 60,000 ms in
        // the next row is minute 1.
        QTest::newRow("59.999 s later")
            << "2003-12-06 14:05" << qint64(59'999) << "2003 12 06.14:05";
        QTest::newRow("a minute later")
            << "2003-12-06 14:05" << qint64(60'000) << "2003 12 06.14:06";
        // 61,000 ms make one full minute, which takes 23:59 on 31 December to 00:00 on 1 January
        // and changes the day, month and year together.
        QTest::newRow("over midnight, month and year")
            << "2003-12-31 23:59" << qint64(61'000) << "2004 01 01.00:00";
        QTest::newRow("onto a leap day")
            << "2004-02-28 23:30" << qint64(30 * 60'000) << "2004 02 29.00:00";
        QTest::newRow("three days on")
            << "2061-12-30 10:00" << qint64(3LL * 24 * 3'600'000) << "2062 01 02.10:00";
    }
    void clockMovesOnFromItsStart() {
        QFETCH(QString, start);
        QFETCH(qint64, elapsed);
        QFETCH(QString, shown);
        const StartOptions options = ReadArguments({QStringLiteral("--now"), start});
        QVERIFY(options.Now.has_value());
        // The second argument tells how many milliseconds have passed since the start. A fixed
        // answer stands in for a running timer, so the test does not have to wait.
        const InstantClock clock =
            ClockFrom(*options.Now, [elapsed] { return std::int64_t{elapsed}; });
        QCOMPARE(QString::fromStdString(FormatNowText(ProcessReadingAt(clock()))), shown);
    }

    // --now in the process's zone, judged by the C library: a reading's
    // first pass, the pass its offset names, and the readings and offsets
    // the zone does not have refused.
    void nowInTheZone_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("utc");  // "" where refused
        QTest::addColumn<QString>("refusal");
        // Berlin is two hours ahead of UTC in summer, so 12:00 there is 10:00 UTC.
        QTest::newRow("plain reading") << "2010-07-01 12:00"
                                       << "2010-07-01 10:00"
                                       << "";
        // On this night the clocks went back from 03:00 to 02:00, so 02:30 came twice: first at
        // +02:00, which is 00:30 UTC, then at +01:00, which is 01:30 UTC. Without an offset the
        // first is taken.
        QTest::newRow("repeated reading, first pass") << "2010-10-31 02:30"
                                                      << "2010-10-31 00:30"
                                                      << "";
        QTest::newRow("second pass by its offset") << "2010-10-31 02:30+01:00"
                                                   << "2010-10-31 01:30"
                                                   << "";
        QTest::newRow("first pass by its offset") << "2010-10-31 02:30+02:00"
                                                  << "2010-10-31 00:30"
                                                  << "";
        // On this night the clocks went from 02:00 straight to 03:00, so no instant has this
        // reading.
        QTest::newRow("skipped reading")
            << "2010-03-28 02:30"
            << ""
            << "--now: 2010-03-28 02:30 does not occur in Europe/Berlin (the clocks skip it)";
        QTest::newRow("offset the zone has not there")
            << "2010-10-31 02:30+00:00"
            << ""
            << "--now: 2010-10-31 02:30+00:00 does not occur in Europe/Berlin (its offsets at "
               "that reading are +02:00 and +01:00)";
        // The colon in the offset is required. Without it the text is refused for its form, before
        // the zone is asked.
        QTest::newRow("malformed offset")
            << "2010-10-31 02:30+0100"
            << ""
            << "--now needs a date and time such as \"2003-12-06 14:05\" or \"2010-10-31 "
               "02:30+01:00\"";
    }
    void nowInTheZone() {
        QFETCH(QString, given);
        QFETCH(QString, utc);
        QFETCH(QString, refusal);
        const QByteArray oldTz = qgetenv("TZ");
        // The C library keeps the zone it has read, so tzset must follow each change of TZ, here
        // and after restoring it.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        const StartOptions options = ReadArguments({QStringLiteral("--now"), given});
        // The old zone is put back before the first check, because a failed check returns at once.
        // A null value means that TZ was not set, which differs from set but empty.
        if (oldTz.isNull()) {
            qunsetenv("TZ");
        } else {
            qputenv("TZ", oldTz);
        }
        tzset();
        if (utc.isEmpty()) {
            QCOMPARE(int(options.Mode), int(StartMode::UsageError));
            QCOMPARE(QString::fromStdString(options.Problem), refusal);
            return;
        }
        QVERIFY(options.Now.has_value());
        std::tm reference{};
        QVERIFY(strptime(utc.toLatin1().constData(), "%Y-%m-%d %H:%M", &reference) != nullptr);
        // timegm takes the broken-down time as UTC, whatever TZ says, which gives an expected
        // value that does not pass through the code under test. It counts seconds, hence the
        // factor of 1000.
        QCOMPARE(options.Now->Milliseconds, std::int64_t{timegm(&reference)} * 1000);
    }

    // The run's clock reaches the Planner and the main window's defaults,
    // and both see it move on.
    void runClockReachesMainWindowAndPlanner() {
        const StartOptions options =
            ReadArguments({QStringLiteral("--now"), QStringLiteral("2003-12-31 23:59")});
        QVERIFY(options.Now.has_value());
        std::int64_t elapsed = 0;
        // Reads elapsed by reference, so raising that variable later moves the clock for everyone
        // who holds it.
        const InstantClock clock = ClockFrom(*options.Now, [&elapsed] { return elapsed; });
        QStringList seen;
        TForm6* startupAbout = nullptr;
        InstantClock plannerClock;
        // Stands in for the real Planner: it keeps the clock it is offered and returns an empty
        // widget, so the test can read the time the Planner would see.
        const PlannerFactory planner = [&plannerClock](const PlannerHost& host) {
            plannerClock = host.Clock;
            return std::make_unique<QWidget>();
        };
        const auto plannerTime = [&plannerClock] {
            // An InstantClock that was never assigned is empty and must not be called. The text in
            // its place makes the comparison fail with a readable reason.
            return plannerClock
                       ? QString::fromStdString(FormatNowText(ProcessReadingAt(plannerClock())))
                       : QStringLiteral("no Planner");
        };
        QTimer::singleShot(0, [&] {
            startupAbout = Form6;
            emit Form1->PlannerRequested();
            seen << "Planner at " + plannerTime();
            // One minute after 23:59 on 31 December 2003 the year is 2004, so the default year
            // below tells whether the main window uses the moving clock or the time of the start.
            elapsed = 60'000;
            seen << "then " + plannerTime();
            // With the field emptied, Enter makes the window fill in its default year, taken from
            // the run's clock.
            Form1->Edit1->clear();
            QTest::keyClick(Form1->Edit1, Qt::Key_Return);
            seen << "year " + Form1->Edit1->text();
            Form1->close();
        });
        QCOMPARE(RunKelvaro(*Application(), StandardWindowSteps(), StartMode::MainWindow, planner,
                            clock),
                 0);
        QCOMPARE(seen, (QStringList{"Planner at 2003 12 31.23:59", "then 2004 01 01.00:00",
                                    "year 2004"}));
        DestroyWindowSet(startupAbout);
    }

 private:
    // Asked by cleanup after each row; one object serves the whole run of tests.
    ModalWatchdog watchdog_;
};

KELVARO_UI_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
