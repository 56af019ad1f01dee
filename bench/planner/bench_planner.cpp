// Times the Planner as a user meets it: its module loaded, the window built
// and shown for the first time up to its first paint, the Day view moved to another date (the date
// set, the schedule, the table and the clock repainted), and a Find over the whole range with the
// list filled. Prints the median and the worst of each against its goal. Runs on the offscreen
// platform when there is no display.
#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "DayView.h"
#include "FindView.h"
#include "PlannerModule.h"
#include "PlannerWindow.h"

namespace {

// Quits the wait at the first paint of any widget of one window.
class FirstPaint : public QObject {
 public:
    explicit FirstPaint(QWidget* window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool Seen() const { return seen_; }

 protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
        }
        return false;
    }

 private:
    QWidget* window_;
    bool seen_ = false;
};

struct Figures {
    double Median = 0;
    double Worst = 0;
};

Figures Summarise(std::vector<double> milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    return {milliseconds[milliseconds.size() / 2], milliseconds.back()};
}

void Report(const char* what, const Figures& figures, double goal) {
    std::printf("%-34s median %7.2f ms  worst %7.2f ms  (goal < %g ms)\n", what, figures.Median,
                figures.Worst, goal);
}

double Milliseconds(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

// Lets every posted event run (layouts among them) and paints the view that
// changed at once, instead of waiting for the platform's next frame.
void Settle(QWidget* view) {
    QCoreApplication::processEvents();
    view->repaint();
}

}  // namespace

// The offscreen platform warns on every window resize; the figures are the output.
void QuietWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtWarningMsg && type != QtDebugMsg && type != QtInfoMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietWarnings);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Never the user's own settings, and none from an earlier run: a fresh
    // Planner opens on the Day view.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    const kelvaro::LocalClock clock = [] { return kelvaro::LocalDateTime{2003, 12, 6, 14, 5}; };

    // First opening: once per process, as the user meets it, from the module.
    QElapsedTimer opening;
    opening.start();
    const std::unique_ptr<QWidget> opened = kelvaro::PlannerFromModule(
        QStringLiteral(KELVARO_PLANNER_MODULE_FILE))(kelvaro::PlannerHost(clock));
    FirstPaint probe(opened.get());
    opened->show();
    while (!probe.Seen() && opening.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double firstPaint = Milliseconds(opening);
    std::printf("%-34s %7.2f ms  (goal < 100 ms)\n", "first opening to first paint", firstPaint);
    opened->close();

    // The rest on a window of this program's own, whose views it can reach.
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
