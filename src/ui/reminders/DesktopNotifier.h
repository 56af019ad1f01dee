// Desktop notifications through the freedesktop.org notification service on
// the session bus, with a "show" action. Nothing here ever waits on the bus:
// whether the service runs is learnt from the bus's own word (an
// asynchronous look-up of the name's owner, then its changes), every call
// is answered later, and a notification the service did not take comes
// back as NotShown for the window to show instead. Whoever sent a
// notification that could not be shown hears so through its own callback,
// and Available tells when a service has come, to send it again.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QDBusServiceWatcher;

namespace kelvaro {

class DesktopNotifier : public QObject {
    Q_OBJECT

 public:
    explicit DesktopNotifier(QDBusConnection bus, QObject* parent = nullptr);

    // Tells (Unavailable, once) where notifications cannot be shown, as
    // soon as that is known; never waits for it.
    void Check();
    // Sends a notification whose "show" action calls `show`; one asked for
    // before the bus has said whether the service runs waits for that.
    // `failed` hears when it was not shown: refused (the service answered
    // with an error) or not (no service, no answer).
    using Failed = std::function<void(bool refused)>;
    void Notify(const QString& summary, const QString& body, std::function<void()> show,
                Failed failed = {});

    // How long a call may go unanswered before its notification counts as
    // not shown; the tests shorten it.
    void SetReplyTimeout(int milliseconds) { replyTimeout_ = milliseconds; }

 signals:
    void Unavailable(const QString& why);
    // A notification service runs now, where none did or it was not known.
    void Available();
    // A notification the service refused or left unanswered, with the reason.
    void NotShown(const QString& summary, const QString& body, const QString& why);

 private slots:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

 private:
    enum class State { Unknown, Running, Absent, NoBus };
    struct Waiting {
        QString Summary;
        QString Body;
        std::function<void()> Show;
        Failed NotShown;
    };

    void OwnerKnown(bool running);
    void Send(Waiting notification);
    void Tell();

    QDBusConnection bus_;
    State service_ = State::Unknown;
    bool told_ = false;
    bool wanted_ = false;  // someone asked whether notifications can be shown
    int replyTimeout_ = 60000;
    QDBusServiceWatcher* watcher_ = nullptr;
    std::vector<Waiting> waiting_;  // asked for while the service's state was unknown
    // The "show" action of each notification still open, by its id.
    std::map<uint, std::function<void()>> shows_;
};

}  // namespace kelvaro
