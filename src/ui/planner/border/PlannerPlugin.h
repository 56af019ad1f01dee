// The interface of the Planner module's one entry. The program finds the
// entry by this interface's id; the module's metadata carries the version it
// was built as, and only a module of the program's own version is used,
// since the types passed through here are only compatible within one build.
#pragma once

#include <QtPlugin>
#include <memory>

#include "PlannerHost.h"

class QWidget;

namespace kelvaro {

class PlannerPlugin {
 public:
    virtual ~PlannerPlugin() = default;
    // A new, hidden Planner window without a parent, owned by the caller.
    virtual std::unique_ptr<QWidget> CreatePlanner(const PlannerHost& host) const = 0;
};

}  // namespace kelvaro

#define KelvaroPlannerPlugin_iid "io.github.kelvaro.Kelvaro.PlannerPlugin"
Q_DECLARE_INTERFACE(kelvaro::PlannerPlugin, KelvaroPlannerPlugin_iid)
