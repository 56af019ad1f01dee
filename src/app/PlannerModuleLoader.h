// Where the Planner comes from in the program: its module, loaded on the
// first opening from a fixed place relative to the program's own file, so
// that the main window starts without it. The place never depends on the
// working folder or the environment: what the program loads is what was
// installed beside it.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "PlannerHost.h"

class QWidget;

namespace kelvaro {

// Builds a new Planner window for a host, or throws std::runtime_error with
// a reason a user can read.
using PlannerFactory = std::function<std::unique_ptr<QWidget>(const PlannerHost& host)>;

// The module's file for a program in `programDir`.
QString PlannerModulePath(const QString& programDir);

// Loads the module at `path` when a window is first asked for; an empty path
// is the module beside the running program. A missing file, a file that is
// not the Planner, and a Planner of another version are refused.
PlannerFactory PlannerFromModule(QString path = {});

}  // namespace kelvaro
