// The window is owned here rather than by the application object: it is not
// one of the six classic windows and takes no part in their start-up.
#include "PlannerLauncher.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "Application.h"
#include "PointPicture.h"
#include "StartupReminders.h"
#include "Unit1.h"

namespace kelvaro {

// Builds the Planner window on the first Open and brings the same window forward on later ones.
// Attach ties the main window's request to Open and keeps a source for the moment entered there.
// Open hands that source, the clock and the reminders to the factory in a PlannerHost.
PlannerHost ProgramHost(InstantClock clock) {
    return PlannerHost(std::move(clock), [](const PointHandOver& handOver, QWidget* above) {
        RunHandler([&] { ShowPointPicture(handOver, above); });
    });
}

PlannerLauncher::PlannerLauncher(PlannerFactory factory, InstantClock clock,
                                 ProgramReminders* reminders)
    : factory_(std::move(factory)), clock_(std::move(clock)), reminders_(reminders) {}

PlannerLauncher::~PlannerLauncher() = default;

void PlannerLauncher::Attach(TForm1& mainWindow) {
    // The QPointer turns null when the main window is destroyed, so a late call gets no moment
    // instead of a dangling pointer.
    enteredMoment_ = [window = QPointer<TForm1>(&mainWindow)] {
        return window ? window->EnteredMoment() : std::nullopt;
    };
    connect(&mainWindow, &TForm1::PlannerRequested, this,
            [this] { RunHandler([this] { Open(); }); });
}

QWidget* PlannerLauncher::Open() {
    if (!window_) {
        PlannerHost host = ProgramHost(clock_);
        host.Closed = [this] { emit PlannerClosed(); };
        host.EnteredMoment = [this] {
            return enteredMoment_ ? enteredMoment_() : std::optional<LocalDateTime>();
        };
        host.Reminders = reminders_ != nullptr ? reminders_->Service() : nullptr;
        // If the factory throws, window_ stays null and the next Open tries again.
        window_ = factory_(host);
    }
    QMetaObject::invokeMethod(window_.get(), "ShowEnteredMoment");
    if (window_->isMinimized()) {
        window_->showNormal();
    } else {
        window_->show();
    }
    window_->raise();
    window_->activateWindow();
    return window_.get();
}

}  // namespace kelvaro
