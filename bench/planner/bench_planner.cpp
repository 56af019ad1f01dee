// Times the Planner's views as a user meets them: the Day view moved to
// another date (the date set, the schedule, the table and the clock
// repainted), and a Find over the whole range with the list filled. Prints
// the median and the worst of each against its goal. The first opening,
// module and all, is bench_planner_open's. Runs on the offscreen platform
// when there is no display.
#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "DayView.h"
#include "Figures.h"
#include "FindView.h"
#include "PlannerWindow.h"

namespace {

double Milliseconds(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

// Lets every posted event run (layouts among them) and paints the view that
// changed at once, instead of waiting for the platform's next frame.
void Settle(QWidget* view) {
    QCoreApplication::processEvents();
    view->repaint();
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietWarnings);
    if (NoDisplay()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Never the user's own settings, and none from an earlier run: a fresh
    // Planner opens on the Day view.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    // 2003-12-06 14:05 UTC.
    const kelvaro::InstantClock clock = [] { return kelvaro::UtcInstant{1'070'719'500'000}; };

    kelvaro::PlannerWindow planner{kelvaro::PlannerHost(clock)};
    planner.show();
    Settle(&planner);

    planner.Tabs()->setCurrentIndex(kelvaro::PlannerWindow::DayTab);
    Settle(&planner);
    std::vector<double> switches;
    auto* dayDate = planner.findChild<QDateEdit*>(QStringLiteral("DayDate"));
    QDate date(2003, 12, 6);
    for (int i = 0; i < 200; ++i) {
        date = date.addDays(37);
        QElapsedTimer timer;
        timer.start();
        dayDate->setDate(date);
        Settle(planner.Day());
        switches.push_back(Milliseconds(timer));
    }
    Report("Day view to another date", Summarise(switches), 10);

    planner.Tabs()->setCurrentIndex(kelvaro::PlannerWindow::FindTab);
    Settle(&planner);
    auto* from = planner.findChild<QDateEdit*>(QStringLiteral("FindFrom"));
    auto* days = planner.findChild<QSpinBox*>(QStringLiteral("FindDays"));
    std::vector<double> finds;
    for (int point = 0; point < 20; ++point) {
        planner.Find()->SetDays(1);
        planner.Find()->SetFrom({2002, 1, 1});
        planner.Find()->SetPoint(point * 3);
        Settle(&planner);
        QElapsedTimer timer;
        timer.start();
        days->setValue(days->maximum());
        Settle(planner.Find());
        finds.push_back(Milliseconds(timer));
    }
    Report("Find over 2002-2061, list shown", Summarise(finds), 50);
    std::printf("(%d rows in the last list, from %s)\n",
                planner.Find()->Results()->model()->rowCount(),
                qPrintable(from->date().toString(Qt::ISODate)));
    return 0;
}
