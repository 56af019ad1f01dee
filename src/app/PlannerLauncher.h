// The one Planner window of a run, built on the first request and raised on
// every later one. The main window only signals that it wants the Planner;
// this is where that request is answered, so the main window does not depend
// on the Planner, and where the Planner is given the program's clock,
// picture windows and reminders.
#pragma once

#include <QObject>
#include <memory>

#include "LocalClock.h"
#include "PlannerHost.h"
#include "PlannerModuleLoader.h"

class QWidget;

namespace kelvaro {

class ProgramReminders;
class TForm1;

// The program's side of the Planner: the clock, and points shown on the
// program's own picture windows, their errors in the program's error box.
PlannerHost ProgramHost(InstantClock clock = SystemUtcNow);

class PlannerLauncher : public QObject {
    Q_OBJECT

 public:
    // `reminders`, when given, are the program's, which the Planner shares.
    explicit PlannerLauncher(PlannerFactory factory = PlannerFromModule(),
                             InstantClock clock = SystemUtcNow,
                             ProgramReminders* reminders = nullptr);
    ~PlannerLauncher() override;

    // The main window's F2 and context menu open the Planner, at the moment
    // entered there; a Planner that cannot be built is reported in the error
    // box and the run goes on.
    void Attach(TForm1& mainWindow);

    // Builds the window on first use, shows it at the entered moment (or
    // today), raises and activates it.
    // Throws, as the factory does, when it cannot be built.
    QWidget* Open();
    // Null until the first Open.
    QWidget* Window() const { return window_.get(); }

 signals:
    void PlannerClosed();

 private:
    PlannerFactory factory_;
    InstantClock clock_;
    ProgramReminders* reminders_;
    MomentSource enteredMoment_;
    std::unique_ptr<QWidget> window_;
};

}  // namespace kelvaro
