// A service made within a minute of start-up sends what fell due since the
// start, so arming it late never loses a reminder; one made later (the list
// was empty then) starts from its own minute.
#include "StartupReminders.h"

#include <QTimer>

#include "PlannerSettings.h"
#include "ReminderService.h"

namespace kelvaro {

ProgramReminders::ProgramReminders(InstantClock clock, PointShower showPoint, QObject* parent,
                                   std::optional<QDBusConnection> bus)
    : QObject(parent),
      clock_(std::move(clock)),
      showPoint_(std::move(showPoint)),
      bus_(std::move(bus)),
      started_(MinuteOf(clock_())) {}

void ProgramReminders::StartSoon(int milliseconds) {
    started_ = MinuteOf(clock_());
    QTimer::singleShot(milliseconds, this, [this] {
        if (service_ == nullptr && !LoadWatchList().empty()) {
            Service();
        }
    });
}

ReminderService* ProgramReminders::Service() {
    if (service_ != nullptr) {
        return service_;
    }
    service_ =
        new ReminderService(clock_, showPoint_, this, bus_ ? *bus_ : QDBusConnection::sessionBus());
    const PlannerSettings settings = PlannerSettings::Read();
    service_->SetTime(settings.Time());
    const bool early = MinuteOf(clock_()) - started_ <= 1;
    service_->SetItems(settings.WatchList(),
                       early ? std::optional<UtcMinute>(started_) : std::nullopt);
    emit Started(service_);
    return service_;
}

}  // namespace kelvaro
