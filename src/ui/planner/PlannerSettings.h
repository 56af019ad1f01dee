// What the Planner remembers between runs: its size and place, the tab and
// the person. Kept with QSettings under the program's own organisation and
// application name, group "Planner".
#pragma once

#include <QByteArray>

namespace kelvaro {

struct PlannerSettings {
    QByteArray Geometry;  // QWidget::saveGeometry; empty: never saved
    int Tab = 0;
    bool IsMan = false;
};

PlannerSettings LoadPlannerSettings();
void SavePlannerSettings(const PlannerSettings& settings);

}  // namespace kelvaro
