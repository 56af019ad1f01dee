// Reminders already due when the list or the basis changes are not sent
// late; those of the current minute are. After a reminder the search goes
// on from its minute, so one is never sent twice.
#include "ReminderService.h"

#include <QTime>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "CoreText.h"
#include "DesktopNotifier.h"
#include "NowPeriod.h"
#include "PointLabels.h"

namespace kelvaro {

namespace {

constexpr qint64 MillisecondsPerMinute = 60000;
constexpr qint64 BoundaryMargin = 50;
constexpr qint64 LongestWait = 7 * 24 * 60 * MillisecondsPerMinute;

}  // namespace

ReminderService::ReminderService(LocalClock clock, PointShower showPoint, QWidget* window)
    : QObject(window), clock_(std::move(clock)), showPoint_(std::move(showPoint)), window_(window) {
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("ReminderTimer"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &ReminderService::Fire);
    notifier_ = new DesktopNotifier(this);
    connect(notifier_, &DesktopNotifier::Unavailable, this, &ReminderService::Notice);
}

UtcMinute ReminderService::Now() const { return InstantOfReading(ReadClock(clock_), time_.Zone); }

void ReminderService::SetTime(const PlanTime& time) {
    time_ = time;
    Arm();
}

void ReminderService::SetItems(std::vector<WatchItem> items) {
    items_ = std::move(items);
    if (!items_.empty()) {
        notifier_->Available();  // tells at once where they cannot be shown
    }
    Arm();
}

void ReminderService::Arm() {
    const UtcMinute now = Now();
    const UtcMinute after = std::max(handled_.value_or(now - 1), now - 1);
    pending_ = NextReminders(items_, after, time_);
    if (pending_.empty()) {
        timer_->stop();
        return;
    }
    const qint64 spent = QTime::currentTime().msecsSinceStartOfDay() % MillisecondsPerMinute;
    const qint64 wait =
        (pending_.front().At - now) * MillisecondsPerMinute - spent + BoundaryMargin;
    timer_->start(static_cast<int>(std::clamp<qint64>(wait, 0, LongestWait)));
}

void ReminderService::Fire() {
    const UtcMinute now = Now();
    if (!pending_.empty() && pending_.front().At <= now) {
        handled_ = pending_.front().At;
        for (const Reminder& reminder : pending_) {
            const QString summary = tr("%1 opens at %2")
                                        .arg(TextOf(LabelOf(reminder.Point.PointIndex)),
                                             ClockAtText(reminder.Opens, time_.Zone));
            const ActivePoint point = reminder.Point;
            notifier_->Notify(summary, ReminderText(reminder, time_.Zone), [this, point] {
                if (showPoint_) {
                    showPoint_(HandOverOf(point), window_);
                }
            });
        }
    }
    Arm();
}

}  // namespace kelvaro
