// The entry of the Planner's module, the one class the program finds in it
// (by the border's interface, PlannerPlugin). The program loads it on the first
// request for the Planner, so that the main window starts without the
// Planner's code and the libraries only it uses (iCalendar, printing, SVG).
// The module holds its own copy of the Qt-free core, which keeps no state;
// everything that belongs to the program comes in through the host.
#include <QObject>

#include "PlannerPlugin.h"
#include "PlannerWindow.h"

namespace kelvaro {

class PlannerPluginEntry : public QObject, public PlannerPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KelvaroPlannerPlugin_iid FILE "PlannerPluginEntry.json")
    Q_INTERFACES(kelvaro::PlannerPlugin)

 public:
    std::unique_ptr<QWidget> CreatePlanner(const PlannerHost& host) const override {
        return std::make_unique<PlannerWindow>(host);
    }
};

}  // namespace kelvaro

#include "PlannerPluginEntry.moc"
