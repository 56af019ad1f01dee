// Which Kelvaro of a user's session sends its reminders: the one that owns
// the well-known name org.kelvaro.Reminders on the session bus. Every
// process asks for the name without waiting; the bus queues the later ones
// behind the owner and hands the name to the next when the owner ends, so
// a second instance stays quiet and takes over by itself.
#pragma once

#include <QDBusConnection>
#include <QObject>

namespace kelvaro {

class ReminderTurn : public QObject {
    Q_OBJECT

 public:
    enum class State { Asking, Ours, Another };

    explicit ReminderTurn(QDBusConnection bus, QObject* parent = nullptr);
    ~ReminderTurn() override;
    ReminderTurn(const ReminderTurn&) = delete;
    ReminderTurn& operator=(const ReminderTurn&) = delete;

    State Now() const { return state_; }

 signals:
    void Changed(kelvaro::ReminderTurn::State state);

 private slots:
    void NameAcquired(const QString& name);
    void NameLost(const QString& name);

 private:
    void Become(State state);

    QDBusConnection bus_;
    State state_ = State::Asking;
};

}  // namespace kelvaro
