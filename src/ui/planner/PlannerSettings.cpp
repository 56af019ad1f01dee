// Values read back are checked by the window (a tab out of range is ignored),
// so a hand-edited file cannot put it into a state it cannot show.
#include "PlannerSettings.h"

#include <QSettings>

namespace kelvaro {

PlannerSettings LoadPlannerSettings() {
    QSettings store(QStringLiteral("kelvaro"), QStringLiteral("kelvaro"));
    store.beginGroup(QStringLiteral("Planner"));
    PlannerSettings settings;
    settings.Geometry = store.value(QStringLiteral("geometry")).toByteArray();
    settings.Tab = store.value(QStringLiteral("tab"), 0).toInt();
    settings.IsMan = store.value(QStringLiteral("person")).toString() == QStringLiteral("man");
    return settings;
}

void SavePlannerSettings(const PlannerSettings& settings) {
    QSettings store(QStringLiteral("kelvaro"), QStringLiteral("kelvaro"));
    store.beginGroup(QStringLiteral("Planner"));
    store.setValue(QStringLiteral("geometry"), settings.Geometry);
    store.setValue(QStringLiteral("tab"), settings.Tab);
    store.setValue(QStringLiteral("person"),
                   settings.IsMan ? QStringLiteral("man") : QStringLiteral("woman"));
}

}  // namespace kelvaro
