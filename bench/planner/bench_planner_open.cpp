// The Planner's first opening as the program meets it: the main window is
// up, F2 loads the Planner's module (and with it libical, Qt PrintSupport and
// Qt Svg), builds the window and paints it. That happens once per process,
// so this program runs itself once per measurement and prints the median and
// the worst of its runs against the goal. Runs on the offscreen platform
// when there is no display.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Application.h"
#include "Figures.h"
#include "PlannerLauncher.h"
#include "Unit1.h"
#include "WindowSet.h"

namespace {

constexpr int Runs = 9;

// Seen at the first paint of any widget of one window.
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

void RunEvents(int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// One process, one opening: prints its milliseconds.
int OpenOnce(int argc, char** argv) {
    const QTemporaryDir settings;  // a fresh Planner, never the user's settings
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    kelvaro::TApplication app(argc, argv);
    kelvaro::CreateWindowSet(app, kelvaro::StandardWindowSteps());
    kelvaro::Form1->show();
    RunEvents(300);  // the main window shown and painted, as before a key press

    kelvaro::PlannerLauncher launcher(
        kelvaro::PlannerFromModule(QStringLiteral(KELVARO_PLANNER_MODULE_FILE)),
        [] { return kelvaro::UtcInstant{1'070'719'500'000}; });  // 2003-12-06 14:05 UTC
    QElapsedTimer opening;
    opening.start();
    FirstPaint probe(launcher.Open());
    while (!probe.Seen() && opening.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    std::printf("%.3f\n", static_cast<double>(opening.nsecsElapsed()) / 1e6);
    return probe.Seen() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietWarnings);
    if (NoDisplay()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0) {
        return OpenOnce(argc, argv);
    }
    const QCoreApplication app(argc, argv);
    std::vector<double> openings;
    for (int run = 0; run < Runs; ++run) {
        QProcess once;
        once.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        once.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once")});
        bool read = false;
        const double milliseconds =
            once.waitForFinished(30000) && once.exitCode() == 0
                ? QString::fromLatin1(once.readAllStandardOutput()).trimmed().toDouble(&read)
                : 0;
        if (!read) {
            std::fprintf(stderr, "bench_planner_open: run %d failed\n", run + 1);
            return 1;
        }
        openings.push_back(milliseconds);
    }
    Report("first opening (module) to paint", Summarise(openings), 100);
    return 0;
}
