// Values read back are checked by the window (a tab out of range is ignored),
// so a hand-edited file cannot put it into a state it cannot show.
#include "PlannerSettings.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

#include "SolarTime.h"

namespace kelvaro {

PlannerSettings LoadPlannerSettings() {
    QSettings store(QStringLiteral("kelvaro"), QStringLiteral("kelvaro"));
    store.beginGroup(QStringLiteral("Planner"));
    PlannerSettings settings;
    settings.Geometry = store.value(QStringLiteral("geometry")).toByteArray();
    settings.Tab = store.value(QStringLiteral("tab"), 0).toInt();
    settings.IsMan = store.value(QStringLiteral("person")).toString() == QStringLiteral("man");
    settings.Solar = store.value(QStringLiteral("solar"), false).toBool();
    bool read = false;
    const double longitude = store.value(QStringLiteral("longitude")).toDouble(&read);
    if (read && std::isfinite(longitude)) {
        settings.Longitude = std::clamp(longitude, MinLongitude, MaxLongitude);
    }
    return settings;
}

void SavePlannerSettings(const PlannerSettings& settings) {
    QSettings store(QStringLiteral("kelvaro"), QStringLiteral("kelvaro"));
    store.beginGroup(QStringLiteral("Planner"));
    store.setValue(QStringLiteral("geometry"), settings.Geometry);
    store.setValue(QStringLiteral("tab"), settings.Tab);
    store.setValue(QStringLiteral("person"),
                   settings.IsMan ? QStringLiteral("man") : QStringLiteral("woman"));
    store.setValue(QStringLiteral("solar"), settings.Solar);
    store.setValue(QStringLiteral("longitude"), settings.Longitude);
}

}  // namespace kelvaro
