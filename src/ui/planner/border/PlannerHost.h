// What the Planner needs from the program around it: the clock of instants
// its views read in the Planner's zone, the way a point reaches the
// program's own picture windows, the moment entered in the main window,
// word that the window was closed, and the program's reminders, which run
// from start-up and which the Planner shows and edits rather than making its
// own. The Planner is loaded as a module on its
// first opening, so all it shares with the main window passes through here
// and never through the main window's globals, which the module cannot see.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "ActivePoint.h"
#include "LocalClock.h"
#include "UtcInstant.h"

class QWidget;

namespace kelvaro {

class ReminderService;

// Shows a point on its photograph until BACK, kept above `above`. It
// handles its own errors: nothing may unwind into the Planner's frames.
using PointShower = std::function<void(const PointHandOver& handOver, QWidget* above)>;

// The moment entered in the main window (its date and time once TIME was
// accepted), or none; asked each time the Planner is opened.
using MomentSource = std::function<std::optional<LocalDateTime>()>;

struct PlannerHost {
    explicit PlannerHost(InstantClock clock = SystemUtcNow, PointShower showPoint = {},
                         std::function<void()> closed = {}, MomentSource enteredMoment = {})
        : Clock(std::move(clock)),
          ShowPoint(std::move(showPoint)),
          Closed(std::move(closed)),
          EnteredMoment(std::move(enteredMoment)) {}

    InstantClock Clock;     // the program's instant; the Planner reads it in its zone
    PointShower ShowPoint;  // none: points are not shown
    std::function<void()> Closed;
    MomentSource EnteredMoment;  // none: the Planner opens at today
    // The program's reminders, outliving the window; none: the Planner
    // makes its own, for its lifetime (a Planner alone in a test).
    ReminderService* Reminders = nullptr;
};

}  // namespace kelvaro
