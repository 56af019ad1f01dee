// The reminders of the watch list while the program runs: each armed for
// its instant on the program's clock, with an alarm of the wall clock
// (WallClockAlarm) that rings at that instant even after the machine slept
// through it, and at once when the wall clock is set, so nothing wakes the
// program in between; where the system has no such alarm, a single-shot
// timer that never sleeps longer than a minute. A desktop notification when a
// reminder falls due (or, missed by such a jump, late while its point's
// period lasts), and the point's picture when the notification's "show"
// action is chosen. Only the Kelvaro whose turn it is (ReminderTurn) sends;
// another with the same watch list follows the clock silently, ready to
// take over. A reminder the desktop could not show is kept, said, and sent
// again when a notification service appears, while its point is still to
// come or open.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QStringList>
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
class WallClockAlarm;

class ReminderService : public QObject {
    Q_OBJECT

 public:
    // `parent` owns the service; when it is a window, points are shown
    // above it. `bus` is where notifications go and the turn is taken.
    ReminderService(InstantClock clock, PointShower showPoint, QObject* parent,
                    QDBusConnection bus = QDBusConnection::sessionBus());

    void SetTime(const PlanTime& time);
    const PlanTime& Time() const { return time_; }
    // The reminders due from now on; with `since`, those due from that
    // minute on, so a start-up that arms them a little late misses none.
    void SetItems(std::vector<WatchItem> items, std::optional<UtcMinute> since = std::nullopt);
    const std::vector<WatchItem>& Items() const { return items_; }

    // Reminders the desktop did not show, worded for `now`, whose points are
    // still to come or open: for the tray's tooltip and the Now strip.
    QStringList MissedTexts() const;
    // The last notice given, so a window opened later can say it.
    const QString& LastNotice() const { return lastNotice_; }

    // The reminders the timer waits for; empty when none.
    const std::vector<Reminder>& Pending() const { return pending_; }
    // What waits for them: the alarm where it works, else the timer.
    WallClockAlarm* Alarm() const { return alarm_; }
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
    // The list, the time or the reminders not shown changed.
    void Changed();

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
    void Deliver(Message message, const Reminder& reminder);
    // A reminder the desktop did not show: kept to be said and sent again.
    void Missed(const Reminder& reminder, bool refused);
    // The desktop can show notifications again: those kept whose points
    // are still to come or open go out, late.
    void Retry();
    void DropClosedMissed(UtcMinute now);
    QString Wording(const Reminder& reminder, UtcMinute now, bool onTime, QString* summary) const;

    InstantClock clock_;
    PointShower showPoint_;
    QPointer<QWidget> window_;
    PlanTime time_;
    std::vector<WatchItem> items_;
    std::vector<Reminder> pending_;
    std::optional<UtcMinute> handled_;  // the last minute whose reminders were dealt with
    std::vector<Sent> sent_;            // lately sent, so a clock set back never repeats one
    ClockJumps jumps_;
    QTimer* timer_;
    WallClockAlarm* alarm_;
    DesktopNotifier* notifier_;
    ReminderTurn* turn_;
    // Due while the bus had not yet said whose turn it is.
    std::vector<std::pair<Message, Reminder>> held_;
    struct Kept {
        Reminder What;
        bool Refused = false;  // the service said no: not sent again
    };
    std::vector<Kept> missed_;
    QString lastNotice_;
};

}  // namespace kelvaro
