// The reminders of the watch list while the program runs: each armed for
// its instant on the program's clock, with one single-shot timer that
// never sleeps longer than a minute, so a machine that slept or a wall
// clock that was set is noticed soon; a desktop notification when a
// reminder falls due (or, missed by such a jump, late while its point's
// period lasts), and the point's picture when the notification's "show"
// action is chosen. Only the Kelvaro whose turn it is (ReminderTurn) sends;
// another with the same watch list follows the clock silently, ready to
// take over.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <optional>
#include <vector>

#include "ClockTimes.h"
#include "PlannerHost.h"
#include "PlannerTime.h"
#include "UtcInstant.h"
#include "WatchList.h"

class QTimer;
class QWidget;

namespace kelvaro {

class DesktopNotifier;
class ReminderTurn;

class ReminderService : public QObject {
    Q_OBJECT

 public:
    // `window` is where points are shown above, and the service's parent;
    // `bus` is where notifications go and the turn is taken.
    ReminderService(InstantClock clock, PointShower showPoint, QWidget* window,
                    QDBusConnection bus = QDBusConnection::sessionBus());

    void SetTime(const PlanTime& time);
    void SetItems(std::vector<WatchItem> items);
    const std::vector<WatchItem>& Items() const { return items_; }

    // The reminders the timer waits for; empty when none.
    const std::vector<Reminder>& Pending() const { return pending_; }
    QTimer* Timer() const { return timer_; }
    DesktopNotifier* Notifier() const { return notifier_; }
    ReminderTurn* Turn() const { return turn_; }

    // Sends the reminders that are due by the clock (those a jump of the
    // clock went past, late or not at all) and sets the timer again; the
    // timer calls it.
    void Fire();

 signals:
    // A notice for the Planner's window (no notification service, a
    // reminder the service did not take).
    void Notice(const QString& text);
    // The clock moved otherwise than time passed: whatever waits for a
    // minute of it should look again.
    void ClockJumped();

 private:
    // A reminder sent, as told apart from every other.
    struct Sent {
        UtcMinute Opens = 0;
        bool IsMan = false;
        std::int32_t Point = 0;
        friend bool operator==(const Sent&, const Sent&) = default;
    };

    void Arm(UtcInstant now);
    void Send(const Reminder& reminder, UtcMinute now);
    struct Message {
        QString Summary;
        QString Body;
        ActivePoint Point;
    };
    void Deliver(Message message);

    InstantClock clock_;
    PointShower showPoint_;
    QWidget* window_;
    PlanTime time_;
    std::vector<WatchItem> items_;
    std::vector<Reminder> pending_;
    std::optional<UtcMinute> handled_;  // the last minute whose reminders were dealt with
    std::vector<Sent> sent_;            // lately sent, so a clock set back never repeats one
    ClockJumps jumps_;
    QTimer* timer_;
    DesktopNotifier* notifier_;
    ReminderTurn* turn_;
    std::vector<Message> held_;  // due while the bus had not yet said whose turn it is
};

}  // namespace kelvaro
