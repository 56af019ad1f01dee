// Reminders already due when the list or the basis changes are not sent
// late; those of the current minute are. Each wake-up deals with every
// reminder due since the last one: on time at its minute; missed (the
// machine slept, the wall clock was set on) and sent late while its point
// is still open, dropped once it has closed. A clock set back lives those
// minutes again, and the record of reminders sent keeps one from coming
// twice. Reminders due before the bus has said whose turn it is wait for
// that answer, then go out or not; one the service did not take is shown in
// the window and kept: listed for the tray and the Now strip, and sent again
// when a service appears, while its point is still to come or open.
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
#include "WallClockAlarm.h"

namespace kelvaro {

namespace {

// The longest sleep before the clock is looked at again: a minute where
// only a timer waits, a week where the wall clock's alarm does (it rings
// early on a setting of the clock anyway).
constexpr std::int64_t LongestWait = MillisecondsPerMinute64;
constexpr std::int64_t LongestAlarm = 7 * MinutesPerDay64 * MillisecondsPerMinute64;
// A reminder comes at most LongestReminderMinutes before its point opens,
// and a point stays open at most a day and a repeated hour: one older than
// this was surely closed.
constexpr UtcMinute StaleAfter = LongestReminderMinutes + MinutesPerDay64 + 60;
// How long reminders sent are remembered, against a clock set back.
constexpr UtcMinute RememberSent = 2 * MinutesPerDay64;

}  // namespace

ReminderService::ReminderService(InstantClock clock, PointShower showPoint, QObject* parent,
                                 QDBusConnection bus)
    : QObject(parent),
      clock_(std::move(clock)),
      showPoint_(std::move(showPoint)),
      window_(qobject_cast<QWidget*>(parent)) {
    connect(this, &ReminderService::Notice, this,
            [this](const QString& text) { lastNotice_ = text; });
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("ReminderTimer"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &ReminderService::Fire);
    alarm_ = new WallClockAlarm(this);
    alarm_->setObjectName(QStringLiteral("ReminderAlarm"));
    connect(alarm_, &WallClockAlarm::Rang, this, &ReminderService::Fire);
    connect(alarm_, &WallClockAlarm::ClockSet, this, &ReminderService::Fire);
    notifier_ = new DesktopNotifier(bus, this);
    connect(notifier_, &DesktopNotifier::Unavailable, this, &ReminderService::Notice);
    connect(
        notifier_, &DesktopNotifier::NotShown, this,
        [this](const QString& summary, const QString& body, const QString& why) {
            emit Notice(
                tr("A reminder was not shown on the desktop (%1): %2. %3").arg(why, summary, body));
        });
    connect(notifier_, &DesktopNotifier::Available, this, &ReminderService::Retry);
    turn_ = new ReminderTurn(bus, this);
    connect(turn_, &ReminderTurn::Changed, this, [this](ReminderTurn::State state) {
        std::vector<std::pair<Message, Reminder>> held = std::move(held_);
        held_.clear();
        if (state == ReminderTurn::State::Ours) {
            for (auto& [message, reminder] : held) {
                Deliver(std::move(message), reminder);
            }
        }
    });
}

void ReminderService::SetTime(const PlanTime& time) {
    const bool changed = !(time == time_);
    time_ = time;
    const UtcInstant now = clock_();
    handled_ = std::max(handled_.value_or(MinuteOf(now) - 1), MinuteOf(now) - 1);
    Arm(now);
    if (changed) {
        emit Changed();
    }
}

void ReminderService::SetItems(std::vector<WatchItem> items, std::optional<UtcMinute> since) {
    items_ = std::move(items);
    if (!items_.empty()) {
        notifier_->Check();  // tells as soon as it is known where they cannot be shown
    }
    const UtcInstant now = clock_();
    if (since) {
        // Back to `since`, past a SetTime made since then; the record of
        // reminders sent keeps any from coming twice.
        handled_ = std::min(*since, MinuteOf(now)) - 1;
    } else {
        handled_ = std::max(handled_.value_or(MinuteOf(now) - 1), MinuteOf(now) - 1);
    }
    if (since) {
        Fire();  // those due between `since` and now
    } else {
        Arm(now);
    }
    emit Changed();
}

void ReminderService::Arm(UtcInstant now) {
    if (jumps_.Jumped(now)) {
        emit ClockJumped();
    }
    const UtcMinute minute = MinuteOf(now);
    // After a clock set back, the reminders from now on; those sent are kept out.
    const UtcMinute after = std::clamp(handled_.value_or(minute - 1), minute - 1, minute);
    pending_ = NextReminders(items_, after, time_);
    timer_->stop();
    if (alarm_->Works()) {
        if (pending_.empty()) {
            alarm_->WatchOnly();
        } else {
            alarm_->RingIn(MillisecondsUntilMinute(now, pending_.front().At, LongestAlarm));
        }
        return;
    }
    if (!pending_.empty()) {
        timer_->start(MillisecondsUntilMinute(now, pending_.front().At, LongestWait));
    }
}

void ReminderService::Fire() {
    const UtcInstant now = clock_();
    const UtcMinute minute = MinuteOf(now);
    DropClosedMissed(minute);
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
    QString summary;
    const QString body = Wording(reminder, now, onTime, &summary);
    Deliver({summary, body, reminder.Point}, reminder);
}

QString ReminderService::Wording(const Reminder& reminder, UtcMinute now, bool onTime,
                                 QString* summary) const {
    const QString label = TextOf(LabelOf(reminder.Point.PointIndex));
    const QString opens = ClockAtText(reminder.Opens, time_.Zone);
    if (summary != nullptr) {
        *summary = onTime || now < reminder.Opens ? tr("%1 opens at %2").arg(label, opens)
                                                  : tr("%1 opened at %2").arg(label, opens);
    }
    return onTime ? ReminderText(reminder, time_.Zone)
                  : LateReminderText(reminder, now, time_.Zone);
}

void ReminderService::Deliver(Message message, const Reminder& reminder) {
    switch (turn_->Now()) {
        case ReminderTurn::State::Asking:
            held_.emplace_back(std::move(message), reminder);
            return;
        case ReminderTurn::State::Another:
            return;  // that Kelvaro sends it
        case ReminderTurn::State::Ours:
            break;
    }
    PointHandOver handOver = HandOverOf(message.Point);
    const DayMinute opens = ClockReadingAt(reminder.Opens, time_.Zone);
    handOver.Subject =
        PictureSubjectText(reminder.IsMan, opens.Date, MinuteText(opens.Minute)).toStdString();
    notifier_->Notify(
        message.Summary, message.Body,
        [this, handOver] {
            if (showPoint_) {
                showPoint_(handOver, window_.data());
            }
        },
        [this, reminder](bool refused) { Missed(reminder, refused); });
}

void ReminderService::Missed(const Reminder& reminder, bool refused) {
    const auto same = [&](const Kept& kept) {
        return kept.What.Opens == reminder.Opens && kept.What.IsMan == reminder.IsMan;
    };
    const auto found = std::find_if(missed_.begin(), missed_.end(), same);
    if (found != missed_.end()) {
        found->Refused = found->Refused || refused;
    } else {
        missed_.push_back({reminder, refused});
    }
    emit Changed();
}

void ReminderService::Retry() {
    if (missed_.empty()) {
        return;
    }
    const UtcMinute now = MinuteOf(clock_());
    DropClosedMissed(now);
    std::vector<Kept> missed = std::move(missed_);
    missed_.clear();
    for (const Kept& kept : missed) {
        if (kept.Refused) {
            missed_.push_back(kept);
            continue;
        }
        QString summary;
        const QString body = Wording(kept.What, now, false, &summary);
        Deliver({summary, body, kept.What.Point}, kept.What);
    }
    emit Changed();
}

void ReminderService::DropClosedMissed(UtcMinute now) {
    const auto closed = [&](const Kept& kept) {
        return now >= kept.What.Opens && !PointStillOpen(kept.What, now, time_);
    };
    if (std::erase_if(missed_, closed) > 0) {
        emit Changed();
    }
}

QStringList ReminderService::MissedTexts() const {
    const UtcMinute now = MinuteOf(clock_());
    QStringList texts;
    for (const Kept& kept : missed_) {
        if (now < kept.What.Opens || PointStillOpen(kept.What, now, time_)) {
            texts << Wording(kept.What, now, false, nullptr);
        }
    }
    return texts;
}

}  // namespace kelvaro
