// The reminders of the watch list while the program runs: one single-shot
// timer set to the next reminder read from the timeline, a desktop
// notification when it falls due, and the point's picture when the
// notification's "show" action is chosen.
#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "LocalClock.h"
#include "PlannerHost.h"
#include "PlannerTime.h"
#include "WatchList.h"

class QTimer;
class QWidget;

namespace kelvaro {

class DesktopNotifier;

class ReminderService : public QObject {
    Q_OBJECT

 public:
    // `window` is where points are shown above, and the service's parent.
    ReminderService(LocalClock clock, PointShower showPoint, QWidget* window);

    void SetTime(const PlanTime& time);
    void SetItems(std::vector<WatchItem> items);
    const std::vector<WatchItem>& Items() const { return items_; }

    // The reminders the timer waits for; empty when none.
    const std::vector<Reminder>& Pending() const { return pending_; }
    QTimer* Timer() const { return timer_; }
    DesktopNotifier* Notifier() const { return notifier_; }

    // Sends the reminders that are due by the clock and sets the timer to
    // the next ones; the timer calls it.
    void Fire();

 signals:
    // A notice for the Planner's window (no notification service).
    void Notice(const QString& text);

 private:
    UtcMinute Now() const;
    void Arm();

    LocalClock clock_;
    PointShower showPoint_;
    QWidget* window_;
    PlanTime time_;
    std::vector<WatchItem> items_;
    std::vector<Reminder> pending_;
    std::optional<UtcMinute> handled_;  // the last minute whose reminders were sent
    QTimer* timer_;
    DesktopNotifier* notifier_;
};

}  // namespace kelvaro
