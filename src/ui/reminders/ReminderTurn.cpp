// Without a session bus there is nobody to share with (nor anything to
// show reminders on), and the process counts as the sender. The name is
// given back when the service ends, so another window of this very
// process can ask for it again.
#include "ReminderTurn.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace kelvaro {

namespace {

const QString Name = QStringLiteral("org.kelvaro.Reminders");
const QString BusService = QStringLiteral("org.freedesktop.DBus");
const QString BusPath = QStringLiteral("/org/freedesktop/DBus");

QDBusMessage BusCall(const QString& method) {
    return QDBusMessage::createMethodCall(BusService, BusPath, BusService, method);
}

// RequestName's answers.
constexpr uint PrimaryOwner = 1;
constexpr uint AlreadyOwner = 4;

}  // namespace

ReminderTurn::ReminderTurn(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    if (!bus_.isConnected()) {
        state_ = State::Ours;
        return;
    }
    bus_.connect(BusService, BusPath, BusService, QStringLiteral("NameAcquired"), this,
                 SLOT(NameAcquired(QString)));
    bus_.connect(BusService, BusPath, BusService, QStringLiteral("NameLost"), this,
                 SLOT(NameLost(QString)));
    QDBusMessage request = BusCall(QStringLiteral("RequestName"));
    request << Name << uint(0);  // queued behind the owner, never taking it away
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(request), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isError()) {
                    // The bus would not say: better twice than never.
                    Become(State::Ours);
                } else if (state_ == State::Asking) {
                    const uint answer = reply.value();
                    Become(answer == PrimaryOwner || answer == AlreadyOwner ? State::Ours
                                                                            : State::Another);
                }
            });
}

ReminderTurn::~ReminderTurn() {
    if (bus_.isConnected()) {
        QDBusMessage release = BusCall(QStringLiteral("ReleaseName"));
        release << Name;
        bus_.call(release, QDBus::NoBlock);
    }
}

void ReminderTurn::NameAcquired(const QString& name) {
    if (name == Name) {
        Become(State::Ours);
    }
}

void ReminderTurn::NameLost(const QString& name) {
    if (name == Name) {
        Become(State::Another);
    }
}

void ReminderTurn::Become(State state) {
    if (state != state_) {
        state_ = state;
        emit Changed(state);
    }
}

}  // namespace kelvaro
