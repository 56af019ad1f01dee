// bench_tray: `kelvaro --tray` as it runs for days, on a clock moved from
// event to event (each change of period the tray follows, each reminder the
// service sends; every meridian watched for both persons, so one comes at
// every change), without a notification service, so every reminder is also
// kept as not shown until its point closes. Each run is a process of its
// own, the bare QSystemTrayIcon program (a tooltip and four menu lines set
// at every change) the floor beside it; the figures are resident memory
// after the first simulated day and after the last.
#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "LocalClock.h"
#include "NowPeriod.h"
#include "PlannerTime.h"
#include "ReminderService.h"
#include "ReminderTray.h"
#include "WatchList.h"

using namespace kelvaro;

namespace {

constexpr int Days = 30;
constexpr std::int64_t Day = 24 * 60;

long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// 2003-12-06 00:00 UTC.
constexpr std::int64_t Start = 1'070'668'800'000;

int RunKelvaro() {
    UtcInstant instant{Start};
    const InstantClock clock = [&instant] { return instant; };
    ReminderService reminders(clock, PointShower{}, nullptr,
                              QDBusConnection(QStringLiteral("no-such-bus")));
    reminders.SetTime(PlanTime{ZoneRules::Fixed("UTC", 0, "UTC"), TimeBasis{}});
    std::vector<WatchItem> items;
    for (int meridian = 0; meridian < 12; ++meridian) {
        items.push_back(WatchItem{0, meridian, true, true, 10});
    }
    reminders.SetItems(items);
    ReminderTray tray(&reminders, clock, TrayActions{});
    tray.Show();
    long first = 0;
    long events = 0;
    const UtcMinute end = MinuteOf(instant) + Days * Day;
    while (MinuteOf(instant) < end) {
        UtcMinute next = tray.Period().ChangeAt;
        if (!reminders.Pending().empty()) next = std::min(next, reminders.Pending().front().At);
        instant = StartOfMinute(next);
        reminders.Fire();
        tray.Refresh();
        (void)tray.ToolTip();
        QCoreApplication::processEvents();
        ++events;
        if (first == 0 && MinuteOf(instant) >= end - (Days - 1) * Day) first = ResidentKiB();
    }
    std::printf("%ld %ld %ld\n", first, ResidentKiB(), events);
    return 0;
}

int RunBare() {
    QSystemTrayIcon icon(QApplication::windowIcon());
    QMenu menu;
    QAction* lines[4];
    for (QAction*& line : lines) line = menu.addAction(QString());
    icon.setContextMenu(&menu);
    icon.show();
    long first = 0;
    const long changes = Days * 12;
    for (long change = 0; change < changes; ++change) {
        const QString text = QStringLiteral("Now %1:00").arg(change % 24);
        for (QAction* line : lines) line->setText(text);
        icon.setToolTip(text);
        QCoreApplication::processEvents();
        if (change == 12) first = ResidentKiB();
    }
    std::printf("%ld %ld %ld\n", first, ResidentKiB(), changes);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return argc > 2 && std::strcmp(argv[2], "bare") == 0 ? RunBare() : RunKelvaro();
    }
    QCoreApplication app(argc, argv);
    for (const char* which : {"bare", "kelvaro"}) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QString::fromLatin1(which)});
        if (!child.waitForFinished(600'000) || child.exitCode() != 0) {
            std::fprintf(stderr, "bench_tray: the %s run failed\n", which);
            return 1;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 3) return 1;
        const long first = figures[0].toLong();
        const long last = figures[1].toLong();
        std::printf(
            "%-28s %ld events over %d days: RSS after day 1 %ld KiB, after day %d %ld KiB "
            "(%+ld KiB)\n",
            std::strcmp(which, "bare") == 0 ? "bare QSystemTrayIcon" : "kelvaro --tray",
            figures[2].toLong(), Days, first, Days, last, last - first);
    }
    return 0;
}
