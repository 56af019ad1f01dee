// What the Planner remembers between runs: its size and place, the tab and
// the person, the zone, and whether the periods follow the sun and at which
// longitude, and the reminders of exported calendars. Kept with QSettings
// under the program's own organisation and application name, group "Planner".
#pragma once

#include <QByteArray>
#include <QString>

#include "ReminderTimes.h"

namespace kelvaro {

struct PlannerSettings {
    QByteArray Geometry;  // QWidget::saveGeometry; empty: never saved
    int Tab = 0;
    bool IsMan = false;
    bool Solar = false;
    double Longitude = 0.0;        // degrees east; always within -180..180
    QString Zone;                  // a zone the system can read; empty: the system's zone
    bool ExportReminders = false;  // exports carry a reminder before each period
    int ReminderMinutes = DefaultReminderMinutes;  // one of the export menu's choices
    bool Classical = false;                        // the Day view's classical points layer
    // Find: only in working hours, as WorkingHoursText writes them, and the
    // least minutes of a part (0: any).
    bool OnlyWorkingHours = false;
    QString WorkingHours;
    int LeastMinutes = 0;

    friend bool operator==(const PlannerSettings&, const PlannerSettings&) = default;
};

// A value that is missing or not one the Planner writes (a tab from 0 to
// `tabs` - 1, "woman" or "man", "true" or "false", a longitude, a zone name
// the system's zone data holds, a reminder time the export menu offers,
// working hours that read back, a least length of 0 to 1440 minutes)
// takes its default; true solar time also
// needs a good longitude.
PlannerSettings LoadPlannerSettings(int tabs);

// Writes only the values that differ from `stored`, what the file held as
// read: a value the Planner could not read stays as the user wrote it until
// the user chooses another. Returns why the file could not be written, or
// empty when it was.
QString SavePlannerSettings(const PlannerSettings& settings, const PlannerSettings& stored);

}  // namespace kelvaro
