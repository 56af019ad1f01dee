// Reminders already due when the list or the basis changes are not sent
// late; those of the current minute are. Each wake-up deals with every
// reminder due since the last one: on time at its minute; missed (the
// machine slept, the wall clock was set on) and sent late while its point
// is still open, dropped once it has closed. A clock set back lives those
// minutes again, and the record of reminders sent keeps one from coming
// twice. Reminders due before the bus has said whose turn it is wait for
// that answer, then go out or not; one the service did not take is shown in
// the window.
#include "ReminderService.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "CoreText.h"
#include "DesktopNotifier.h"
#include "NowPeriod.h"
#include "PointLabels.h"
#include "ReminderTimes.h"
#include "ReminderTurn.h"

namespace kelvaro {

namespace {

// The longest sleep before the clock is looked at again.
constexpr std::int64_t LongestWait = MillisecondsPerMinute64;
// A reminder comes at most LongestReminderMinutes before its point opens,
// and a point stays open at most a day and a repeated hour: one older than
// this was surely closed.
constexpr UtcMinute StaleAfter = LongestReminderMinutes + MinutesPerDay64 + 60;
// How long reminders sent are remembered, against a clock set back.
constexpr UtcMinute RememberSent = 2 * MinutesPerDay64;

}  // namespace

ReminderService::ReminderService(InstantClock clock, PointShower showPoint, QWidget* window,
                                 QDBusConnection bus)
    : QObject(window), clock_(std::move(clock)), showPoint_(std::move(showPoint)), window_(window) {
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("ReminderTimer"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &ReminderService::Fire);
    notifier_ = new DesktopNotifier(bus, this);
    connect(notifier_, &DesktopNotifier::Unavailable, this, &ReminderService::Notice);
    connect(
        notifier_, &DesktopNotifier::NotShown, this,
        [this](const QString& summary, const QString& body, const QString& why) {
            emit Notice(
                tr("A reminder was not shown on the desktop (%1): %2. %3").arg(why, summary, body));
        });
    turn_ = new ReminderTurn(bus, this);
    connect(turn_, &ReminderTurn::Changed, this, [this](ReminderTurn::State state) {
        std::vector<Message> held = std::move(held_);
        held_.clear();
        if (state == ReminderTurn::State::Ours) {
            for (Message& message : held) {
                Deliver(std::move(message));
            }
        }
    });
}

void ReminderService::SetTime(const PlanTime& time) {
    time_ = time;
    const UtcInstant now = clock_();
    handled_ = std::max(handled_.value_or(MinuteOf(now) - 1), MinuteOf(now) - 1);
    Arm(now);
}

void ReminderService::SetItems(std::vector<WatchItem> items) {
    items_ = std::move(items);
    if (!items_.empty()) {
        notifier_->Check();  // tells as soon as it is known where they cannot be shown
    }
    const UtcInstant now = clock_();
    handled_ = std::max(handled_.value_or(MinuteOf(now) - 1), MinuteOf(now) - 1);
    Arm(now);
}

void ReminderService::Arm(UtcInstant now) {
    if (jumps_.Jumped(now)) {
        emit ClockJumped();
    }
    const UtcMinute minute = MinuteOf(now);
    // After a clock set back, the reminders from now on; those sent are kept out.
    const UtcMinute after = std::clamp(handled_.value_or(minute - 1), minute - 1, minute);
    pending_ = NextReminders(items_, after, time_);
    if (pending_.empty()) {
        timer_->stop();
        return;
    }
    timer_->start(MillisecondsUntilMinute(now, pending_.front().At, LongestWait));
}

void ReminderService::Fire() {
    const UtcInstant now = clock_();
    const UtcMinute minute = MinuteOf(now);
    UtcMinute after = std::max(handled_.value_or(minute - 1), minute - StaleAfter);
    if (after >= minute) {
        after = minute - 1;  // set back, or this minute again
    }
    for (;;) {
        const std::vector<Reminder> due = NextReminders(items_, after, time_);
        if (due.empty() || due.front().At > minute) {
            break;
        }
        for (const Reminder& reminder : due) {
            Send(reminder, minute);
        }
        after = due.front().At;
    }
    handled_ = minute;
    Arm(now);
}

void ReminderService::Send(const Reminder& reminder, UtcMinute now) {
    const Sent key{reminder.Opens, reminder.IsMan, reminder.Point.PointIndex};
    if (std::find(sent_.begin(), sent_.end(), key) != sent_.end()) {
        return;
    }
    const bool onTime = reminder.At == now;
    if (!onTime && now >= reminder.Opens && !PointStillOpen(reminder, now, time_)) {
        return;  // missed, and its point has closed since
    }
    std::erase_if(sent_, [now](const Sent& sent) { return sent.Opens < now - RememberSent; });
    sent_.push_back(key);
    const QString label = TextOf(LabelOf(reminder.Point.PointIndex));
    const QString opens = ClockAtText(reminder.Opens, time_.Zone);
    const QString summary = onTime || now < reminder.Opens
                                ? tr("%1 opens at %2").arg(label, opens)
                                : tr("%1 opened at %2").arg(label, opens);
    const QString body =
        onTime ? ReminderText(reminder, time_.Zone) : LateReminderText(reminder, now, time_.Zone);
    Deliver({summary, body, reminder.Point});
}

void ReminderService::Deliver(Message message) {
    switch (turn_->Now()) {
        case ReminderTurn::State::Asking:
            held_.push_back(std::move(message));
            return;
        case ReminderTurn::State::Another:
            return;  // that Kelvaro sends it
        case ReminderTurn::State::Ours:
            break;
    }
    const ActivePoint point = message.Point;
    notifier_->Notify(message.Summary, message.Body, [this, point] {
        if (showPoint_) {
            showPoint_(HandOverOf(point), window_);
        }
    });
}

}  // namespace kelvaro
