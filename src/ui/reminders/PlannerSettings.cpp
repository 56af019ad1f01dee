// Values are read back as the texts the file holds and checked here, so a
// hand-edited file cannot put the window into a state it cannot show, nor
// make it switch on the sun at a longitude nobody chose.
#include "PlannerSettings.h"

#include <QLocale>
#include <QSettings>

#include "LongitudeEntry.h"
#include "SettingsStore.h"
#include "SystemTimeZone.h"
#include "WorkingHoursText.h"

namespace kelvaro {

namespace {

const QString GeometryKey = QStringLiteral("geometry");
const QString TabKey = QStringLiteral("tab");
const QString PersonKey = QStringLiteral("person");
const QString SolarKey = QStringLiteral("solar");
const QString LongitudeKey = QStringLiteral("longitude");
const QString ZoneKey = QStringLiteral("zone");
const QString ExportRemindersKey = QStringLiteral("export-reminders");
const QString ClassicalKey = QStringLiteral("classical-points");
const QString OnlyWorkingHoursKey = QStringLiteral("find-only-working-hours");
const QString WorkingHoursKey = QStringLiteral("working-hours");
const QString LeastMinutesKey = QStringLiteral("find-least-minutes");
const QString ReminderMinutesKey = QStringLiteral("export-reminder-minutes");

// Only a plain name is looked up, so a hand-edited value cannot make the
// zone reader open another file.
bool IsReadableZone(const QString& name) {
    const std::string text = name.toStdString();
    return IsPlainZoneName(text) && ZoneNamed(text).Zone.has_value();
}

}  // namespace

PlannerSettings LoadPlannerSettings(int tabs) {
    const std::unique_ptr<QSettings> opened = OpenPlannerStore();
    QSettings& store = *opened;
    PlannerSettings settings;
    settings.Geometry = store.value(GeometryKey).toByteArray();
    bool read = false;
    const int tab = store.value(TabKey).toString().toInt(&read);
    if (read && tab >= 0 && tab < tabs) {
        settings.Tab = tab;
    }
    settings.IsMan = store.value(PersonKey).toString() == QStringLiteral("man");
    const LongitudeEntry longitude =
        ReadLongitude(store.value(LongitudeKey).toString().toStdString(), ".");
    if (longitude.Degrees) {
        settings.Longitude = *longitude.Degrees;
        settings.Solar = store.value(SolarKey).toString() == QStringLiteral("true");
    }
    const QString zone = store.value(ZoneKey).toString();
    if (IsReadableZone(zone)) {
        settings.Zone = zone;
    }
    settings.ExportReminders = store.value(ExportRemindersKey).toString() == QStringLiteral("true");
    const int minutes = store.value(ReminderMinutesKey).toString().toInt(&read);
    if (read && IsExportReminderChoice(minutes)) {
        settings.ReminderMinutes = minutes;
    }
    settings.Classical = store.value(ClassicalKey).toString() == QStringLiteral("true");
    const QString hours = store.value(WorkingHoursKey).toString();
    if (ReadWorkingHours(hours.toStdString()).Week) {
        settings.WorkingHours = hours;
        settings.OnlyWorkingHours =
            store.value(OnlyWorkingHoursKey).toString() == QStringLiteral("true");
    }
    const int least = store.value(LeastMinutesKey).toString().toInt(&read);
    if (read && least >= 0 && least <= 1440) {
        settings.LeastMinutes = least;
    }
    return settings;
}

QString SavePlannerSettings(const PlannerSettings& settings, const PlannerSettings& stored) {
    const std::unique_ptr<QSettings> opened = OpenPlannerStore();
    QSettings& store = *opened;
    if (settings.Geometry != stored.Geometry) {
        store.setValue(GeometryKey, settings.Geometry);
    }
    if (settings.Tab != stored.Tab) {
        store.setValue(TabKey, settings.Tab);
    }
    if (settings.IsMan != stored.IsMan) {
        store.setValue(PersonKey, settings.IsMan ? QStringLiteral("man") : QStringLiteral("woman"));
    }
    if (settings.Solar != stored.Solar) {
        store.setValue(SolarKey, settings.Solar);
    }
    if (settings.Longitude != stored.Longitude) {
        // Plain decimals, never an exponent, which the reading would refuse.
        store.setValue(LongitudeKey,
                       QString::number(settings.Longitude, 'f', QLocale::FloatingPointShortest));
    }
    if (settings.Zone != stored.Zone) {
        store.setValue(ZoneKey, settings.Zone);
    }
    if (settings.ExportReminders != stored.ExportReminders) {
        store.setValue(ExportRemindersKey, settings.ExportReminders);
    }
    if (settings.ReminderMinutes != stored.ReminderMinutes) {
        store.setValue(ReminderMinutesKey, settings.ReminderMinutes);
    }
    if (settings.Classical != stored.Classical) {
        store.setValue(ClassicalKey, settings.Classical);
    }
    if (settings.OnlyWorkingHours != stored.OnlyWorkingHours) {
        store.setValue(OnlyWorkingHoursKey, settings.OnlyWorkingHours);
    }
    if (settings.WorkingHours != stored.WorkingHours) {
        store.setValue(WorkingHoursKey, settings.WorkingHours);
    }
    if (settings.LeastMinutes != stored.LeastMinutes) {
        store.setValue(LeastMinutesKey, settings.LeastMinutes);
    }
    return FinishPlannerStore(store);
}

}  // namespace kelvaro
