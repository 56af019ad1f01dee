// The Planner with the real window set: opening it from the main window and
// alone, the Day table, the Week grid and the Find list against the core's
// calendar questions, the current period under a fixed clock, a point handed
// to its picture window as the main window hands it, keyboard-only use,
// typed numbers that are refused rather than changed, and the remembered
// settings (kept in a scratch folder, never the user's).
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <clocale>

#include "ActivePoint.h"
#include "Application.h"
#include "CheckedNumberBox.h"
#include "ClassicalPoints.h"
#include "CoreWords.h"
#include "CycleCodes.h"
#include "DateField.h"
#include "DaySchedule.h"
#include "DayTableModel.h"
#include "DayView.h"
#include "Explanation.h"
#include "FindResultsModel.h"
#include "FindView.h"
#include "KelvaroVersion.h"
#include "LongitudeEntry.h"
#include "MeridianColors.h"
#include "NowPeriod.h"
#include "NowStrip.h"
#include "OrganClock.h"
#include "PersonSwitch.h"
#include "PictureForm.h"
#include "PlaceBar.h"
#include "PlanOutput.h"
#include "PlannerDates.h"
#include "PlannerLauncher.h"
#include "PlannerModuleLoader.h"
#include "PlannerSettings.h"
#include "PlannerTime.h"
#include "PlannerWindow.h"
#include "PointLabels.h"
#include "PointSearch.h"
#include "SystemTimeZone.h"
#include "UiTestSupport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "WatchList.h"
#include "WeekGridModel.h"
#include "WeekView.h"
#include "WhyDialog.h"
#include "WindowSet.h"
#include "WorkingHoursDialog.h"
#include "WorkingHoursText.h"
#include "ZoneChooser.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

TPictureForm* PictureFormNamed(const QString& name) {
    for (TPictureForm* form : std::initializer_list<TPictureForm*>{Form2, Form3, Form4, Form5}) {
        if (form != nullptr && form->objectName() == name) {
            return form;
        }
    }
    return nullptr;
}

// A schedule's intervals in order, as the Day table lists them.
QStringList IntervalsOf(const DaySchedule& schedule) {
    QStringList intervals;
    for (const ScheduleRow& row : schedule.Rows) {
        intervals << IntervalText(row.Interval);
    }
    return intervals;
}

// A Week cell: the label over the hand and the side of the hand.
QString GridText(const ActivePoint& point) {
    return Text(LabelOf(point.PointIndex)) + u'\n' +
           QString::fromLatin1(point.Side == 'L' ? "left, " : "right, ") +
           QString::fromLatin1(point.Palm ? "palm" : "back");
}

QString Cell(const QAbstractItemModel* model, int row, int column) {
    return model->index(row, column).data().toString();
}

// Claims every Ctrl key for the field it watches, as a text field does for
// Ctrl+E (end of line) and its like under the X11 key scheme, which the
// offscreen platform does not use.
class GreedyField : public QObject {
 public:
    using QObject::QObject;

 protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier) {
            event->accept();
            return true;
        }
        return false;
    }
};

template <class T>
T* Child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

class PlannerTest : public QObject {
    Q_OBJECT

 private slots:
    void initTestCase() {
        QVERIFY(configHome_.isValid());
        qputenv("XDG_CONFIG_HOME", configHome_.path().toLocal8Bit());
        // The patient list is user data, not the tester's.
        qputenv("XDG_DATA_HOME", configHome_.path().toLocal8Bit());
        const QSettings store(QStringLiteral("kelvaro"), QStringLiteral("kelvaro"));
        QVERIFY2(store.fileName().startsWith(configHome_.path()), qPrintable(store.fileName()));
    }

    void init() {
        QSettings(QStringLiteral("kelvaro"), QStringLiteral("kelvaro")).clear();
        now_ = {2003, 12, 6, 14, 5};
    }

    void cleanup() {
        planner_.reset();
        QLocale::setDefault(QLocale::c());
        watchdog_.Check();
        if (Form1 != nullptr) {
            DestroyWindowSet(startupAbout_);
        }
        beeps_.reset();
    }

    // F2 and "Planner…" in the main window's context menu open one Planner,
    // built on the first request; asking again raises the same window.
    void openedFromTheMainWindow_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("F2") << true;
        QTest::newRow("context menu entry") << false;
    }
    void openedFromTheMainWindow() {
        QFETCH(bool, byKey);
        CreateWindows();
        PlannerLauncher launcher(PlannerFromModule(QStringLiteral(KELVARO_PLANNER_MODULE_FILE)),
                                 Clock());
        launcher.Attach(*Form1);
        Form1->show();
        QTRY_COMPARE(Application()->ActiveForm(), static_cast<TForm*>(Form1));
        QVERIFY(launcher.Window() == nullptr);
        QCOMPARE(Form1->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(Form1->Image1->toolTip(),
                 QStringLiteral("Right-click or press F2 for the Planner"));
        auto* action = Form1->findChild<QAction*>(QStringLiteral("PlannerAction"));
        QVERIFY(action != nullptr && Form1->actions().contains(action));
        QCOMPARE(action->text(), QStringLiteral("Planner…"));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F2));

        const auto request = [&] {
            if (byKey) {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus != nullptr ? focus : Form1, Qt::Key_F2);
            } else {
                action->trigger();
            }
        };
        request();
        QWidget* planner = launcher.Window();
        QVERIFY(planner != nullptr);
        QCOMPARE(planner->objectName(), QStringLiteral("Planner"));
        QVERIFY(planner->isVisible());
        QVERIFY(Form1->isVisible());
        QVERIFY(!planner->isModal());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(planner));

        Form1->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form1));
        request();
        QCOMPARE(launcher.Window(), planner);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(planner));
        int planners = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            planners += window->objectName() == u"Planner" ? 1 : 0;
        }
        QCOMPARE(planners, 1);
    }

    // The program finds its Planner beside itself, by the same relative
    // place in the build tree as once installed.
    void moduleBesideTheProgram() {
        const QString program = QFileInfo(QStringLiteral(KELVARO_EXECUTABLE)).absolutePath();
        QCOMPARE(PlannerModulePath(program),
                 QFileInfo(QStringLiteral(KELVARO_PLANNER_MODULE_FILE)).absoluteFilePath());
    }

    // A Planner that cannot be loaded is one error box from F2; no window
    // appears and the main window goes on. A module is never run unless it
    // is the Planner of this very version.
    void refusedModules_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << configHome_.filePath(QStringLiteral("kelvaro-planner.so"))
                                 << QStringLiteral("its module is missing");
        QTest::newRow("not a module") << QStringLiteral(KELVARO_EXECUTABLE)
                                      << QStringLiteral("the file is not Kelvaro's Planner");
        QTest::newRow("another plugin") << QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                               QStringLiteral("/platforms/libqoffscreen.so")
                                        << QStringLiteral("the file is not Kelvaro's Planner");
        QTest::newRow("another version")
            << QStringLiteral(KELVARO_OTHER_VERSION_MODULE_FILE)
            << QStringLiteral("its module is version 0.0.0, the program %1")
                   .arg(QString::fromUtf8(KelvaroVersion.data(),
                                          static_cast<qsizetype>(KelvaroVersion.size())));
    }
    void refusedModules() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        CreateWindows();
        PlannerLauncher launcher(PlannerFromModule(path), Clock());
        launcher.Attach(*Form1);
        Form1->show();
        QTRY_COMPARE(Application()->ActiveForm(), static_cast<TForm*>(Form1));
        {
            BoxCatcher catcher(Form1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            QCOMPARE(catcher.Caught().size(), 1);
            QCOMPARE(catcher.First().Icon, QMessageBox::Critical);
            QCOMPARE(catcher.First().Text,
                     QStringLiteral("The Planner could not be opened: %1 (%2).").arg(reason, path));
        }
        QVERIFY(launcher.Window() == nullptr);
        QVERIFY(PlannerShown() == nullptr);
        QVERIFY(Form1->isVisible());
        QTRY_COMPARE(Application()->ActiveForm(), static_cast<TForm*>(Form1));
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("mode");
        QTest::newRow("none") << QStringList{} << int(StartMode::MainWindow);
        QTest::newRow("planner") << QStringList{"--planner"} << int(StartMode::Planner);
        // Arguments that mean nothing are ignored (and named on standard
        // error): the program starts as without them.
        QTest::newRow("unknown option")
            << QStringList{"-x", "--planner"} << int(StartMode::Planner);
        QTest::newRow("a file") << QStringList{"file", "--planner"} << int(StartMode::Planner);
        QTest::newRow("unknown only") << QStringList{"--plan"} << int(StartMode::MainWindow);
        QTest::newRow("a bad --now")
            << QStringList{"--now", "tomorrow"} << int(StartMode::UsageError);
        QTest::newRow("help first") << QStringList{"--planner", "--help"} << int(StartMode::Help);
        QTest::newRow("short help") << QStringList{"-h"} << int(StartMode::Help);
        QTest::newRow("version") << QStringList{"--version", "--help"} << int(StartMode::Version);
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, mode);
        std::vector<QByteArray> bytes{QByteArrayLiteral("kelvaro")};
        for (const QString& argument : arguments) {
            bytes.push_back(argument.toLatin1());
        }
        std::vector<const char*> argv;
        for (const QByteArray& argument : bytes) {
            argv.push_back(argument.constData());
        }
        QCOMPARE(int(StartModeOf(static_cast<int>(argv.size()), argv.data())), mode);
    }

    // kelvaro --planner: the window set exists, only the Planner is shown,
    // and closing it ends the run.
    void plannerModeOpensThePlannerAlone() {
        QStringList seen;
        QTimer::singleShot(0, [&] {
            startupAbout_ = Form6;
            const QList<QWidget*> created{Form1, Form2, Form3, Form4, Form5, Form6};
            seen << (created.contains(nullptr) ? "missing" : "all created");
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->isWindow() &&
                    window->windowType() != Qt::Desktop) {
                    seen << window->objectName();
                }
            }
            if (QWidget* planner = PlannerShown()) {
                planner->close();
            }
        });
        QTimer guard;  // should closing not end the run, end it instead of hanging
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &guard, [&] {
            seen << "still running";
            QCoreApplication::quit();
        });
        guard.start(10000);
        QCOMPARE(RunKelvaro(*Application(), StandardWindowSteps(), StartMode::Planner,
                            PlannerFromModule(QStringLiteral(KELVARO_PLANNER_MODULE_FILE))),
                 0);
        QCOMPARE(seen, (QStringList{"all created", "Planner"}));
        QVERIFY(PlannerShown() == nullptr);
    }

    // The table of a date is the core's schedule of that date, in clock order,
    // and the code lines are the main window's summary lines for that date.
    void dayTableAgainstTheCore_data() {
        QTest::addColumn<QDate>("date");
        QTest::newRow("first date") << QDate(2002, 1, 1);
        QTest::newRow("2003-12-06") << QDate(2003, 12, 6);
        QTest::newRow("leap day") << QDate(2004, 2, 29);
        QTest::newRow("last date") << QDate(2061, 12, 31);
    }
    void dayTableAgainstTheCore() {
        QFETCH(QDate, date);
        CreateWindows();
        Form1->show();
        QTRY_COMPARE(Application()->ActiveForm(), static_cast<TForm*>(Form1));
        for (const auto& [box, text] : {std::pair{Form1->Edit1, date.year()},
                                        {Form1->Edit3, date.month()},
                                        {Form1->Edit4, date.day()}}) {
            box->setText(QString::number(text));
            QTest::keyClick(box, Qt::Key_Return);
        }
        Form1->Edit2->setText(QStringLiteral("12:00"));
        QTest::keyClick(Form1->Edit2, Qt::Key_Return);
        const QStringList mainLines{Form1->StaticText1->text(), Form1->StaticText2->text(),
                                    Form1->StaticText3->text()};
        QVERIFY(!mainLines.contains(QString()));

        PlannerWindow* planner = OpenPlanner();
        planner->Day()->SetDate(FromQDate(date));
        QCOMPARE((QStringList{Child<QLabel>(planner, "YearCode")->text(),
                              Child<QLabel>(planner, "MonthCode")->text(),
                              Child<QLabel>(planner, "DayCode")->text()}),
                 mainLines);

        const DaySchedule schedule = ScheduleOf(FromQDate(date));
        const QAbstractItemModel* model = planner->Day()->Table()->model();
        QCOMPARE(model->rowCount(), 13);
        QCOMPARE(model->columnCount(), 5);
        for (int row = 0; row < 13; ++row) {
            const ScheduleRow& expected = schedule.Rows[static_cast<std::size_t>(row)];
            QVERIFY(Cell(model, row, 0).startsWith(IntervalText(expected.Interval)));
            QCOMPARE(Cell(model, row, 0).contains(QStringLiteral("(as ")), row == 0 || row == 12);
            QCOMPARE(Cell(model, row, 1), Text(expected.Period.HourCode));
            QCOMPARE(Cell(model, row, 2), Text(MeridianName(expected.Period.Meridian)));
            QCOMPARE(Cell(model, row, 3),
                     QString::fromStdString(PointSummary(expected.Period.Woman)));
            QCOMPARE(Cell(model, row, 4),
                     QString::fromStdString(PointSummary(expected.Period.Man)));
        }
        QVERIFY(Cell(model, 0, 0).startsWith(QStringLiteral("00:00-00:59")));
        QVERIFY(Cell(model, 1, 0).startsWith(QStringLiteral("01:00-02:59")));
        QVERIFY(Cell(model, 12, 0).startsWith(QStringLiteral("23:00-23:59")));
        QCOMPARE(Cell(model, 0, 3), Cell(model, 12, 3));

        // The organ clock shows the same date; a sector clicked selects its
        // period's row, and a row selected is the clock's selected sector.
        OrganClock* clock = planner->Day()->Clock();
        QCOMPARE(clock->Content().Schedule.Date, FromQDate(date));
        for (const int doubleHour : {0, 5, ZiPeriod, 11}) {
            QPoint inside;
            for (int y = 0; y < clock->height() && inside.isNull(); y += 4) {
                for (int x = 0; x < clock->width() && inside.isNull(); x += 4) {
                    if (clock->PeriodAt(QPointF(x, y)) == doubleHour) {
                        inside = QPoint(x, y);
                    }
                }
            }
            QVERIFY2(!inside.isNull(), "no point of the sector found");
            QTest::mouseClick(clock, Qt::LeftButton, {}, inside);
            const QModelIndex chosen = planner->Day()->Table()->currentIndex();
            QVERIFY(chosen.isValid());
            QCOMPARE(schedule.Rows[static_cast<std::size_t>(chosen.row())].Period.DoubleHour,
                     doubleHour);
            QCOMPARE(clock->Content().SelectedPeriod, doubleHour);
        }
        planner->Day()->Table()->setCurrentIndex(model->index(12, 3));
        QCOMPARE(clock->Content().SelectedPeriod, ZiPeriod);
        planner->Day()->Table()->setCurrentIndex(model->index(4, 3));
        QCOMPARE(clock->Content().SelectedPeriod, schedule.Rows[4].Period.DoubleHour);
        if (date == QDate(2003, 12, 6)) {
            // K34 at both ends of 6 December, L1 before 03:00.
            QVERIFY(Cell(model, 0, 3).startsWith(QStringLiteral("K34, ")));
            QVERIFY(Cell(model, 1, 3).startsWith(QStringLiteral("L1, ")));
            QVERIFY(Cell(model, 7, 4).startsWith(QStringLiteral("F3, right hand")));
        }
    }

    // A fixed clock: the current period's row is marked, and driving the
    // timer's slot past boundaries moves the mark, also across midnight.
    void currentPeriodFollowsTheClock() {
        PlannerWindow* planner = OpenPlanner();
        const auto* day = planner->Day()->Model();
        const QAbstractItemModel* table = planner->Day()->Table()->model();
        const auto* week = planner->Week()->Model();
        struct Step {
            LocalDateTime Now;
            const char* Interval;
            QDate ShownDate;
        };
        const Step steps[] = {
            {{2003, 12, 6, 4, 59}, "03:00-04:59", {2003, 12, 6}},
            {{2003, 12, 6, 5, 0}, "05:00-06:59", {2003, 12, 6}},
            {{2003, 12, 6, 23, 0}, "23:00-23:59", {2003, 12, 6}},
            {{2003, 12, 7, 0, 0}, "00:00-00:59", {2003, 12, 7}},
            {{2003, 12, 7, 1, 0}, "01:00-02:59", {2003, 12, 7}},
        };
        for (const Step& step : steps) {
            now_ = step.Now;
            planner->FollowClock();
            QCOMPARE(ToQDate(planner->Day()->Date()), step.ShownDate);
            QVERIFY(day->CurrentRow() >= 0);
            QVERIFY2(Cell(table, day->CurrentRow(), 0).startsWith(QLatin1String(step.Interval)),
                     step.Interval);
            QCOMPARE(table->headerData(day->CurrentRow(), Qt::Vertical).toString(),
                     QStringLiteral("Now"));
            QCOMPARE(table->headerData((day->CurrentRow() + 1) % 13, Qt::Vertical).toString(),
                     QString());
            QCOMPARE(week->Days()[static_cast<std::size_t>(week->TodayColumn())].Date,
                     FromQDate(step.ShownDate));
            QCOMPARE(WeekGridModel::PeriodOfRow[static_cast<std::size_t>(week->CurrentRow())],
                     DoubleHourOf(step.Now.Hour * 60 + step.Now.Minute));
            const OrganClockContent& clock = planner->Day()->Clock()->Content();
            QCOMPARE(clock.NowMinute, std::optional<int>(step.Now.Hour * 60 + step.Now.Minute));
            QCOMPARE(clock.HighlightedPeriod, DoubleHourOf(step.Now.Hour * 60 + step.Now.Minute));
            QCOMPARE(clock.Schedule.Date, FromQDate(step.ShownDate));
            QVERIFY(planner->ClockTimer()->isActive());
            QVERIFY(planner->ClockTimer()->isSingleShot());
            // To the next minute of the clock, which stands at its start; a
            // coarse timer's own slack shows in its remaining time, not here.
            QCOMPARE(planner->ClockTimer()->interval(), 60000 + 50);
        }

        // Another date in the Day view and a week without today: nothing to follow.
        planner->Day()->SetDate({2004, 1, 1});
        QCOMPARE(day->CurrentRow(), -1);
        QCOMPARE(planner->Day()->Clock()->Content().NowMinute, std::nullopt);
        QCOMPARE(planner->Day()->Clock()->Content().HighlightedPeriod, -1);
        QVERIFY(planner->ClockTimer()->isActive());  // the week still shows today
        planner->Week()->SetFirstDay({2004, 1, 1});
        QVERIFY(!planner->ClockTimer()->isActive());
        planner->Day()->SetDate({2003, 12, 7});
        QVERIFY(planner->ClockTimer()->isActive());

        planner->showMinimized();
        QTRY_VERIFY(!planner->ClockTimer()->isActive());
        planner->showNormal();
        QTRY_VERIFY(planner->ClockTimer()->isActive());
        planner->hide();
        QVERIFY(!planner->ClockTimer()->isActive());
    }

    // Enter on a Woman or Man cell hands the point to its picture window as
    // Woman and Man do in the main window (the expected boxes are the main
    // window's for the same moments); BACK returns to the Planner.
    void pointOpensItsPictureWindow_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("man");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("A11 man") << QDate(2002, 1, 6) << 180 << true << "Form5"
                                 << QStringList{"444", "180", "kelvaro - A11", "meridian - Lung",
                                                "1"};
        QTest::newRow("A11 woman")
            << QDate(2002, 1, 6) << 180 << false << "Form4"
            << QStringList{"42", "179", "kelvaro - A11", "meridian - Lung", "0"};
        QTest::newRow("B2 man") << QDate(2002, 1, 6) << 300 << true << "Form2"
                                << QStringList{"439", "136", "kelvaro - B2 ",
                                               "meridian - Large Intestine", "1"};
        QTest::newRow("F3 woman") << QDate(2003, 12, 6) << 845 << false << "Form2"
                                  << QStringList{"370", "152", "kelvaro - F3 ",
                                                 "meridian - Small Intestine", "0"};
        QTest::newRow("F3 man") << QDate(2003, 12, 6) << 845 << true << "Form3"
                                << QStringList{"118", "153", "kelvaro - F3 ",
                                               "meridian - Small Intestine", "1"};
    }
    void pointOpensItsPictureWindow() {
        QFETCH(QDate, date);
        QFETCH(int, minute);
        QFETCH(bool, man);
        QFETCH(QString, window);
        QFETCH(QStringList, boxes);
        PlannerWindow* planner = OpenPlanner();
        planner->Day()->SetDate(FromQDate(date));
        QTableView* table = planner->Day()->Table();
        const int row = planner->Day()->Model()->Schedule().RowAt(minute);
        table->setFocus();
        table->setCurrentIndex(table->model()->index(
            row, man ? DayTableModel::ManColumn : DayTableModel::WomanColumn));
        TPictureForm* picture = PictureFormNamed(window);
        QVERIFY(picture != nullptr);
        QStringList seen;
        QString title;
        bool above = false;
        WhenShown(picture, [&] {
            seen << picture->Edit1->text() << picture->Edit2->text() << picture->StaticText3->text()
                 << picture->StaticText2->text() << picture->Edit3->text();
            title = picture->windowTitle();
            above = picture->windowHandle() != nullptr &&
                    picture->windowHandle()->transientParent() == planner->windowHandle();
            QTest::keyClick(picture->Button1, Qt::Key_Return);
        });
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(seen, boxes);
        QVERIFY(above);
        // The title names whose point it shows and the period's date and time.
        const ScheduleRow& shown =
            planner->Day()->Model()->Schedule().Rows[static_cast<std::size_t>(row)];
        QVERIFY2(title.endsWith(QStringLiteral(" \u2014 ") + (man ? "Man" : "Woman") +
                                QStringLiteral(" \u2014 ") + date.toString(Qt::ISODate) + u' ' +
                                RowText(shown)),
                 qPrintable(title));
        QCOMPARE(beeps_->Beeps(), QList<unsigned>{100});
        QVERIFY(!picture->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(planner));
        // Back above the window it belongs to once the showing is over.
        QWidget* owner = picture->parentWidget();
        QCOMPARE(picture->windowHandle()->transientParent(),
                 owner != nullptr ? owner->windowHandle() : nullptr);

        // Cells other than Woman and Man open nothing.
        table->setCurrentIndex(table->model()->index(row, DayTableModel::MeridianColumn));
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(beeps_->Beeps().size(), 1);
    }

    // The grid is seven day schedules from the core; a cell leads to its day.
    void weekGridAgainstTheCore_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<bool>("man");
        QTest::addColumn<int>("columns");
        QTest::newRow("2003-12-06, woman") << QDate(2003, 12, 6) << false << 7;
        QTest::newRow("2003-12-06, man") << QDate(2003, 12, 6) << true << 7;
        QTest::newRow("end of the range") << QDate(2061, 12, 28) << true << 4;
    }
    void weekGridAgainstTheCore() {
        QFETCH(QDate, first);
        QFETCH(bool, man);
        QFETCH(int, columns);
        PlannerWindow* planner = OpenPlanner();
        planner->Person()->SetMan(man);
        planner->Tabs()->setCurrentIndex(PlannerWindow::WeekTab);
        planner->Week()->SetFirstDay(FromQDate(first));
        const std::vector<DaySchedule> days = WeekOf(FromQDate(first));
        QTableView* grid = planner->Week()->Grid();
        const QAbstractItemModel* model = grid->model();
        QCOMPARE(model->columnCount(), columns);
        QCOMPARE(model->rowCount(), 12);
        QCOMPARE(model->headerData(0, Qt::Vertical).toString(),
                 QStringLiteral("00:00-00:59 and 23:00-23:59"));
        QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QStringLiteral("01:00-02:59"));
        QCOMPARE(model->headerData(11, Qt::Vertical).toString(), QStringLiteral("21:00-22:59"));
        for (int column = 0; column < columns; ++column) {
            const DaySchedule& day = days[static_cast<std::size_t>(column)];
            QVERIFY(model->headerData(column, Qt::Horizontal)
                        .toString()
                        .endsWith(QString::fromStdString(DateString(day.Date))));
            for (int row = 0; row < 12; ++row) {
                const PeriodPoints& period = day.Periods[static_cast<std::size_t>(
                    WeekGridModel::PeriodOfRow[static_cast<std::size_t>(row)])];
                const QModelIndex cell = model->index(row, column);
                QCOMPARE(cell.data().toString(), GridText(period.For(man)));
                // The meridian's colour, as on the organ clock.
                QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>().color(),
                         MeridianColor(period.Meridian, QApplication::palette()));
            }
        }
        // 01:00-02:59 of the second day, by double click.
        const QModelIndex cell = model->index(1, 1);
        grid->scrollTo(cell);
        const QPoint centre = grid->visualRect(cell).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(planner->Tabs()->currentIndex(), int(PlannerWindow::DayTab));
        QCOMPARE(planner->Day()->Date(), days[1].Date);
        const QModelIndex chosen = planner->Day()->Table()->currentIndex();
        QVERIFY(Cell(chosen.model(), chosen.row(), 0).startsWith(QStringLiteral("01:00-02:59")));
        QCOMPARE(chosen.column(),
                 man ? int(DayTableModel::ManColumn) : int(DayTableModel::WomanColumn));
    }

    // The list is the core's search, one row per interval and person, and it
    // updates as the choice changes; the number of days stops at 2061-12-31.
    void findListAgainstTheCore_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("persons");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("expectedDays");
        QTest::newRow("f3, both, a month")
            << "f3" << int(Persons::Both) << QDate(2003, 12, 6) << 30 << 30;
        QTest::newRow("K34, man, one day")
            << "K34" << int(Persons::Man) << QDate(2003, 12, 6) << 1 << 1;
        QTest::newRow("A14, woman, whole range")
            << "A14 - Lung" << int(Persons::Woman) << QDate(2002, 1, 1) << 21915 << 21915;
        QTest::newRow("capped at the last date")
            << "L1" << int(Persons::Both) << QDate(2061, 12, 20) << 30 << 12;
    }
    void findListAgainstTheCore() {
        QFETCH(QString, typed);
        QFETCH(int, persons);
        QFETCH(QDate, from);
        QFETCH(int, days);
        QFETCH(int, expectedDays);
        PlannerWindow* planner = OpenPlanner();
        planner->Tabs()->setCurrentIndex(PlannerWindow::FindTab);
        FindView* find = planner->Find();
        find->SetPersons(static_cast<Persons>(persons));
        find->SetFrom(FromQDate(from));
        find->SetDays(days);
        auto* chooser = Child<QComboBox>(find, "FindPoint");
        chooser->lineEdit()->selectAll();
        QTest::keyClicks(chooser->lineEdit(), typed);
        QTRY_VERIFY(!find->Searching());
        QCOMPARE(find->Days(), expectedDays);
        QCOMPARE(Child<CheckedNumberBox>(find, "FindDays")->text(), QString::number(expectedDays));

        const QByteArray label = typed.section(u' ', 0, 0).toLatin1();
        const auto point = PointOfLabel(std::string_view(label.constData(), label.size()));
        QVERIFY(point.has_value());
        const SearchResult expected = FindActivePeriods(*point, FromQDate(from), expectedDays);
        const int perInterval = persons == int(Persons::Both) ? 2 : 1;
        const QAbstractItemModel* model = find->Results()->model();
        QVERIFY(!expected.Found.empty());
        QCOMPARE(model->rowCount(), int(expected.Found.size()) * perInterval);
        for (int row = 0; row < model->rowCount(); ++row) {
            const FoundInterval& found =
                expected.Found[static_cast<std::size_t>(row / perInterval)];
            const bool man = persons == int(Persons::Man) || (perInterval == 2 && row % 2 == 1);
            const ActivePoint& at = found.Period.For(man);
            QCOMPARE(Cell(model, row, 0), QString::fromStdString(DateString(found.Interval.Date)));
            QCOMPARE(Cell(model, row, 1), Text(WeekdayName(WeekdayOf(found.Interval.Date))));
            QCOMPARE(Cell(model, row, 2), IntervalText(found.Interval));
            QCOMPARE(Cell(model, row, 3), man ? QStringLiteral("Man") : QStringLiteral("Woman"));
            QCOMPARE(Cell(model, row, 4), Text(HandText(at)) + ", " + Text(FaceText(at)));
            QCOMPARE(LabelOf(at.PointIndex), LabelOf(*point));
        }

        // A row leads to its period in the Day view.
        const int last = model->rowCount() - 1;
        find->Results()->setFocus();
        find->Results()->setCurrentIndex(model->index(last, 0));
        QTest::keyClick(find->Results(), Qt::Key_Return);
        QCOMPARE(planner->Tabs()->currentIndex(), int(PlannerWindow::DayTab));
        const FoundInterval& lastFound = expected.Found.back();
        QCOMPARE(planner->Day()->Date(), lastFound.Interval.Date);
        const QModelIndex chosen = planner->Day()->Table()->currentIndex();
        QVERIFY(Cell(chosen.model(), chosen.row(), 0).startsWith(IntervalText(lastFound.Interval)));

        // Text that names no point empties the list.
        chooser->lineEdit()->selectAll();
        QTest::keyClicks(chooser->lineEdit(), QStringLiteral("zz"));
        QCOMPARE(model->rowCount(), 0);
    }

    // The Day table's columns are as wide as their texts. The window opens
    // wide enough for all of them where the screen allows; when it is too
    // narrow, the clock goes above the table and only then does the table
    // scroll.
    void dayTableKeepsItsColumns_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("as it opens") << 0;
        QTest::newRow("narrow") << 700;
        QTest::newRow("1000 wide, on a 1024 screen") << 1000;
    }
    void dayTableKeepsItsColumns() {
        QFETCH(int, width);
        PlannerWindow* planner = OpenPlanner();
        if (width > 0) {
            planner->resize(width, planner->height());
        }
        QTableView* table = planner->Day()->Table();
        QTRY_VERIFY(table->isVisible());
        QCoreApplication::processEvents();
        const QHeaderView* header = table->horizontalHeader();
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            for (int column = 0; column < table->model()->columnCount(); ++column) {
                const QModelIndex cell = table->model()->index(row, column);
                QFont font = table->font();
                if (const QVariant cellFont = cell.data(Qt::FontRole); cellFont.isValid()) {
                    font = cellFont.value<QFont>();
                }
                // As the table lays the cell out: on one line, or where the
                // table is narrow on two.
                QStyleOptionViewItem option;
                option.initFrom(table->viewport());
                option.font = font;
                option.fontMetrics = QFontMetrics(font);
                option.features = QStyleOptionViewItem::HasDisplay;
                const int needed = table->itemDelegate()->sizeHint(option, cell).width();
                QVERIFY2(needed <= header->sectionSize(column), qPrintable(cell.data().toString()));
            }
        }
        const bool fits = header->length() <= table->viewport()->width();
        const OrganClock* clock = planner->Day()->Clock();
        // Too narrow for both side by side: the clock goes above the table,
        // which then has the view's whole width.
        const bool clockAbove = planner->Day()->Arrangement() == Qt::Vertical &&
                                clock->geometry().bottom() < table->geometry().top();
        QVERIFY2(fits || clockAbove, qPrintable(QStringLiteral("table %1 of %2, clock %3")
                                                    .arg(table->viewport()->width())
                                                    .arg(header->length())
                                                    .arg(clock->width())));
        // Beside the table or above it, the clock is never too small for its labels.
        QCOMPARE(OrganClock::ElidedLabels(QRectF(clock->rect()), clock->Content(), clock->font()),
                 0);
        if (width == 0 &&
            planner->screen()->availableSize().width() >= planner->sizeHint().width() + 24) {
            QVERIFY(fits);
        }
    }

    // On a small screen and on a larger one, by the clock and by the sun
    // (whose Zi period midnight cuts into narrow parts): the clock's labels
    // are never under 8 points nor cut (a label that does not fit takes a
    // short form, never an ellipsis), the table keeps whole columns, shows
    // a good part of the day and the Now row is in sight.
    void dayLayoutOnSmallAndLargeScreens_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("solar");
        QTest::newRow("1024x768") << QSize(1000, 700) << false;
        QTest::newRow("1024x768, by the sun") << QSize(1000, 700) << true;
        QTest::newRow("1280x1024") << QSize(1256, 960) << false;
        QTest::newRow("1280x1024, by the sun") << QSize(1256, 960) << true;
    }
    void dayLayoutOnSmallAndLargeScreens() {
        QFETCH(QSize, size);
        QFETCH(bool, solar);
        PlannerWindow* planner = OpenPlanner();
        if (solar) {
            planner->Place()->SetBasis({true, 13.4});
        }
        planner->resize(size);
        DayView* day = planner->Day();
        QTableView* table = day->Table();
        QTRY_VERIFY(table->isVisible());
        QCoreApplication::processEvents();
        // Nothing of the window needs to scroll at these sizes.
        QCOMPARE(planner->Scroller()->verticalScrollBar()->maximum(), 0);
        QCOMPARE(planner->Scroller()->horizontalScrollBar()->maximum(), 0);

        // The clock: every label whole, none under 8 points, none elided.
        const OrganClock* clock = day->Clock();
        const QRectF face(clock->rect());
        const OrganClockLabels labels = OrganClock::LabelsIn(face, clock->Content(), clock->font());
        QCOMPARE(labels.Cut, 0);
        QVERIFY2(labels.SmallestPoints >= OrganClock::LeastLabelPoints - 0.01,
                 qPrintable(QString::number(labels.SmallestPoints)));
        for (const QString& text : labels.Texts) {
            QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(text));
        }
        // Each sector of the dial shows its point, whole or in short.
        for (const ScheduleRow& row : day->Model()->Schedule().Rows) {
            const QString label = QString::fromStdString(
                std::string(LabelOf(row.Period.For(day->IsMan()).PointIndex)));
            const int minutes = static_cast<int>(row.Minutes());
            if (solar && minutes < 15) continue;  // a sliver of a period: no text at all
            QVERIFY2(std::any_of(labels.Texts.begin(), labels.Texts.end(),
                                 [&](const QString& text) { return text.startsWith(label); }),
                     qPrintable(label));
        }
        QVERIFY(std::min(clock->width(), clock->height()) >= clock->minimumSizeHint().width());

        // The table: whole columns, most of the day, the Now row in sight.
        const QRect viewport = table->viewport()->rect();
        QVERIFY(table->horizontalHeader()->length() <= viewport.width());
        const int now = day->Model()->CurrentRow();
        QVERIFY(now >= 0);
        QVERIFY2(viewport.contains(table->visualRect(day->Model()->index(now, 0))),
                 qPrintable(QStringLiteral("row %1 of %2 rows in %3 pixels")
                                .arg(now)
                                .arg(day->Model()->rowCount())
                                .arg(viewport.height())));
        int shown = 0;
        for (int row = 0; row < day->Model()->rowCount(); ++row) {
            shown += viewport.contains(table->visualRect(day->Model()->index(row, 0))) ? 1 : 0;
        }
        QVERIFY2(shown >= 6, qPrintable(QString::number(shown)));
    }

    // On switch days a period's label names its real runs of readings, a
    // minute alone by its reading: never one piece of the period, never a
    // span that reads as empty ("23:00-23:00"). The Now strip's current and
    // next period, the Day table's note of the Zi period's other end, and
    // Why's period line (by the sun, a period across a repeated midnight
    // with all its pieces).
    void periodLabelsOnSwitchDays_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("utc");       // the instant, "2010-11-07 02:28"
        QTest::addColumn<double>("longitude");  // NaN: by the clock
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("note");       // the Zi morning row's note, or empty
        QTest::addColumn<QString>("whyPeriod");  // Why's period line, or empty
        const double clock = std::nan("");
        QTest::newRow("St Johns, the evening's first pass")
            << "America/St_Johns"
            << "2010-11-07 02:28" << clock << "23:00-23:59"
            << "00:00"
            << "00:00-00:59  (as 23:00-23:59, 23:01-23:59)"
            << "period: 2010-11-06 23:00 to 2010-11-06 23:59 (2010-11-07 01:30 UTC to "
               "2010-11-07 02:29 UTC)";
        QTest::newRow("St Johns, the minute of the next date")
            << "America/St_Johns"
            << "2010-11-07 02:30" << clock << "00:00"
            << "23:01-23:59"
            << "00:00-00:00 (-02:30)  (as 00:00-00:59, 23:00-23:59)"
            << "";
        QTest::newRow("St Johns, the evening's second pass")
            << "America/St_Johns"
            << "2010-11-07 03:00" << clock << "23:01-23:59"
            << "00:00-00:59"
            << ""
            << "";
        QTest::newRow("St Johns 2026, clocks back at 02:00")
            << "America/St_Johns"
            << "2026-11-01 04:00" << clock << "01:00-01:59, 01:00-02:59"
            << "03:00-04:59"
            << "00:00-00:59  (as 23:00-23:59)"
            << "";
        QTest::newRow("Berlin, clocks back")
            << "Europe/Berlin"
            << "2010-10-31 00:30" << clock << "01:00-02:59, 02:00-02:59"
            << "03:00-04:59"
            << ""
            << "";
        QTest::newRow("Lord Howe, half an hour back")
            << "Australia/Lord_Howe"
            << "2026-04-04 14:45" << clock << "01:00-01:59, 01:30-02:59"
            << "03:00-04:59"
            << ""
            << "";
        QTest::newRow("St Johns by the sun, across the repeated midnight")
            << "America/St_Johns"
            << "2010-11-07 02:20" << -52.7 << "23:45-00:00, 23:01-23:44"
            << "23:45-00:44"
            << ""
            << "period: 2010-11-06 23:45-00:00, 2010-11-06 23:01-23:44 "
               "(2010-11-07 02:15 UTC to 2010-11-07 03:14 UTC)";
    }
    void periodLabelsOnSwitchDays() {
        QFETCH(QString, zone);
        QFETCH(QString, utc);
        QFETCH(double, longitude);
        QFETCH(QString, now);
        QFETCH(QString, next);
        QFETCH(QString, note);
        QFETCH(QString, whyPeriod);
        const ZoneRules rules = *ZoneNamed(zone.toStdString()).Zone;
        const TimeBasis basis = std::isnan(longitude) ? TimeBasis{} : TimeBasis{true, longitude};
        const QDateTime at = QDateTime::fromString(utc, QStringLiteral("yyyy-MM-dd HH:mm"));
        const UtcMinute instant =
            ReadingMinuteOf(FromQDate(at.date()), at.time().msecsSinceStartOfDay() / 60000);
        const NowPeriod period = NowPeriodAt(instant, PlanTime{rules, basis});
        QCOMPARE(RunsText(period.CurrentRuns), now);
        QCOMPARE(RunsText(period.NextRuns), next);

        // The Day table of the instant's date: no note names an empty span.
        const CalendarDate date = ClockReadingAt(instant, rules).Date;
        DayTableModel model;
        model.SetSchedule(ScheduleOf(date, rules, basis));
        const QRegularExpression empty(QStringLiteral("as .*(\\d\\d:\\d\\d)-\\1"));
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString cell = Cell(&model, row, DayTableModel::IntervalColumn);
            QVERIFY2(!empty.match(cell).hasMatch(), qPrintable(cell));
        }
        if (!note.isEmpty()) QCOMPARE(Cell(&model, 0, DayTableModel::IntervalColumn), note);

        if (!whyPeriod.isEmpty()) {
            const ExplanationResult why = ExplainInstant(instant, rules, basis);
            QVERIFY(why.Value);
            std::vector<std::string> lines;
            for (const ExplanationStep& step : ExplanationSteps(*why.Value)) {
                lines.push_back(cli::StepWords(step, cli::Wording::English));
            }
            QVERIFY2(std::find(lines.begin(), lines.end(), whyPeriod.toStdString()) != lines.end(),
                     qPrintable(QString::fromStdString(lines.empty() ? "" : lines.back())));
        }
    }

    // A typed longitude is read with the locale's decimal separator or '.',
    // with E or W; anything else is refused where it was typed, with the
    // reason beside it, and the periods keep the last good longitude.
    void longitudeAsTyped_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("words");
        const auto row = [](const char* name, const char* locale, const char* typed, bool refused,
                            double stored, const char* words = "") {
            QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromUtf8(typed)
                                << refused << stored << QString::fromUtf8(words);
        };
        const char* notALongitude = "is not a longitude: type degrees such as";
        const char* outside = "is outside the longitudes -180 to 180 degrees";
        row("German comma", "de_DE", "13,4", false, 13.4);
        row("German point", "de_DE", "13.4", false, 13.4);
        row("English point", "en_US", "13.4", false, 13.4);
        row("English comma", "en_US", "13,4", true, 10.0, notALongitude);
        row("east", "de_DE", " 13,4 E ", false, 13.4);
        row("west", "en_US", "75 W", false, -75.0);
        row("west with the degree sign", "en_US", "8.25\u00b0w", false, -8.25);
        row("date line", "en_US", "-180", false, -180.0);
        row("leading zeros", "en_US", "0000000000000013.4", false, 13.4);
        row("past the date line", "en_US", "200", true, 10.0, "'200' is outside");
        row("past the date line, west", "de_DE", "-181", true, 10.0, outside);
        row("exponent", "en_US", "1e2", true, 10.0, notALongitude);
        row("sign and side", "en_US", "-75 W", true, 10.0, notALongitude);
        row("German thousands", "de_DE", "1.234,5", true, 10.0, notALongitude);
        row("empty", "de_DE", "", true, 10.0, "No longitude given: type degrees such as 13,4");
    }
    void longitudeAsTyped() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(double, stored);
        QFETCH(QString, words);
        QLocale::setDefault(QLocale(locale));
        PlannerWindow* planner = OpenPlanner();
        PlaceBar* bar = planner->Place();
        bar->SetBasis({true, 10.0});
        bar->Switch()->toggle();
        bar->Switch()->toggle();  // the views follow the sun at 10° E
        // As narrow as the window goes: a message must not widen it.
        planner->resize(planner->minimumSizeHint());
        QCoreApplication::processEvents();
        const int width = planner->width();
        CheckedNumberBox* box = bar->Longitude();
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(planner->width(), width);

        QCOMPARE(box->IsRefused(), refused);
        QCOMPARE(bar->Basis().Longitude, stored);
        QCOMPARE(IntervalsOf(planner->Day()->Model()->Schedule()),
                 IntervalsOf(ScheduleIn({2003, 12, 6},
                                        PlanTime{PlannerLocalZone(), TimeBasis{true, stored}})));
        QCOMPARE(box->property("refused").toBool(), refused);
        QCOMPARE(bar->Message()->isVisible(), refused);
        if (refused) {
            // The text stays as typed; the reason is shown beside it and in
            // the tool tip, the core's words for the same text.
            QCOMPARE(box->text(), typed);
            const std::string separator = QLocale(locale).decimalPoint().toStdString();
            const QString problem =
                QString::fromStdString(ReadLongitude(typed.toStdString(), separator).Problem);
            QVERIFY2(problem.contains(words), qPrintable(problem));
            QCOMPARE(box->Problem(), problem);
            QVERIFY2(bar->Message()->text().startsWith(problem),
                     qPrintable(bar->Message()->text()));
            // The kept longitude as a person of the locale writes it.
            QVERIFY2(bar->Message()->text().endsWith(QStringLiteral("10") +
                                                     QLocale(locale).decimalPoint() +
                                                     QStringLiteral("00\u00b0 E.")),
                     qPrintable(bar->Message()->text()));
            QVERIFY2(box->toolTip().contains(problem.toHtmlEscaped()), qPrintable(box->toolTip()));
            QVERIFY(box->palette().color(QPalette::Base) != bar->palette().color(QPalette::Base));
            // Escape gives the typing up for the kept value.
            QTest::keyClick(box, Qt::Key_Escape);
            QVERIFY(!box->IsRefused());
            QVERIFY(bar->Message()->isHidden());
        }
        QCOMPARE(box->text(), QString::fromStdString(LongitudeEntryText(
                                  stored, QLocale(locale).decimalPoint().toStdString())));
    }

    // A number of days that does not fit is refused as typed; the list keeps
    // the days it had.
    void findDaysAsTyped_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("words");
        QTest::newRow("a year") << QDate(2003, 12, 6) << "365" << 365 << QString();
        QTest::newRow("the last day") << QDate(2061, 12, 20) << "12" << 12 << QString();
        QTest::newRow("past the range")
            << QDate(2003, 12, 6) << "30000" << 30
            << "'30000' days is out of range: from 2003-12-06 the search can take 1 to 21211 "
               "days, up to 2061-12-31";
        QTest::newRow("one past the last day")
            << QDate(2061, 12, 20) << "13" << 12
            << "'13' days is out of range: from 2061-12-20 the search can take 1 to 12 days";
        QTest::newRow("none") << QDate(2003, 12, 6) << "0" << 30 << "'0' days is out of range";
        QTest::newRow("negative") << QDate(2003, 12, 6) << "-5" << 30
                                  << "'-5' is not a number of days: type 1 to 21211";
        QTest::newRow("a placeholder typed")
            << QDate(2003, 12, 6) << "%2" << 30 << "'%2' is not a number of days: type 1 to 21211";
        QTest::newRow("ten digits")
            << QDate(2003, 12, 6) << "4294967326" << 30 << "'4294967326' days is out of range";
    }
    void findDaysAsTyped() {
        QFETCH(QDate, from);
        QFETCH(QString, typed);
        QFETCH(int, days);
        QFETCH(QString, words);
        PlannerWindow* planner = OpenPlanner();
        planner->Tabs()->setCurrentIndex(PlannerWindow::FindTab);
        FindView* find = planner->Find();
        find->SetFrom(FromQDate(from));
        auto* box = Child<CheckedNumberBox>(find, "FindDays");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(!find->Searching());

        QCOMPARE(find->Days(), days);
        QCOMPARE(SerialOf(find->Result().LastDay) - SerialOf(FromQDate(from)) + 1, days);
        QCOMPARE(box->IsRefused(), !words.isEmpty());
        auto* message = Child<QLabel>(find, "FindDaysMessage");
        QCOMPARE(message->isVisible(), !words.isEmpty());
        if (!words.isEmpty()) {
            QCOMPARE(box->text(), typed);
            QVERIFY2(box->Problem().startsWith(words), qPrintable(box->Problem()));
            QVERIFY2(message->text().endsWith(QStringLiteral("the list keeps %1 days.").arg(days)),
                     qPrintable(message->text()));
        }
    }

    // Everything from the keyboard: the date shortcuts of the shown view,
    // Tab into the table, arrows, Enter to a picture and back, the tabs, and
    // a name for a screen reader on every control.
    // "Why this point?" on a Day row (its key, from the table), from the
    // organ clock's menu (a right press selects the sector under it) and on
    // a Week cell (its key): the core's steps for the first minute of the
    // interval a click would show, ending in its point; Copy gives the same
    // text. By the clock and by the sun.
    // "Add a reminder" on a Find row keeps the row's point for the persons
    // searched for, once however often it is asked, in the saved list.
    void reminderFromAFindRow_data() {
        QTest::addColumn<int>("persons");
        QTest::addColumn<bool>("woman");
        QTest::addColumn<bool>("man");
        QTest::newRow("woman") << int(Persons::Woman) << true << false;
        QTest::newRow("man") << int(Persons::Man) << false << true;
        QTest::newRow("both") << int(Persons::Both) << true << true;
    }
    void reminderFromAFindRow() {
        QFETCH(int, persons);
        QFETCH(bool, woman);
        QFETCH(bool, man);
        PlannerWindow* planner = OpenPlanner();
        planner->Tabs()->setCurrentWidget(planner->Find());
        FindView* find = planner->Find();
        find->SetPersons(static_cast<Persons>(persons));
        find->SetPoint(*PointOfLabel("F3"));
        QTRY_VERIFY(!find->Searching());
        QVERIFY(find->Model()->rowCount() > 1);
        find->Results()->setCurrentIndex(find->Model()->index(1, 0));
        QAction* remind = nullptr;
        for (QAction* action : find->Results()->actions()) {
            if (action->objectName() == QStringLiteral("FindReminderAction")) remind = action;
        }
        QVERIFY(remind != nullptr);
        remind->trigger();
        remind->trigger();
        const std::vector<WatchItem> saved = LoadWatchList();
        QCOMPARE(saved.size(), std::size_t{1});
        QCOMPARE(saved.front().Point, *PointOfLabel("F3"));
        QCOMPARE(saved.front().Woman, woman);
        QCOMPARE(saved.front().Man, man);
        QCOMPARE(saved.front().MinutesAhead, DefaultReminderMinutes);
        QVERIFY(SaveWatchList({}).isEmpty());
    }

    void whyThisPoint_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("solar");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("day row, first") << "day" << false << 0 << 0;
        QTest::newRow("day row, afternoon") << "day" << false << 7 << 0;
        QTest::newRow("day row, last") << "day" << false << 12 << 0;
        QTest::newRow("day row, by the sun") << "day" << true << 3 << 0;
        QTest::newRow("clock sector, by the sun") << "clock" << true << 5 << 0;
        QTest::newRow("week cell Zi, by the clock") << "week" << false << 0 << 2;
        QTest::newRow("week cell, by the clock") << "week" << false << 7 << 6;
        QTest::newRow("week cell, by the sun") << "week" << true << 4 << 3;
        QTest::newRow("find row, by the clock") << "find" << false << 2 << 0;
        QTest::newRow("find row, by the sun") << "find" << true << 1 << 0;
    }
    void whyThisPoint() {
        QFETCH(QString, from);
        QFETCH(bool, solar);
        QFETCH(int, row);
        QFETCH(int, column);
        PlannerWindow* planner = OpenPlanner();
        if (solar) {
            planner->Place()->SetBasis({true, 13.4});
            planner->Place()->Switch()->toggle();
            planner->Place()->Switch()->toggle();
            QTRY_VERIFY(planner->Day()->Time().Basis.Solar);
        }
        const PlanTime time = planner->Day()->Time();
        DayView* day = planner->Day();
        const DaySchedule& schedule = day->Model()->Schedule();
        std::optional<UtcMinute> start;
        PeriodPoints period;
        QWidget* scope = day;
        if (from == QStringLiteral("day")) {
            QTableView* table = day->Table();
            table->setFocus();
            table->setCurrentIndex(table->model()->index(row, 0));
            QTest::keyClick(table, Qt::Key_I, Qt::ControlModifier);
        } else if (from == QStringLiteral("clock")) {
            OrganClock* clock = day->Clock();
            clock->resize(400, 400);
            const auto arcs = OrganClock::SectorArcs(clock->Content());
            const QRectF area(clock->rect());
            const double radius = 0.6 * std::min(area.width(), area.height()) / 2;
            const double angle = (arcs[static_cast<std::size_t>(row)].first +
                                  arcs[static_cast<std::size_t>(row)].second / 2) *
                                 std::numbers::pi / 180.0;
            const QPointF at =
                area.center() + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
            // Sent to the clock alone: the menu itself would wait for a choice.
            QMouseEvent press(QEvent::MouseButtonPress, at, clock->mapToGlobal(at), Qt::RightButton,
                              Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(clock, &press);
            QCOMPARE(day->Table()->currentIndex().row(), row);
            QCOMPARE(clock->contextMenuPolicy(), Qt::ActionsContextMenu);
            QAction* why = nullptr;
            for (QAction* action : clock->actions()) {
                if (action->objectName() == QStringLiteral("WhyAction")) why = action;
            }
            QVERIFY(why != nullptr);
            why->trigger();
        }
        if (from == QStringLiteral("find")) {
            planner->Tabs()->setCurrentWidget(planner->Find());
            FindView* find = planner->Find();
            find->SetPoint(*PointOfLabel("F3"));
            QTRY_VERIFY(!find->Searching());
            QVERIFY(row < find->Model()->rowCount());
            find->Results()->setFocus();
            find->Results()->setCurrentIndex(find->Model()->index(row, 0));
            QTest::keyClick(find->Results(), Qt::Key_I, Qt::ControlModifier);
            const FoundInterval& found = find->Model()->RowAt(row)->Found;
            start = found.Start;
            period = found.Period;
            scope = find;
        } else if (from != QStringLiteral("week")) {
            QVERIFY(row < static_cast<int>(schedule.Rows.size()));
            const ScheduleRow& shown = schedule.Rows[static_cast<std::size_t>(row)];
            start = shown.Start;
            period = shown.Period;
        } else {
            planner->Tabs()->setCurrentWidget(planner->Week());
            QTableView* grid = planner->Week()->Grid();
            const WeekGridModel* model = planner->Week()->Model();
            const QModelIndex cell = model->index(row, column);
            QVERIFY(model->PeriodAt(cell) != nullptr);
            period = *model->PeriodAt(cell);
            grid->setFocus();
            grid->setCurrentIndex(cell);
            QTest::keyClick(grid, Qt::Key_I, Qt::ControlModifier);
            // The interval starts at the reading Enter opens the Day view at.
            QSignalSpy opened(planner->Week(), &WeekView::DayRequested);
            QTest::keyClick(grid, Qt::Key_Return);
            QCOMPARE(opened.count(), 1);
            const DaySchedule& days = model->Days()[static_cast<std::size_t>(column)];
            QCOMPARE(opened.at(0).at(0).value<CalendarDate>(), days.Date);
            const ScheduleRow* shown = model->RowAt(cell);
            const int rowOfMinute = days.RowAt(opened.at(0).at(1).toInt());
            QVERIFY(shown != nullptr || rowOfMinute >= 0);
            start = shown != nullptr ? shown->Start
                                     : days.Rows[static_cast<std::size_t>(rowOfMinute)].Start;
            scope = planner->Week();
        }
        auto* why = scope->findChild<WhyDialog*>(QStringLiteral("WhyDialog"));
        QVERIFY(why != nullptr);
        const ExplanationResult expected = ExplainInstant(*start, time.Zone, time.Basis);
        QVERIFY(expected.Value.has_value());
        QCOMPARE(expected.Value->Period.Point, period.Point);
        QCOMPARE(expected.Value->Period.DoubleHour, period.DoubleHour);
        QStringList lines;
        // The window's English is kelvaro-calc's, word for word.
        for (const ExplanationStep& step : ExplanationSteps(*expected.Value)) {
            lines << QString::fromStdString(cli::StepWords(step, cli::Wording::English));
        }
        QCOMPARE(why->Text(), lines.join(u'\n'));
        QVERIFY(why->Text().contains(QString::fromLatin1(LabelOf(period.Point))));
        QTest::mouseClick(why->findChild<QPushButton*>(QStringLiteral("CopyWhy")), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), why->Text());
        why->close();
    }

    // A switch day in the chosen zone: the Day view says how the clocks
    // switch, and the two passes of a repeated hour carry their offsets.
    void switchDayInTheDayView_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("forward") << QDate(2010, 3, 28)
                                 << QStringLiteral(
                                        "Clocks go forward at 02:00: 02:00-02:59 does not occur.")
                                 << QStringList{};
        QTest::newRow("back") << QDate(2010, 10, 31)
                              << QStringLiteral(
                                     "Clocks go back at 03:00: 02:00-02:59 occurs twice.")
                              << QStringList{"02:00-02:59 (+02:00)", "02:00-02:59 (+01:00)"};
        QTest::newRow("ordinary") << QDate(2010, 10, 30) << QString() << QStringList{};
    }
    void switchDayInTheDayView() {
        QFETCH(QDate, date);
        QFETCH(QString, line);
        QFETCH(QStringList, marked);
        PlannerWindow* planner = OpenPlanner();
        ZoneChooser* chooser = planner->Place()->Zone();
        chooser->lineEdit()->selectAll();
        QTest::keyClicks(chooser->lineEdit(), QStringLiteral("Europe/Berlin"));
        QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
        planner->Day()->SetDate(FromQDate(date));
        auto* switchLine = planner->Day()->findChild<QLabel*>(QStringLiteral("SwitchLine"));
        QVERIFY(switchLine != nullptr);
        QCOMPARE(switchLine->isVisibleTo(planner), !line.isEmpty());
        if (!line.isEmpty()) QCOMPARE(switchLine->text(), line);
        const QAbstractItemModel* table = planner->Day()->Table()->model();
        QStringList shownMarked;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString interval =
                table->index(row, DayTableModel::IntervalColumn).data().toString();
            if (interval.contains(u'(') && interval.contains(u'+')) shownMarked << interval;
        }
        QCOMPARE(shownMarked, marked);
        QCOMPARE(table->rowCount(),
                 static_cast<int>(planner->Day()->Model()->Schedule().Rows.size()));
    }

    // A POSIX rule in TZ names the system's zone in the zone box; another
    // zone chosen and then the rule again give the rule's periods back, and
    // the settings keep no zone for it.
    void systemZoneOfARule() {
        const QByteArray rule("CET-1CEST,M3.5.0,M10.5.0/3");
        const QByteArray old = qgetenv("TZ");
        qputenv("TZ", rule);
        tzset();
        const auto restore = qScopeGuard([&] {
            planner_.reset();
            qputenv("TZ", old);
            tzset();
        });
        now_ = {2003, 7, 6, 14, 5};
        PlannerWindow* planner = OpenPlanner();
        ZoneChooser* chooser = planner->Place()->Zone();
        QCOMPARE(chooser->currentText(), QString::fromLatin1(rule));
        const auto intervals = IntervalsOf(planner->Day()->Model()->Schedule());
        QCOMPARE(intervals, IntervalsOf(ScheduleOf({2003, 7, 6}, PlannerLocalZone(), {})));
        for (const QString& name : {QStringLiteral("Asia/Kolkata"), QString::fromLatin1(rule)}) {
            chooser->lineEdit()->selectAll();
            QTest::keyClicks(chooser->lineEdit(), name);
            QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
            QCOMPARE(chooser->currentText(), name);
        }
        QCOMPARE(IntervalsOf(planner->Day()->Model()->Schedule()), intervals);
        planner->close();
        QVERIFY(!QSettings(QStringLiteral("kelvaro"), QStringLiteral("kelvaro"))
                     .contains(QStringLiteral("Planner/zone")));
    }

    // In a chosen zone, today and the current period are that zone's: the
    // host's clock is read in it.
    void nowInTheChosenZone() {
        now_ = {2003, 12, 6, 14, 5};
        PlannerWindow* planner = OpenPlanner();
        ZoneChooser* chooser = planner->Place()->Zone();
        chooser->lineEdit()->selectAll();
        QTest::keyClicks(chooser->lineEdit(), QStringLiteral("Pacific/Chatham"));
        QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
        const DayMinute there = ReadingInZone({{2003, 12, 6}, 14 * 60 + 5}, PlannerLocalZone(),
                                              *ZoneNamed("Pacific/Chatham").Zone);
        QVERIFY(!(there.Date == CalendarDate{2003, 12, 6}) || there.Minute != 14 * 60 + 5);
        planner->Day()->SetDate(there.Date);
        QVERIFY(planner->Day()->ShowsToday());
        const int current = planner->Day()->Model()->CurrentRow();
        QVERIFY(current >= 0);
        QVERIFY(planner->Day()
                    ->Model()
                    ->Schedule()
                    .Rows[static_cast<std::size_t>(current)]
                    .Interval.Contains(there.Minute));
    }

    // Views that showed today show the new zone's today; a view at another
    // date stays there.
    void viewsFollowTodayIntoANewZone_data() {
        QTest::addColumn<bool>("atToday");
        QTest::newRow("at today") << true;
        QTest::newRow("at another date") << false;
    }
    void viewsFollowTodayIntoANewZone() {
        QFETCH(bool, atToday);
        now_ = {2003, 12, 6, 14, 5};
        PlannerWindow* planner = OpenPlanner();
        const CalendarDate other{2004, 2, 3};
        if (!atToday) {
            planner->Day()->SetDate(other);
            planner->Week()->SetFirstDay(other);
        }
        QCOMPARE(planner->Day()->ShowsToday(), atToday);
        ZoneChooser* chooser = planner->Place()->Zone();
        chooser->lineEdit()->selectAll();
        QTest::keyClicks(chooser->lineEdit(), QStringLiteral("Pacific/Chatham"));
        QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
        const DayMinute there = ReadingInZone({{2003, 12, 6}, 14 * 60 + 5}, PlannerLocalZone(),
                                              *ZoneNamed("Pacific/Chatham").Zone);
        QCOMPARE(planner->Day()->Date(), atToday ? there.Date : other);
        QCOMPARE(planner->Day()->ShowsToday(), atToday);
        QCOMPARE(planner->Week()->ShowsToday(), atToday);
        if (!atToday) QCOMPARE(planner->Week()->FirstDay(), other);
    }

    void keyboardOnly() {
        PlannerWindow* planner = OpenPlanner();
        auto* dayDate = Child<DateField>(planner, "DayDate");
        QTRY_VERIFY(dayDate->hasFocus());  // the keyboard starts in the view, at its date
        // Keys go where a keyboard sends them: to an open pop-up first, which
        // holds the keyboard on a real display (the offscreen one cannot grab it).
        const auto key = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QWidget* popup = QApplication::activePopupWidget();
            QTest::keyClick(popup != nullptr ? popup : QApplication::focusWidget(), Qt::Key(key),
                            modifiers);
        };
        key(Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(planner->Day()->Date(), (CalendarDate{2003, 12, 7}));
        key(Qt::Key_Left, Qt::AltModifier);
        key(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(planner->Day()->Date(), (CalendarDate{2003, 12, 5}));
        key(Qt::Key_Home, Qt::AltModifier);
        QCOMPARE(planner->Day()->Date(), (CalendarDate{2003, 12, 6}));
        QVERIFY(Child<QToolButton>(planner, "PreviousDay")
                    ->toolTip()
                    .contains(QStringLiteral("Alt+Left")));
        QVERIFY(Child<QToolButton>(planner, "NextDay")
                    ->toolTip()
                    .contains(QStringLiteral("Alt+Right")));
        QVERIFY(Child<QToolButton>(planner, "DayToday")
                    ->toolTip()
                    .contains(QStringLiteral("Alt+Home")));

        // Tab reaches the table; arrows move to the 14:05 row's Man cell.
        QTableView* table = planner->Day()->Table();
        for (int presses = 0; presses < 10 && !table->hasFocus(); ++presses) {
            key(Qt::Key_Tab);
        }
        QVERIFY(table->hasFocus());
        table->setCurrentIndex(table->model()->index(0, 0));
        for (int i = 0; i < 7; ++i) {
            key(Qt::Key_Down);
        }
        for (int i = 0; i < 4; ++i) {
            key(Qt::Key_Right);
        }
        QCOMPARE(table->currentIndex().row(), 7);
        QCOMPARE(table->currentIndex().column(), int(DayTableModel::ManColumn));
        bool opened = false;
        WhenShown(Form3, [&] {
            opened = Form3->StaticText3->text() == u"kelvaro - F3 ";
            QTest::keyClick(Form3->Button1, Qt::Key_Space);
        });
        key(Qt::Key_Return);
        QVERIFY(opened);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(planner));
        QTRY_VERIFY(table->hasFocus());

        // Alt+E: the week; Alt+Right there steps a week; Enter on a cell: that day.
        key(Qt::Key_E, Qt::AltModifier);
        QCOMPARE(planner->Tabs()->currentIndex(), int(PlannerWindow::WeekTab));
        // Arriving in the grid, the keyboard shows where it is (the cells'
        // colours hide a focus frame): today's period, or in another week
        // the first cell.
        QTableView* grid = planner->Week()->Grid();
        const WeekGridModel* week = planner->Week()->Model();
        const auto tabToGrid = [&] {
            for (int presses = 0; presses < 10 && !grid->hasFocus(); ++presses) {
                key(Qt::Key_Tab);
            }
        };
        tabToGrid();
        QVERIFY(grid->hasFocus());
        QVERIFY(week->TodayColumn() >= 0 && week->CurrentRow() >= 0);
        QCOMPARE(grid->selectionModel()->selectedIndexes(),
                 QModelIndexList{week->index(week->CurrentRow(), week->TodayColumn())});
        Child<DateField>(planner, "WeekDate")->setFocus();
        key(Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(planner->Week()->FirstDay(), (CalendarDate{2003, 12, 13}));
        tabToGrid();
        QVERIFY(grid->hasFocus());
        QCOMPARE(grid->selectionModel()->selectedIndexes(), QModelIndexList{week->index(0, 0)});
        grid->setCurrentIndex(grid->model()->index(2, 0));
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        QCOMPARE(planner->Tabs()->currentIndex(), int(PlannerWindow::DayTab));
        QCOMPARE(planner->Day()->Date(), (CalendarDate{2003, 12, 14}));
        key(Qt::Key_M, Qt::AltModifier);  // a mnemonic clicks after a short flash
        QTRY_VERIFY(planner->Person()->IsMan());

        // Alt+F carries the keyboard to the point, so a label can be typed at once.
        table->setFocus();
        QTRY_VERIFY(table->hasFocus());
        key(Qt::Key_F, Qt::AltModifier);
        QCOMPARE(planner->Tabs()->currentIndex(), int(PlannerWindow::FindTab));
        auto* chooser = Child<QComboBox>(planner, "FindPoint");
        QTRY_VERIFY(chooser->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("k34"));
        QCOMPARE(planner->Find()->Point(), PointOfLabel("K34"));
        key(Qt::Key_Tab);  // done typing: the box names the point as its list does
        QCOMPARE(chooser->currentText(), QStringLiteral("K34 - Gall Bladder"));
        QCOMPARE(planner->Find()->Point(), PointOfLabel("K34"));
        // The offscreen platform does not hand activation back when the
        // label's pop-up closes; a window manager does.
        planner->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(planner));
        // From the Woman button, outside the views, into the Find view again.
        key(Qt::Key_D, Qt::AltModifier);
        key(Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(!planner->Person()->IsMan());
        QTRY_VERIFY(!planner->Tabs()->currentWidget()->isAncestorOf(QApplication::focusWidget()));
        key(Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(planner->Find()->isAncestorOf(QApplication::focusWidget()));

        for (QWidget* control : planner->findChildren<QWidget*>()) {
            // Qt's own inner parts (qt_...) are described by the control they belong to.
            if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_") ||
                control->focusPolicy() == Qt::NoFocus) {
                continue;
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible != nullptr && !accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->objectName()));
        }
    }

    // F2 opens the Planner at the moment entered in the main window, with
    // its period selected for the person chosen; with no moment, or after
    // NEW, at today.
    void openedAtTheEnteredMoment_data() {
        QTest::addColumn<QString>("time");  // empty: no moment entered
        QTest::addColumn<bool>("cleared");  // NEW pressed after it
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("row");
        QTest::newRow("entered moment") << QStringLiteral("14:05") << false << QDate(2010, 3, 15)
                                        << QStringLiteral("13:00-14:59");
        QTest::newRow("early Zi") << QStringLiteral("00:30") << false << QDate(2010, 3, 15)
                                  << QStringLiteral("00:00-00:59");
        QTest::newRow("no moment") << QString() << false << QDate(2003, 12, 6) << QString();
        QTest::newRow("after NEW")
            << QStringLiteral("14:05") << true << QDate(2003, 12, 6) << QString();
    }
    void openedAtTheEnteredMoment() {
        QFETCH(QString, time);
        QFETCH(bool, cleared);
        QFETCH(QDate, date);
        QFETCH(QString, row);
        CreateWindows();
        PlannerLauncher launcher(PlannerFromModule(QStringLiteral(KELVARO_PLANNER_MODULE_FILE)),
                                 Clock());
        launcher.Attach(*Form1);
        Form1->show();
        QTRY_COMPARE(Application()->ActiveForm(), static_cast<TForm*>(Form1));
        if (!time.isEmpty()) {
            for (const auto& [box, text] : {std::pair{Form1->Edit1, QStringLiteral("2010")},
                                            {Form1->Edit3, QStringLiteral("3")},
                                            {Form1->Edit4, QStringLiteral("15")},
                                            {Form1->Edit2, time}}) {
                box->setText(text);
                QTest::keyClick(box, Qt::Key_Return);
            }
            QVERIFY(Form1->EnteredMoment().has_value());
        }
        if (cleared) {
            Form1->Button4->click();
        }
        for (int opening = 0; opening < 2; ++opening) {  // the first and a later F2
            Form1->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            // The window is the module's: its own classes are known there only.
            QWidget* planner = launcher.Window();
            QVERIFY(planner != nullptr);
            auto* dayDate = Child<QLineEdit>(planner, "DayDate");
            QCOMPARE(dayDate->text(), date.toString(Qt::ISODate));
            const QTableView* table = Child<QTableView>(planner, "DayTable");
            const QModelIndex current = table->currentIndex();
            if (row.isEmpty()) {
                QVERIFY(!current.isValid());
            } else {
                QCOMPARE(Child<QTabWidget>(planner, "PlannerTabs")->currentIndex(),
                         int(PlannerWindow::DayTab));
                QVERIFY(Cell(current.model(), current.row(), 0).startsWith(row));
                QCOMPARE(current.column(), int(DayTableModel::WomanColumn));
            }
            // Moved away: the next F2 comes back.
            dayDate->selectAll();
            QTest::keyClicks(dayDate, QStringLiteral("2005-05-05"));
            QTest::keyClick(dayDate, Qt::Key_Return);
            QCOMPARE(dayDate->text(), QStringLiteral("2005-05-05"));
        }
    }

    // A date typed in full is taken as soon as it is complete, as ISO and
    // as the locale's short form; half a date, or one outside the range,
    // changes nothing and is put back when the box is left.
    void dateTypedInFull_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("taken");  // invalid: the date stays
        const QDate date(2010, 3, 15);
        const QString shortForm = QLocale().toString(date, QLocale::ShortFormat);
        for (const char* field : {"DayDate", "WeekDate"}) {
            QTest::addRow("%s ISO", field) << field << QStringLiteral("2010-03-15") << date;
            QTest::addRow("%s short form %s", field, qPrintable(shortForm))
                << field << shortForm << date;
            QTest::addRow("%s half typed", field)
                << field << QStringLiteral("2010-03-1") << QDate();
            QTest::addRow("%s after the range", field)
                << field << QStringLiteral("2062-01-01") << QDate();
            QTest::addRow("%s no date", field) << field << QStringLiteral("2010-02-30") << QDate();
        }
        QTest::newRow("last date")
            << "DayDate" << QStringLiteral("2061-12-31") << QDate(2061, 12, 31);
    }
    void dateTypedInFull() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QDate, taken);
        PlannerWindow* planner = OpenPlanner();
        const bool week = field == u"WeekDate";
        planner->Tabs()->setCurrentIndex(week ? PlannerWindow::WeekTab : PlannerWindow::DayTab);
        auto* box = planner->findChild<DateField*>(field);
        QVERIFY(box != nullptr);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        const auto shown = [&] {
            return ToQDate(week ? planner->Week()->FirstDay() : planner->Day()->Date());
        };
        const QDate before = shown();
        box->selectAll();
        QTest::keyClicks(box, typed);
        const QDate expected = taken.isValid() ? taken : before;
        QCOMPARE(shown(), expected);  // before Enter: taken when complete
        QCOMPARE(box->text(), typed);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), expected.toString(Qt::ISODate));
        QCOMPARE(shown(), expected);
        // The weekday beside the date, not inside it.
        QCOMPARE(Child<QLabel>(planner, week ? "WeekWeekday" : "DayWeekday")->text(),
                 Text(WeekdayName(WeekdayOf(FromQDate(expected)))));
    }

    // The bar's shortcuts act from every text field of the window, which
    // would otherwise take Ctrl+E (end of line) for itself.
    void barShortcutsFromEveryField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        const std::pair<const char*, int> fields[] = {{"DayDate", PlannerWindow::DayTab},
                                                      {"WeekDate", PlannerWindow::WeekTab},
                                                      {"FindPoint", PlannerWindow::FindTab},
                                                      {"FindFrom", PlannerWindow::FindTab},
                                                      {"SolarLongitude", PlannerWindow::DayTab}};
        const std::pair<const char*, QKeySequence> actions[] = {
            {"ExportAction", QKeySequence(Qt::CTRL | Qt::Key_E)},
            {"PrintAction", QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"CopyClockAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}};
        for (const auto& [field, tab] : fields) {
            for (const auto& [action, keys] : actions) {
                QTest::addRow("%s %s", field, action) << field << tab << action << keys;
            }
        }
    }
    void barShortcutsFromEveryField() {
        QFETCH(QString, field);
        QFETCH(int, tab);
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        PlannerWindow* planner = OpenPlanner();
        planner->Tabs()->setCurrentIndex(tab);
        auto* shortcut = planner->findChild<QAction*>(action);
        QVERIFY(shortcut != nullptr && shortcut->shortcut() == keys);
        // Counted, not run: the dialogs behind them are tested elsewhere.
        shortcut->disconnect(planner->Output());
        QSignalSpy triggered(shortcut, &QAction::triggered);
        auto* box = planner->findChild<QWidget*>(field);
        QVERIFY(box != nullptr);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()));
        GreedyField greedy;
        QApplication::focusWidget()->installEventFilter(&greedy);
        QTest::keyClick(QApplication::focusWidget(), keys[0].key(), keys[0].keyboardModifiers());
        QCOMPARE(triggered.count(), 1);
    }

    // Previous and next are off where they could not step, at the ends of
    // the range, and on everywhere else; the table keeps its place whether
    // or not the date is today and its row reads "Now".
    void stepsAtTheEndsOfTheRange_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::newRow("first date") << QDate(2002, 1, 1) << false << true;
        QTest::newRow("day after it") << QDate(2002, 1, 2) << true << true;
        QTest::newRow("today") << QDate(2003, 12, 6) << true << true;
        QTest::newRow("day before the last") << QDate(2061, 12, 30) << true << true;
        QTest::newRow("last date") << QDate(2061, 12, 31) << true << false;
    }
    void stepsAtTheEndsOfTheRange() {
        QFETCH(QDate, date);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        PlannerWindow* planner = OpenPlanner();
        QTableView* table = planner->Day()->Table();
        const int columnsAtToday = table->horizontalHeader()->mapTo(planner, QPoint()).x();
        for (const char* view : {"Day", "Week"}) {
            const bool day = view == std::string_view("Day");
            planner->Tabs()->setCurrentIndex(day ? PlannerWindow::DayTab : PlannerWindow::WeekTab);
            if (day) {
                planner->Day()->SetDate(FromQDate(date));
            } else {
                planner->Week()->SetFirstDay(FromQDate(date));
            }
            auto* before = Child<QToolButton>(planner, day ? "PreviousDay" : "PreviousWeek");
            auto* after = Child<QToolButton>(planner, day ? "NextDay" : "NextWeek");
            QCOMPARE(before->isEnabled(), previous);
            QCOMPARE(after->isEnabled(), next);
        }
        planner->Tabs()->setCurrentIndex(PlannerWindow::DayTab);
        QCoreApplication::processEvents();
        QCOMPARE(table->horizontalHeader()->mapTo(planner, QPoint()).x(), columnsAtToday);
    }

    // The zone is chosen by typing part of its name; only a listed zone is
    // taken, every view is read in it, the longitude can come from its city,
    // the header names it, and it is there again in the next run.
    void placeChooser_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("zone");  // empty: the typing is refused
        QTest::newRow("a listed zone") << "Europe/Berlin"
                                       << "Europe/Berlin";
        QTest::newRow("whatever the case") << "asia/tokyo"
                                           << "Asia/Tokyo";
        QTest::newRow("not a zone") << "Nowhere/City" << QString();
        QTest::newRow("a path") << "../../etc/passwd" << QString();
        // Names beyond the zone table, and cities as people write them.
        QTest::newRow("a city") << "Chatham"
                                << "Pacific/Chatham";
        QTest::newRow("a city with a space") << "lord howe"
                                             << "Australia/Lord_Howe";
        QTest::newRow("a city as the zone writes it") << "Lord_Howe"
                                                      << "Australia/Lord_Howe";
        QTest::newRow("a zone that links to another") << "Europe/Oslo"
                                                      << "Europe/Oslo";
        QTest::newRow("its city") << "amsterdam"
                                  << "Europe/Amsterdam";
        QTest::newRow("part of many names") << "Indiana" << QString();
    }
    void placeChooser() {
        QFETCH(QString, typed);
        QFETCH(QString, zone);
        const QString system = QString::fromStdString(PlannerLocalZone().Name());
        {
            PlannerWindow* planner = OpenPlanner();
            ZoneChooser* chooser = planner->Place()->Zone();
            QCOMPARE(chooser->Zone(), system);
            // Typing filters the list anywhere in a name.
            chooser->setFocus();
            chooser->lineEdit()->selectAll();
            QTest::keyClicks(chooser->lineEdit(), QStringLiteral("berl"));
            const QAbstractItemModel* shown = chooser->completer()->completionModel();
            QVERIFY(shown->rowCount() >= 1);
            for (int row = 0; row < shown->rowCount(); ++row) {
                QVERIFY(
                    shown->index(row, 0).data().toString().contains(u"berl", Qt::CaseInsensitive));
            }
            chooser->lineEdit()->selectAll();
            QTest::keyClicks(chooser->lineEdit(), typed);
            QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
            const QString chosen = zone.isEmpty() ? system : zone;
            QCOMPARE(chooser->Zone(), chosen);
            QCOMPARE(chooser->currentText(), chosen);
            // A refused name is said to be refused, beside the box.
            QLabel* message = planner->Place()->ZoneMessage();
            QCOMPARE(message->isVisibleTo(planner), zone.isEmpty());
            if (zone.isEmpty())
                QVERIFY2(message->text().contains(typed), qPrintable(message->text()));
            const ZoneRules rules = *ZoneNamed(chosen.toStdString()).Zone;
            const PlanTime time{rules, TimeBasis{}};
            QCOMPARE(planner->Day()->Time(), time);
            QCOMPARE(planner->Week()->Time(), time);
            QCOMPARE(planner->Find()->Time(), time);
            QCOMPARE(planner->TimeHeader()->isVisibleTo(planner), chosen != system);
            if (chosen != system) {
                QVERIFY(planner->TimeHeader()->text().contains(chosen));
            }
            // The city's longitude, from the zone table.
            const auto degrees = LongitudeOfZone(chosen.toStdString());
            QCOMPARE(planner->Place()->PlaceLongitude()->isEnabled(), degrees.has_value());
            if (degrees) {
                planner->Place()->Switch()->setChecked(true);
                planner->Place()->PlaceLongitude()->click();
                QCOMPARE(planner->Place()->Basis().Longitude, *degrees);
                QCOMPARE(planner->Day()->Time(), (PlanTime{rules, TimeBasis{true, *degrees}}));
                QVERIFY(planner->TimeHeader()->text().contains(chosen) || chosen == system);
            }
            planner->close();
            planner_.reset();
        }
        PlannerWindow* again = OpenPlanner();
        QCOMPARE(again->Place()->Zone()->Zone(), zone.isEmpty() ? system : zone);
        const QSettings store(QStringLiteral("kelvaro"), QStringLiteral("kelvaro"));
        QCOMPARE(store.contains(QStringLiteral("Planner/zone")), !zone.isEmpty() && zone != system);
    }

    // A week with a day whose clocks switch names its rows by its ordinary
    // days, wherever in the week the switched day falls; that day's cells
    // still give their own pieces.
    void weekRowsOnASwitchWeek_data() {
        QTest::addColumn<QDate>("first");
        QTest::newRow("the switch first") << QDate(2010, 10, 31);
        QTest::newRow("the switch last") << QDate(2010, 10, 25);
    }
    void weekRowsOnASwitchWeek() {
        QFETCH(QDate, first);
        PlannerWindow* planner = OpenPlanner();
        ZoneChooser* chooser = planner->Place()->Zone();
        chooser->lineEdit()->selectAll();
        QTest::keyClicks(chooser->lineEdit(), QStringLiteral("Europe/Berlin"));
        QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
        planner->Tabs()->setCurrentIndex(PlannerWindow::WeekTab);
        planner->Week()->SetFirstDay(FromQDate(first));
        const QAbstractItemModel* model = planner->Week()->Grid()->model();
        QCOMPARE(model->headerData(0, Qt::Vertical).toString(),
                 QStringLiteral("00:00-00:59 and 23:00-23:59"));
        QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QStringLiteral("01:00-02:59"));
        const int switched = static_cast<int>(first.daysTo(QDate(2010, 10, 31)));
        QVERIFY2(model->index(1, switched)
                     .data(Qt::ToolTipRole)
                     .toString()
                     .contains(QStringLiteral("01:00-01:59 and 02:00-02:59 and 02:00-02:59")),
                 qPrintable(model->index(1, switched).data(Qt::ToolTipRole).toString()));
    }

    // A city of the world typed in the zone box takes its zone, is named
    // beside the box, and gives "Use this place's longitude" its longitude
    // (GeoNames' figures), until a zone is chosen by name. A zone's own city
    // still means the zone; a name that is neither is refused.
    void cityOfTheWorld_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("zone");      // empty: refused
        QTest::addColumn<double>("longitude");  // NaN: the zone table's
        QTest::addColumn<QString>("said");      // under the bar, in part
        QTest::addColumn<QString>("messages");  // the locale of messages; empty: the test's
        const double table = std::nan("");
        QTest::newRow("Graz") << "Graz"
                              << "Europe/Vienna" << 15.45 << "Graz, Styria, Austria: Europe/Vienna."
                              << "";
        QTest::newRow("the most populous of a name")
            << "springfield"
            << "America/Chicago" << -93.2982
            << "Springfield, Missouri, United States of America: America/Chicago. 7 more places"
            << "";
        QTest::newRow("with its state") << "Springfield, Illinois"
                                        << "America/Chicago" << -89.6437 << "Springfield, Illinois"
                                        << "";
        QTest::newRow("with its state, any case") << "springfield, ohio"
                                                  << "America/New_York" << -83.8088 << "Ohio"
                                                  << "";
        QTest::newRow("a zone's city is the zone") << "Vienna"
                                                   << "Europe/Vienna" << table << ""
                                                   << "";
        QTest::newRow("neither") << "Xyzzyville"
                                 << "" << table << "No zone or city"
                                 << "";
        // The library names cities in the reader's language where it can,
        // and takes both those names and the English ones.
        QTest::newRow("in Russian") << "Грац"
                                    << "Europe/Vienna" << 15.45 << "Грац, Штирия, Австрия"
                                    << "ru_RU.UTF-8";
        QTest::newRow("in English, read in Chinese") << "Graz"
                                                     << "Europe/Vienna" << 15.45 << "格拉茨"
                                                     << "zh_CN.UTF-8";
    }
    void cityOfTheWorld() {
        QFETCH(QString, typed);
        QFETCH(QString, zone);
        QFETCH(double, longitude);
        QFETCH(QString, said);
        QFETCH(QString, messages);
        // The messages' locale as a desktop in that language has it, for
        // this row alone.
        const QByteArray language = qgetenv("LANGUAGE");
        const std::string before = setlocale(LC_MESSAGES, nullptr);
        const auto restore = qScopeGuard([&] {
            qputenv("LANGUAGE", language);
            setlocale(LC_MESSAGES, before.c_str());
        });
        if (!messages.isEmpty()) {
            QVERIFY(setlocale(LC_MESSAGES, qPrintable(messages)) != nullptr);
            qputenv("LANGUAGE", messages.section(u'.', 0, 0).toLocal8Bit());
        }
        const QString system = QString::fromStdString(PlannerLocalZone().Name());
        PlannerWindow* planner = OpenPlanner();
        PlaceBar* place = planner->Place();
        ZoneChooser* chooser = place->Zone();
        chooser->lineEdit()->selectAll();
        chooser->lineEdit()->insert(typed);  // keyClicks types ASCII only
        QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
        const QString chosen = zone.isEmpty() ? system : zone;
        QCOMPARE(chooser->Zone(), chosen);
        QCOMPARE(planner->Day()->Time().Zone.Name(), chosen.toStdString());
        QCOMPARE(place->ZoneMessage()->isVisibleTo(planner), !said.isEmpty());
        QVERIFY2(place->ZoneMessage()->text().contains(said),
                 qPrintable(place->ZoneMessage()->text()));

        const std::optional<double> zoneCity = LongitudeOfZone(chosen.toStdString());
        const std::optional<double> expected =
            std::isnan(longitude) ? zoneCity : std::optional<double>(longitude);
        QCOMPARE(place->PlaceLongitude()->isEnabled(), expected.has_value());
        if (expected) {
            place->Switch()->setChecked(true);
            place->PlaceLongitude()->click();
            QVERIFY2(std::abs(place->Basis().Longitude - *expected) < 0.01,
                     qPrintable(QString::number(place->Basis().Longitude)));
        }
        // A zone chosen by name is the zone table's again.
        chooser->lineEdit()->selectAll();
        QTest::keyClicks(chooser->lineEdit(), QStringLiteral("Europe/Berlin"));
        QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
        place->PlaceLongitude()->click();
        QCOMPARE(place->Basis().Longitude, *LongitudeOfZone("Europe/Berlin"));
    }

    // By the sun the organ clock has a sector for every row of the Day
    // table, on the row's own arc, and the selected and Now sectors are the
    // selected and Now rows.
    void organClockShowsTheRows_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QDate>("date");
        QTest::newRow("13.40 E in UTC") << "UTC" << 13.40 << QDate(2026, 12, 17);
        QTest::newRow("75 W in UTC") << "UTC" << -75.0 << QDate(2026, 12, 17);
        QTest::newRow("Berlin, clocks forward") << "Europe/Berlin" << 13.40 << QDate(2026, 3, 29);
        QTest::newRow("Berlin, clocks back") << "Europe/Berlin" << 13.40 << QDate(2026, 10, 25);
    }
    void organClockShowsTheRows() {
        QFETCH(QString, zone);
        QFETCH(double, longitude);
        QFETCH(QDate, date);
        now_ = {date.year(), date.month(), date.day(), 9, 30};
        PlannerWindow* planner = OpenPlanner();
        ZoneChooser* chooser = planner->Place()->Zone();
        chooser->lineEdit()->selectAll();
        QTest::keyClicks(chooser->lineEdit(), zone);
        QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
        QCOMPARE(chooser->Zone(), zone);
        planner->Place()->Longitude()->SetValue(longitude);
        planner->Place()->Switch()->setChecked(true);
        const ZoneRules rules = *ZoneNamed(zone.toStdString()).Zone;
        const DaySchedule expected = ScheduleOf(FromQDate(date), rules, TimeBasis{true, longitude});

        DayView* day = planner->Day();
        OrganClock* clock = day->Clock();
        const OrganClockContent& content = clock->Content();
        QVERIFY(OrganClock::ShowsRows(content));
        QCOMPARE(content.Schedule.Rows.size(), expected.Rows.size());
        const auto arcs = OrganClock::SectorArcs(content);
        QCOMPARE(arcs.size(), expected.Rows.size());
        double total = 0;
        for (std::size_t i = 0; i < arcs.size(); ++i) {
            const ScheduleRow& row = expected.Rows[i];
            // Each arc as long as its row in real time, one after the other.
            const double length = expected.Rows.back().End - expected.Rows.front().Start;
            QVERIFY(std::abs(arcs[i].second - (row.End - row.Start) * 360.0 / length) < 1e-6);
            if (i > 0)
                QVERIFY(std::abs(arcs[i].first - arcs[i - 1].first - arcs[i - 1].second) < 1e-6);
            total += arcs[i].second;
            QCOMPARE(content.Schedule.Rows[i].Period.HourCode, row.Period.HourCode);
        }
        QVERIFY(std::abs(total - 360.0) < 1e-6);

        // Each hour's tick stands in the sector of that reading's row, as far
        // into it as the reading is into the row; a skipped hour has none.
        const auto ticks = OrganClock::HourTicks(content);
        int hours = 0;
        for (int hour = 0; hour < 24; ++hour) hours += expected.RowAt(hour * 60) >= 0 ? 1 : 0;
        QCOMPARE(int(ticks.size()), hours);
        for (const auto& [hour, angle] : ticks) {
            const int r = expected.RowAt(hour * 60);
            QVERIFY(r >= 0);
            const ScheduleRow& row = expected.Rows[static_cast<std::size_t>(r)];
            const auto& [start, span] = arcs[static_cast<std::size_t>(r)];
            const double into =
                double(hour * 60 - row.Interval.First) / double(row.End - row.Start);
            QVERIFY2(std::abs(angle - (start + into * span)) < 1e-6,
                     qPrintable(QString::number(hour)));
        }

        // The Now sector is the Now row, and the hand stands in it.
        const int nowRow = day->Model()->CurrentRow();
        QVERIFY(nowRow >= 0);
        QCOMPARE(content.HighlightedRow, nowRow);
        // The host's clock reads 09:30 in the system's zone; the row is the
        // one holding that instant.
        QCOMPARE(nowRow, expected.RowAtInstant(
                             PlannerLocalZone()
                                 .InstantsOf(ReadingMinuteOf(FromQDate(date), 9 * 60 + 30))
                                 .First));

        // A click on a sector's middle selects its row; the table's
        // selection is the selected sector.
        clock->resize(400, 400);
        const QRectF area(clock->rect());
        const QPointF centre = area.center();
        const double radius = 0.6 * std::min(area.width(), area.height()) / 2;
        for (std::size_t i = 0; i < arcs.size(); ++i) {
            if (arcs[i].second < 1.0) continue;  // too thin to hit by a pixel
            const double angle = (arcs[i].first + arcs[i].second / 2) * std::numbers::pi / 180.0;
            const QPoint at =
                (centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle))).toPoint();
            QCOMPARE(OrganClock::SectorAt(area, content, at), int(i));
            QTest::mouseClick(clock, Qt::LeftButton, {}, at);
            QCOMPARE(day->Table()->currentIndex().row(), int(i));
            QCOMPARE(clock->Content().SelectedRow, int(i));
        }
        day->Table()->setCurrentIndex(day->Model()->index(nowRow, 0));
        QCOMPARE(clock->Content().SelectedRow, nowRow);
    }

    // By the sun the Week grid holds every row of every day, each column
    // the core's rows of its own date.
    void weekGridByTheSun_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QDate>("first");
        QTest::newRow("13.40 E in UTC") << "UTC" << 13.40 << QDate(2026, 12, 14);
        QTest::newRow("75 W in UTC") << "UTC" << -75.0 << QDate(2026, 12, 14);
        QTest::newRow("Berlin, clocks forward") << "Europe/Berlin" << 13.40 << QDate(2026, 3, 26);
    }
    void weekGridByTheSun() {
        QFETCH(QString, zone);
        QFETCH(double, longitude);
        QFETCH(QDate, first);
        PlannerWindow* planner = OpenPlanner();
        ZoneChooser* chooser = planner->Place()->Zone();
        chooser->lineEdit()->selectAll();
        QTest::keyClicks(chooser->lineEdit(), zone);
        QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
        planner->Place()->Longitude()->SetValue(longitude);
        planner->Place()->Switch()->setChecked(true);
        planner->Week()->SetFirstDay(FromQDate(first));
        const ZoneRules rules = *ZoneNamed(zone.toStdString()).Zone;
        const QAbstractItemModel* model = planner->Week()->Grid()->model();
        std::vector<DaySchedule> days;
        std::size_t most = 0;
        for (int column = 0; column < 7; ++column) {
            days.push_back(
                ScheduleOf(*AddDays(FromQDate(first), column), rules, TimeBasis{true, longitude}));
            most = std::max(most, days.back().Rows.size());
        }
        QCOMPARE(model->columnCount(), 7);
        QCOMPARE(model->rowCount(), int(most));
        const bool shared = SameRows(days);
        for (int column = 0; column < 7; ++column) {
            const DaySchedule& day = days[static_cast<std::size_t>(column)];
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex cell = model->index(row, column);
                if (row >= static_cast<int>(day.Rows.size())) {
                    QVERIFY(cell.data().toString().isEmpty());
                    continue;
                }
                const ScheduleRow& expected = day.Rows[static_cast<std::size_t>(row)];
                const QString text = cell.data().toString();
                QVERIFY2(text.endsWith(GridText(expected.Period.For(false))), qPrintable(text));
                QCOMPARE(text.startsWith(IntervalText(expected.Interval)), !shared);
                QVERIFY(cell.data(Qt::ToolTipRole)
                            .toString()
                            .startsWith(LongDateText(day.Date) + QStringLiteral(", ") +
                                        IntervalText(expected.Interval) + QStringLiteral(": ")));
                QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>().color(),
                         MeridianColor(expected.Period.Meridian, QApplication::palette()));
            }
        }
        // Every line of a cell has room: the rows grow to their text.
        QTableView* grid = planner->Week()->Grid();
        QCoreApplication::processEvents();
        const int lines = shared ? 2 : 3;
        for (int row = 0; row < model->rowCount(); ++row) {
            QVERIFY2(grid->rowHeight(row) >= lines * grid->fontMetrics().height(),
                     qPrintable(QString::number(grid->rowHeight(row))));
        }
    }

    // The Find over the whole range by the sun runs off the window's thread:
    // the event loop keeps turning within 100 ms until the list arrives, and
    // only the newest request is shown.
    void findSearchesOffTheThread() {
        PlannerWindow* planner = OpenPlanner();
        planner->Place()->Longitude()->SetValue(13.40);
        planner->Place()->Switch()->setChecked(true);
        FindView* find = planner->Find();
        planner->Tabs()->setCurrentIndex(PlannerWindow::FindTab);
        QTRY_VERIFY(!find->Searching());
        find->SetFrom(FirstDate);
        find->SetPoint(*PointOfLabel("F3"));  // a request soon overtaken
        QElapsedTimer clock;
        clock.start();
        find->SetDays(DaysInRange);
        QVERIFY(clock.elapsed() < 100);
        QVERIFY(find->Searching());
        QSignalSpy finished(find, &FindView::SearchFinished);
        qint64 longest = 0;
        qint64 last = clock.elapsed();
        QTimer beat;
        beat.setInterval(10);
        connect(&beat, &QTimer::timeout, this, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        beat.start();
        QTRY_VERIFY_WITH_TIMEOUT(!find->Searching(), 120000);
        beat.stop();
        qInfo("whole range by the sun: %lld ms, longest turn of the event loop %lld ms",
              static_cast<long long>(clock.elapsed()), static_cast<long long>(longest));
        QVERIFY2(longest < 100, qPrintable(QString::number(longest)));
        QCOMPARE(finished.count(), 1);
        const SearchResult expected = FindActivePeriods(*PointOfLabel("F3"), FirstDate, DaysInRange,
                                                        PlannerLocalZone(), TimeBasis{true, 13.40});
        QCOMPARE(find->Result().Found.size(), expected.Found.size());
        QCOMPARE(find->Result().LastDay, expected.LastDay);
        QCOMPARE(find->Results()->model()->rowCount(), int(expected.Found.size()) * 2);
    }

    // Only in working hours: the list, and so the exports and Why, hold the
    // core's parts; the line above names the next part or says there is none.
    void findInWorkingHours() {
        PlannerWindow* planner = OpenPlanner();
        FindView* find = planner->Find();
        QTRY_VERIFY(!find->Searching());
        find->SetFrom({2026, 12, 20});
        find->SetPoint(*PointOfLabel("F3"));
        find->SetDays(11);
        const WorkingWeek week = *ReadWorkingHours("mon-fri 09:00-12:30,14:30-18:00").Week;
        find->SetWorkingHours(true, week, 20);
        QTRY_VERIFY(!find->Searching());
        const SearchResult whole =
            FindActivePeriods(*PointOfLabel("F3"), {2026, 12, 20}, 11, PlannerLocalZone(), {});
        const std::vector<WorkingOpening> parts =
            WithinHours(whole.Found, week, PlannerLocalZone(), {}, 20);
        QVERIFY(!parts.empty());
        QCOMPARE(find->Result().Found.size(), parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            QCOMPARE(find->Result().Found[i].Start, parts[i].Part.Start);
            QCOMPARE(find->Result().Found[i].End, parts[i].Part.End);
        }
        QVERIFY2(find->HoursLine().startsWith(QStringLiteral("F3 ")),
                 qPrintable(find->HoursLine()));
        find->SetWorkingHours(false, week, 20);
        QTRY_VERIFY(!find->Searching());
        QCOMPARE(find->Result().Found.size(), whole.Found.size());
        QVERIFY(find->HoursLine().isEmpty());
    }

    void workingHoursEditorRefuses_data() {
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QString>("problem");
        QTest::newRow("closed") << ""
                                << "";
        QTest::newRow("two ranges") << "09:00-12:30, 14:00-18:00"
                                    << "";
        QTest::newRow("ends before it starts") << "18:00-14:00"
                                               << "'18:00-14:00' ends before it starts";
        QTest::newRow("overlap") << "09:00-13:00, 12:00-18:00"
                                 << "'09:00-13:00, 12:00-18:00' overlap";
        QTest::newRow("no range")
            << "nine to five"
            << "'nine to five' is not a range of clock time such as 09:00-12:30";
    }
    void workingHoursEditorRefuses() {
        QFETCH(QString, ranges);
        QTEST(WorkingHoursDialog::ProblemOf(ranges), "problem");
    }

    // The classical points layer: off by default, then a column of the Day
    // table and a ring of the organ clock, named as points on the body.
    void classicalPointsLayer() {
        PlannerWindow* planner = OpenPlanner();
        DayView* day = planner->Day();
        QCOMPARE(day->Model()->columnCount(), 5);
        QVERIFY(!day->Clock()->Content().Classical);
        day->SetClassical(true);
        QCOMPARE(day->Model()->columnCount(), 6);
        QVERIFY(day->Model()
                    ->headerData(DayTableModel::ClassicalColumn, Qt::Horizontal, Qt::DisplayRole)
                    .toString()
                    .contains(QStringLiteral("on the body")));
        const ScheduleRow& row = day->Model()->Schedule().Rows.front();
        const ClassicalPoints points = ClassicalPointsOf(row.Period.Meridian);
        QVERIFY(
            day->Model()
                ->index(0, DayTableModel::ClassicalColumn)
                .data()
                .toString()
                .startsWith(QStringLiteral("H %1, S %2")
                                .arg(QString::fromUtf8(points.Own.Horary.data(),
                                                       qsizetype(points.Own.Horary.size())),
                                     QString::fromUtf8(points.Own.Sedation.data(),
                                                       qsizetype(points.Own.Sedation.size())))));
        QVERIFY(day->Clock()->Content().Classical);
        day->SetClassical(false);
        QCOMPARE(day->Model()->columnCount(), 5);
    }

    // Steps of the longitude held down reach the views once they pause.
    void longitudeStepsSettle() {
        PlannerWindow* planner = OpenPlanner();
        PlaceBar* bar = planner->Place();
        bar->SetBasis({true, 10.0});
        bar->Switch()->toggle();
        bar->Switch()->toggle();
        QSignalSpy changes(bar, &PlaceBar::BasisChanged);
        for (int step = 0; step < 8; ++step) bar->Longitude()->stepBy(1);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(planner->Day()->Time().Basis.Longitude, 10.0);
        QTRY_COMPARE(changes.count(), 1);
        QCOMPARE(planner->Day()->Time().Basis.Longitude, 12.0);
    }

    // Size, tab and person come back in the next run.
    void settingsRestored() {
        {
            PlannerWindow* planner = OpenPlanner();
            planner->resize(740, 580);  // within the test's screen, whose size wins
            planner->Tabs()->setCurrentIndex(PlannerWindow::FindTab);
            planner->Person()->SetMan(true);
            planner->close();
            planner_.reset();
        }
        PlannerWindow* again = OpenPlanner();
        QCOMPARE(again->size(), QSize(740, 580));
        QCOMPARE(again->Tabs()->currentIndex(), int(PlannerWindow::FindTab));
        QVERIFY(again->Person()->IsMan());
        QVERIFY(Child<QToolButton>(again, "ManSwitch")->isChecked());
        QCOMPARE(again->Week()->Model()->index(0, 0).data().toString(),
                 GridText(WeekOf({2003, 12, 6})[0].Periods[ZiPeriod].Man));
    }

    // Saved geometry from another screen or a hand-edited file: the window
    // opens wholly on the screen that exists, and a saved size that fits
    // is kept.
    void savedGeometryOnTheScreen_data() {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<bool>("sizeKept");
        QTest::newRow("huge") << QRect(0, 0, 99999, 99999) << false;
        QTest::newRow("partly below the screen") << QRect(20, 300, 720, 560) << true;
        QTest::newRow("beyond every screen") << QRect(5000, -3000, 720, 560) << true;
    }
    void savedGeometryOnTheScreen() {
        QFETCH(QRect, saved);
        QFETCH(bool, sizeKept);
        {
            QWidget shape;
            shape.setGeometry(saved);
            QSettings(QStringLiteral("kelvaro"), QStringLiteral("kelvaro"))
                .setValue(QStringLiteral("Planner/geometry"), shape.saveGeometry());
        }
        PlannerWindow* planner = OpenPlanner();
        const QRect area = planner->screen()->availableGeometry();
        QVERIFY2(area.contains(planner->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(planner->frameGeometry().x())
                                .arg(planner->frameGeometry().y())
                                .arg(planner->frameGeometry().width())
                                .arg(planner->frameGeometry().height())));
        if (sizeKept) {
            QCOMPARE(planner->size(), saved.size());
        }
    }

    // Settings that cannot be written (a folder where the file goes, a file
    // where its folder goes): the window says so as it opens, with the
    // reason; saving the watch list says why it failed; what stands in the
    // way is left as it was.
    void settingsNotWritable_data() {
        QTest::addColumn<bool>("folderForFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder in the file's place") << true << "kelvaro.conf is a folder";
        QTest::newRow("a file in the folder's place") << false << "cannot be made";
    }
    void settingsNotWritable() {
        QFETCH(bool, folderForFile);
        QFETCH(QString, reason);
        const QString file =
            QSettings(QStringLiteral("kelvaro"), QStringLiteral("kelvaro")).fileName();
        const QString blocked = folderForFile ? file : QFileInfo(file).absolutePath();
        QVERIFY(QDir(QFileInfo(file).absolutePath()).removeRecursively());
        const auto restore = qScopeGuard([&] {
            QFile::remove(blocked);
            QDir(blocked).removeRecursively();
            QDir().mkpath(QFileInfo(file).absolutePath());
        });
        if (folderForFile) {
            QVERIFY(QDir().mkpath(file));
        } else {
            QFile standIn(blocked);
            QVERIFY(standIn.open(QIODevice::WriteOnly));
            standIn.write("not a folder\n");
        }
        PlannerWindow* planner = OpenPlanner();
        const QLabel* notice = planner->Now()->NoticeLine();
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().contains(reason), qPrintable(notice->text()));
        const QString why = SaveWatchList({WatchItem{0, -1, false, true, 10}});
        QVERIFY2(why.contains(reason), qPrintable(why));
        planner->close();
        planner_.reset();
        QCOMPARE(QFileInfo(blocked).isDir(), folderForFile);
        QCOMPARE(QFileInfo(blocked).isFile(), !folderForFile);
    }

    // Values the Planner does not write take their defaults, and a file it
    // could not read is left as the user wrote it.
    void badSettingsLeftAlone_data() {
        QTest::addColumn<QByteArray>("planner");
        QTest::newRow("undecided sun, longitude past the range")
            << QByteArray("solar=maybe\nlongitude=999\n");
        QTest::newRow("sun on at a longitude with a comma")
            << QByteArray("solar=true\nlongitude=\"13,4\"\n");
        QTest::newRow("sun on at an exponent") << QByteArray("solar=true\nlongitude=1e2\n");
        QTest::newRow("sun on without a longitude") << QByteArray("solar=true\n");
        QTest::newRow("tab and person unknown") << QByteArray("tab=7\nperson=child\n");
        QTest::newRow("tab not a number") << QByteArray("tab=two\n");
        QTest::newRow("zone unknown") << QByteArray("zone=Mars/Olympus_Mons\n");
        QTest::newRow("zone a path") << QByteArray("zone=../../../etc/passwd\n");
    }
    void badSettingsLeftAlone() {
        QFETCH(QByteArray, planner);
        const QString file =
            QSettings(QStringLiteral("kelvaro"), QStringLiteral("kelvaro")).fileName();
        {
            QFile store(file);
            QVERIFY(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
            store.write("[Planner]\n" + planner);
        }
        const auto contents = [&file] {
            QFile store(file);
            return store.open(QIODevice::ReadOnly) ? store.readAll() : QByteArray("unreadable");
        };
        const QByteArray before = contents();

        PlannerWindow* opened = OpenPlanner();
        QVERIFY(!opened->Place()->Switch()->isChecked());
        QCOMPARE(opened->Place()->Basis(), TimeBasis{});
        QCOMPARE(opened->Tabs()->currentIndex(), int(PlannerWindow::DayTab));
        QVERIFY(!opened->Person()->IsMan());
        QCOMPARE(opened->Place()->Zone()->Zone(),
                 QString::fromStdString(PlannerLocalZone().Name()));
        QCOMPARE(IntervalsOf(opened->Day()->Model()->Schedule()),
                 IntervalsOf(ScheduleOf({2003, 12, 6})));
        opened->close();
        planner_.reset();
        QCOMPARE(contents(), before);

        // A value the user then chooses is written, and only that one.
        PlannerWindow* again = OpenPlanner();
        again->Person()->SetMan(true);
        again->close();
        planner_.reset();
        const QSettings store(QStringLiteral("kelvaro"), QStringLiteral("kelvaro"));
        QCOMPARE(store.value(QStringLiteral("Planner/person")).toString(), QStringLiteral("man"));
        QStringList keys = store.allKeys();
        keys.removeOne(QStringLiteral("Planner/person"));
        QStringList keysBefore;
        for (const QByteArray& line : planner.split('\n')) {
            if (!line.isEmpty()) {
                keysBefore << QStringLiteral("Planner/") + QString::fromLatin1(line.split('=')[0]);
            }
        }
        keysBefore.removeOne(QStringLiteral("Planner/person"));
        keys.sort();
        keysBefore.sort();
        QCOMPARE(keys, keysBefore);
    }

 private:
    InstantClock Clock() { return ClockShowing(&now_); }

    void CreateWindows() {
        CreateWindowSet(*Application(), StandardWindowSteps());
        startupAbout_ = Form6;
    }

    PlannerWindow* OpenPlanner() {
        if (Form1 == nullptr) {
            CreateWindows();
        }
        beeps_ = std::make_unique<BeepCounter>();
        planner_ = std::make_unique<PlannerWindow>(ProgramHost(Clock()));
        planner_->show();
        planner_->activateWindow();
        if (!QTest::qWaitForWindowActive(planner_.get())) {
            qWarning("the Planner did not become active");
        }
        return planner_.get();
    }

    static QWidget* PlannerShown() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"Planner" && window->isVisible()) {
                return window;
            }
        }
        return nullptr;
    }

    QTemporaryDir configHome_;
    LocalDateTime now_;
    std::unique_ptr<PlannerWindow> planner_;
    std::unique_ptr<BeepCounter> beeps_;
    TForm6* startupAbout_ = nullptr;
    ModalWatchdog watchdog_;
};

KELVARO_UI_TEST_MAIN(PlannerTest)
#include "tst_planner.moc"
