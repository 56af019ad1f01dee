// The service's state comes from the bus daemon alone: the answer to
// GetNameOwner, then NameOwnerChanged, both asynchronous, so a stalled bus
// delays notifications but never the window. The signals of the service
// are matched without its name, because Qt looks up the owner of a named
// sender with a blocking call. Notifications that are closed drop their
// action, so the map does not grow.
#include "DesktopNotifier.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QStringList>
#include <QVariantMap>

#include "PlannerLog.h"

namespace kelvaro {

namespace {

// Sends reminders over D-Bus and follows each to its outcome without blocking. The path of a
// reminder hangs on service_: while that is Unknown, Send queues it; once OwnerKnown has settled
// the state, the queue goes through Send again, which calls the service or reports the failure. A
// successful reply carries an id, under which the show callback is kept until the notification is
// closed. Tell holds the notice about a missing service to one until a service has been seen
// running.
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString ShowAction = QStringLiteral("show");

}  // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    // Without a bus no answer or signal can follow, so the state is final and nothing is queued.
    // Nobody can be connected to Unavailable yet; it is emitted later, by Check or the first
    // Notify.
    if (!bus_.isConnected()) {
        service_ = State::NoBus;
        return;
    }
    bus_.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
                 SLOT(ActionInvoked(uint, QString)));
    bus_.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
                 SLOT(NotificationClosed(uint, uint)));
    // Watching is set up before the owner is asked for, so a change between question and answer is
    // not missed.
    watcher_ =
        new QDBusServiceWatcher(Service, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                OwnerKnown(!owner.isEmpty());
            });
    const QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                            QStringLiteral("/org/freedesktop/DBus"),
                                                            QStringLiteral("org.freedesktop.DBus"),
                                                            QStringLiteral("GetNameOwner"))
                             << Service;
    auto* owner = new QDBusPendingCallWatcher(bus_.asyncCall(ask), this);
    connect(owner, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                // A change seen meanwhile is newer than this answer.
                if (service_ == State::Unknown) {
                    const QDBusPendingReply<QString> reply = *finished;
                    // The bus answers with an error when the name has no owner, so an error is
                    // read as an absent service.
                    OwnerKnown(!reply.isError() && !reply.value().isEmpty());
                }
            });
}

void DesktopNotifier::OwnerKnown(bool running) {
    // Worked out before the state is overwritten. Unknown or Absent to Running is an arrival; a
    // running service replaced by another is not.
    const bool came = running && service_ != State::Running;
    service_ = running ? State::Running : State::Absent;
    if (running) {
        told_ = false;  // should it go away again, that is said again
    } else if (wanted_ || !waiting_.empty()) {
        Tell();
    }
    // The queue is emptied before sending, because a failure callback may call Notify while the
    // loop runs. The state is no longer Unknown here, so Send puts nothing back.
    std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    for (Waiting& notification : waiting) {
        Send(std::move(notification));
    }
    // Comes after the queue has been dealt with, so a listener that sends its failed reminders
    // again does so behind those that were waiting.
    if (came) {
        emit Available();
    }
}

void DesktopNotifier::Tell() {
    if (told_) {
        return;
    }
    told_ = true;
    emit Unavailable(service_ == State::NoBus
                         ? tr("Reminders cannot be shown: there is no session bus.")
                         : tr("Reminders cannot be shown: no desktop notification service runs."));
}

void DesktopNotifier::Check() {
    // While the state is Unknown only the wish is noted, and OwnerKnown tells later if the service
    // turns out to be absent.
    wanted_ = true;
    if (service_ == State::NoBus || service_ == State::Absent) {
        Tell();
    }
}

void DesktopNotifier::Notify(const QString& summary, const QString& body,
                             std::function<void()> show, Failed failed) {
    Send({summary, body, std::move(show), std::move(failed)});
}

void DesktopNotifier::Send(Waiting notification) {
    switch (service_) {
        case State::Unknown:
            waiting_.push_back(std::move(notification));
            return;
        case State::Absent:
        case State::NoBus:
            Tell();  // the one notice stands for every reminder not shown
            if (notification.NotShown) {
                notification.NotShown(false);
            }
            return;
        case State::Running:
            break;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // The arguments are matched by position and type, hence uint(0) and a plain int. The 0
    // replaces no earlier notification, and -1 leaves the time on screen to the service.
    call << QStringLiteral("Kelvaro") << uint(0) << QStringLiteral("kelvaro")
         << notification.Summary << notification.Body
         << QStringList{ShowAction, tr("Show the point")}
         << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("kelvaro")}} << -1;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, replyTimeout_), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notification = std::move(notification)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                if (!reply.isError()) {
                    // The id is known only from the reply, so the action is filed here and not
                    // when the call is made.
                    if (reply.isValid() && notification.Show) {
                        shows_[reply.value()] = notification.Show;
                    }
                    return;
                }
                const QDBusError error = reply.error();
                QString why;
                bool refused = false;
                // Separates a service that said no from one that was silent or gone. Only the
                // first sets refused, which lets the sender tell a reminder worth sending again
                // from one that was turned down.
                switch (error.type()) {
                    case QDBusError::NoReply:
                    case QDBusError::Timeout:
                    case QDBusError::TimedOut:
                        why = tr("the notification service did not answer");
                        break;
                    case QDBusError::ServiceUnknown:
                    case QDBusError::Disconnected:
                        why = tr("no desktop notification service runs");
                        break;
                    default:
                        why = tr("the notification service refused it: %1").arg(error.message());
                        refused = true;
                        break;
                }
                qCWarning(PlannerLog).noquote()
                    << "A reminder was not shown:" << error.name() << error.message();
                emit NotShown(notification.Summary, notification.Body, why);
                if (notification.NotShown) {
                    notification.NotShown(refused);
                }
            });
}

void DesktopNotifier::ActionInvoked(uint id, const QString& action) {
    const auto found = shows_.find(id);
    // The signals are matched without a sender, so ids of other programs' notifications can arrive
    // too; those not found in the map are ignored.
    if (found != shows_.end() && action == ShowAction) {
        // Copied: showing the point may run an event loop that closes it.
        const std::function<void()> show = found->second;
        show();
    }
}

// An id that is not in the map erases nothing.
void DesktopNotifier::NotificationClosed(uint id, uint) { shows_.erase(id); }

}  // namespace kelvaro
