// Start-up: the six windows created in order into Form1..Form6, then the
// event loop. The steps are values, so a test can put a window that fails to
// build into the sequence.
#pragma once

#include <functional>
#include <vector>

#include "Application.h"
#include "LocalClock.h"
#include "PlannerModuleLoader.h"
#include "StartOptions.h"

namespace kelvaro {

using WindowStep = std::function<void(TApplication&)>;

// TForm1 into Form1, ..., TForm6 into Form6.
std::vector<WindowStep> StandardWindowSteps();

// Creates the windows; an exception ends the sequence at once.
void CreateWindowSet(TApplication& app, const std::vector<WindowStep>& steps);

// Initialize, the windows, Run. An exception from any of them is shown in
// the error box and the windows not yet created are not created; the event
// loop then never runs and the status is 1. Otherwise the event loop's
// status. The main window's request for the Planner opens it from
// `planner`; with StartMode::Planner the Planner opens alone, the main
// window stays hidden and closing the Planner ends the run; with
// StartMode::Tray only the tray icon shows (the main window where the
// desktop has no tray), and only the tray's Quit ends the run. The
// reminders run from start-up in every mode. The main window, the Planner,
// the tray and the reminders read the time from `clock`.
int RunKelvaro(TApplication& app, const std::vector<WindowStep>& steps,
               StartMode mode = StartMode::MainWindow, PlannerFactory planner = PlannerFromModule(),
               InstantClock clock = SystemUtcNow);

}  // namespace kelvaro
