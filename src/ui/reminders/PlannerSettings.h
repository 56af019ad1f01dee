// What the Planner and the reminders remember between runs, read, checked
// and written in this one class: the window's size and place, the tab and
// the person, the zone and whether the periods follow the sun and at which
// longitude, the export's reminders, the Day view's classical points, the
// Find view's working hours, and the watch list. Callers read a copy with
// Read(), get and set typed values on it, and Write() what they changed;
// nobody else opens the file (kept with QSettings under the program's own
// organisation and application name, group "Planner", see SettingsStore).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "PlannerTime.h"
#include "ReminderTimes.h"
#include "Timeline.h"
#include "WatchList.h"
#include "WorkingHours.h"
#include "ZoneRules.h"

namespace kelvaro {

// The Planner's tabs: Day, Week and Find.
inline constexpr int PlannerTabCount = 3;
inline constexpr int LongestLeastMinutes = 1440;

class PlannerSettings {
 public:
    // The file as it is now. A value that is missing or not one the Planner
    // writes (a tab from 0 to `tabs` - 1, "woman" or "man", "true" or
    // "false", a longitude, a zone name the system's zone data holds, a
    // reminder time the export menu offers, working hours that read back, a
    // least length of 0 to 1440 minutes, a watch line) takes its default;
    // true solar time also needs a good longitude.
    static PlannerSettings Read(int tabs = PlannerTabCount);

    // Why the file could not be written now, found without changing it;
    // empty when nothing stands in the way.
    static QString DiskProblem();

    // Writes only the values set to something other than what the file held
    // as read (or last written): a value the Planner could not read stays as
    // the user wrote it until the user chooses another. The watch list is
    // written whenever it was set, as another window may have changed it
    // since. Returns why the file could not be written, or empty when it was.
    QString Write();

    // QWidget::saveGeometry; empty: never saved.
    QByteArray Geometry() const { return values_.Geometry; }
    void SetGeometry(const QByteArray& geometry) { values_.Geometry = geometry; }
    int Tab() const { return values_.Tab; }
    void SetTab(int tab) { values_.Tab = tab; }
    bool IsMan() const { return values_.IsMan; }
    void SetMan(bool isMan) { values_.IsMan = isMan; }
    // The longitude is always within -180..180.
    TimeBasis Basis() const { return {values_.Solar, values_.Longitude}; }
    void SetBasis(const TimeBasis& basis);

    // The zone chosen by name; empty: the system's zone.
    QString ZoneName() const { return values_.Zone; }
    // The named zone as read once; none for the system's zone.
    const std::optional<ZoneRules>& Zone() const { return zone_; }
    void SetZoneName(const QString& name);
    // The read zone is shown as the system's: it stays in the file as
    // written unless another is chosen.
    void ForgetZone();
    // The zone (the system's where none is named) and the basis.
    PlanTime Time() const;

    // Exports carry a reminder before each period, so many minutes ahead
    // (one of the export menu's choices).
    bool ExportReminders() const { return values_.ExportReminders; }
    void SetExportReminders(bool on) { values_.ExportReminders = on; }
    int ReminderMinutes() const { return values_.ReminderMinutes; }
    void SetReminderMinutes(int minutes) { values_.ReminderMinutes = minutes; }
    // The Day view's classical points layer.
    bool Classical() const { return values_.Classical; }
    void SetClassical(bool on) { values_.Classical = on; }

    // Find: only in working hours, which hours (none: the view's own), and
    // the least minutes of a part (0: any).
    bool OnlyWorkingHours() const { return values_.OnlyWorkingHours; }
    void SetOnlyWorkingHours(bool only) { values_.OnlyWorkingHours = only; }
    std::optional<WorkingWeek> WorkingHours() const;
    void SetWorkingHours(const std::optional<WorkingWeek>& week);
    int LeastMinutes() const { return values_.LeastMinutes; }
    void SetLeastMinutes(int minutes) { values_.LeastMinutes = minutes; }

    // Lines that cannot be read are left out (and stay in the file until
    // the list is set and written).
    const std::vector<WatchItem>& WatchList() const { return watch_; }
    void SetWatchList(const std::vector<WatchItem>& items);

 private:
    // As kept in the file, each checked on reading.
    struct Values {
        QByteArray Geometry;
        int Tab = 0;
        bool IsMan = false;
        bool Solar = false;
        double Longitude = 0.0;
        QString Zone;
        bool ExportReminders = false;
        int ReminderMinutes = DefaultReminderMinutes;
        bool Classical = false;
        bool OnlyWorkingHours = false;
        QString WorkingHours;  // as WorkingHoursText writes them; empty: not chosen
        int LeastMinutes = 0;

        friend bool operator==(const Values&, const Values&) = default;
    };

    Values values_;
    Values stored_;  // what the file holds, as read or last written
    std::optional<ZoneRules> zone_;
    std::vector<WatchItem> watch_;
    bool watchSet_ = false;
};

// The watch list alone, for those that keep nothing else of the settings:
// the tray's dialog and the reminders armed at start-up.
std::vector<WatchItem> LoadWatchList();
QString SaveWatchList(const std::vector<WatchItem>& items);

}  // namespace kelvaro
