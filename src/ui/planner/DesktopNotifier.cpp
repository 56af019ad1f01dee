// Calls are asynchronous: the Planner never waits on the bus, and a service
// living in this very process (as in the tests) can answer. Notifications
// that are closed drop their action, so the map does not grow.
#include "DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include "PlannerLog.h"

namespace kelvaro {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString ShowAction = QStringLiteral("show");

}  // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

bool DesktopNotifier::Available() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QString why;
    if (!bus.isConnected()) {
        why = tr("Reminders cannot be shown: there is no session bus.");
    } else if (bus.interface() == nullptr || !bus.interface()->isServiceRegistered(Service)) {
        why = tr("Reminders cannot be shown: no desktop notification service runs.");
    }
    if (!why.isEmpty()) {
        if (!told_) {
            told_ = true;
            emit Unavailable(why);
        }
        return false;
    }
    if (!listening_) {
        listening_ = bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                                 SLOT(ActionInvoked(uint, QString))) &&
                     bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"),
                                 this, SLOT(NotificationClosed(uint, uint)));
    }
    return true;
}

bool DesktopNotifier::Notify(const QString& summary, const QString& body,
                             std::function<void()> show) {
    if (!Available()) {
        return false;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    call << QStringLiteral("Kelvaro") << uint(0) << QStringLiteral("kelvaro") << summary << body
         << QStringList{ShowAction, tr("Show the point")}
         << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("kelvaro")}} << -1;
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, show = std::move(show)](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isError()) {
                    // The service is there but refused this one: the user
                    // sees nothing, so the reason goes to the log.
                    qCWarning(PlannerLog).noquote()
                        << "The notification service refused a reminder:" << reply.error().name()
                        << reply.error().message();
                } else if (reply.isValid() && show) {
                    shows_[reply.value()] = show;
                }
                finished->deleteLater();
            });
    return true;
}

void DesktopNotifier::ActionInvoked(uint id, const QString& action) {
    const auto found = shows_.find(id);
    if (found != shows_.end() && action == ShowAction) {
        // Copied: showing the point may run an event loop that closes it.
        const std::function<void()> show = found->second;
        show();
    }
}

void DesktopNotifier::NotificationClosed(uint id, uint) { shows_.erase(id); }

}  // namespace kelvaro
