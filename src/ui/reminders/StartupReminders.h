// The program's reminders from start-up: the one ReminderService of a run,
// armed from the watch list and the zone and basis the Planner's settings
// keep, whatever windows are open. It is made at once when something needs
// it (the tray, the Planner), else a moment after start-up and only when the
// list holds reminders, so a run without reminders never touches the session
// bus for them and the main window's first paint never waits for it.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <optional>

#include "PlannerHost.h"
#include "UtcInstant.h"

namespace kelvaro {

class ReminderService;

class ProgramReminders : public QObject {
    Q_OBJECT

 public:
    // `bus`: where the service sends; none, the session bus when it is made.
    ProgramReminders(InstantClock clock, PointShower showPoint, QObject* parent = nullptr,
                     std::optional<QDBusConnection> bus = std::nullopt);

    // After `milliseconds`, the service is made if the watch list holds
    // reminders; those due since this call are then sent, not skipped.
    void StartSoon(int milliseconds);
    // The service, made now if it was not yet.
    ReminderService* Service();
    // Null until made.
    ReminderService* Made() const { return service_; }

 signals:
    void Started(kelvaro::ReminderService* service);

 private:
    InstantClock clock_;
    PointShower showPoint_;
    std::optional<QDBusConnection> bus_;
    UtcMinute started_;
    ReminderService* service_ = nullptr;
};

}  // namespace kelvaro
