// The window is owned here rather than by the application object: it is not
// one of the six classic windows and takes no part in their start-up.
#include "PlannerLauncher.h"

#include "PlannerWindow.h"
#include "Unit1.h"

namespace kelvaro {

PlannerLauncher::PlannerLauncher(LocalClock clock) : clock_(std::move(clock)) {}

PlannerLauncher::~PlannerLauncher() = default;

void PlannerLauncher::Attach(TForm1& mainWindow) {
    connect(&mainWindow, &TForm1::PlannerRequested, this, &PlannerLauncher::Open);
}

PlannerWindow* PlannerLauncher::Open() {
    if (!window_) {
        window_ = std::make_unique<PlannerWindow>(clock_);
        connect(window_.get(), &PlannerWindow::Closed, this, &PlannerLauncher::PlannerClosed);
    }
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
