// The one Planner window of a run, built on the first request and raised on
// every later one. The main window only signals that it wants the Planner;
// this is where that request is answered, so the main window does not depend
// on the Planner.
#pragma once

#include <QObject>
#include <memory>

#include "LocalClock.h"

namespace kelvaro {

class PlannerWindow;
class TForm1;

class PlannerLauncher : public QObject {
    Q_OBJECT

 public:
    explicit PlannerLauncher(LocalClock clock = SystemLocalNow);
    ~PlannerLauncher() override;

    // The main window's F2 and context menu open the Planner.
    void Attach(TForm1& mainWindow);

    // Builds the window on first use, shows it, raises and activates it.
    PlannerWindow* Open();
    // Null until the first Open.
    PlannerWindow* Window() const { return window_.get(); }

 signals:
    void PlannerClosed();

 private:
    LocalClock clock_;
    std::unique_ptr<PlannerWindow> window_;
};

}  // namespace kelvaro
