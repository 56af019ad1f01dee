// Kelvaro in the desktop's tray (StatusNotifierItem where the desktop has
// one, the older system tray otherwise, both through QSystemTrayIcon): the
// current period with both persons' points and its end in the tooltip and
// the menu, and the menu's ways into the program: the Planner, the current
// points' photographs, the reminders, the main window and Quit. It reads the
// clock once per period, with one single-shot timer set to the next change
// and an alarm of the wall clock at the same instant, which rings at once
// where the machine slept through the change or the clock was set; the menu
// reads it again as it opens, so its minutes left are exact.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "ActivePoint.h"
#include "LocalClock.h"
#include "NowPeriod.h"

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;

namespace kelvaro {

class ReminderService;
class WallClockAlarm;

// What the menu's entries do; the program's own windows answer them.
struct TrayActions {
    std::function<void()> ShowMainWindow;
    std::function<void()> OpenPlanner;
    std::function<void(const PointHandOver& point)> ShowPoint;  // its photograph, titled
    std::function<void()> EditReminders;
    std::function<void()> Quit;
};

class ReminderTray : public QObject {
    Q_OBJECT

 public:
    ReminderTray(ReminderService* reminders, InstantClock clock, TrayActions actions,
                 QObject* parent = nullptr);
    ~ReminderTray() override;

    // Whether the desktop has a tray to show the icon in.
    static bool Available();

    // Shows the icon, where the desktop has a tray.
    void Show();
    // Reads the clock, words the tooltip and the menu and sets the timer to
    // the next change of period.
    void Refresh();

    const NowPeriod& Period() const { return now_; }
    QString ToolTip() const;
    QMenu* Menu() const { return menu_; }
    QTimer* Timer() const { return timer_; }
    WallClockAlarm* Alarm() const { return alarm_; }
    QSystemTrayIcon* Icon() const { return icon_; }

 private:
    // The constructor's steps, in the order the tray is built.
    void CreateMenuLines();
    void AddWindowActions();
    void CreateIcon();
    void WatchReminders();

    void ShowCurrentPoint(bool isMan);
    // The Planner's zone and basis, which the reminders follow.
    PlanTime Time() const;

    ReminderService* reminders_;
    InstantClock clock_;
    TrayActions actions_;
    NowPeriod now_;
    QSystemTrayIcon* icon_;
    QMenu* menu_;
    QAction* period_;
    QAction* woman_;
    QAction* man_;
    QAction* change_;
    QAction* showWoman_;
    QAction* showMan_;
    QTimer* timer_;
    WallClockAlarm* alarm_;
};

}  // namespace kelvaro
