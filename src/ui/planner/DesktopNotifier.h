// Desktop notifications through the freedesktop.org notification service on
// the session bus, with a "show" action. Where there is no session bus or
// nobody owns the service's name, it says so once and sends nothing.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>

namespace kelvaro {

class DesktopNotifier : public QObject {
    Q_OBJECT

 public:
    explicit DesktopNotifier(QObject* parent = nullptr);

    // Whether the service can be reached now; the first time it cannot,
    // Unavailable says why.
    bool Available();
    // Sends a notification whose "show" action calls `show`. False when the
    // service cannot be reached.
    bool Notify(const QString& summary, const QString& body, std::function<void()> show);

 signals:
    void Unavailable(const QString& why);

 private slots:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

 private:
    bool listening_ = false;
    bool told_ = false;
    // The "show" action of each notification still open, by its id.
    std::map<uint, std::function<void()>> shows_;
};

}  // namespace kelvaro
