// What the Planner remembers between runs: its size and place, the tab and
// the person, and whether the periods follow the sun and at which longitude. Kept with QSettings
// under the program's own organisation and application name, group "Planner".
#pragma once

#include <QByteArray>

namespace kelvaro {

struct PlannerSettings {
    QByteArray Geometry;  // QWidget::saveGeometry; empty: never saved
    int Tab = 0;
    bool IsMan = false;
    bool Solar = false;
    double Longitude = 0.0;  // degrees east; always within -180..180
};

PlannerSettings LoadPlannerSettings();
void SavePlannerSettings(const PlannerSettings& settings);

}  // namespace kelvaro
