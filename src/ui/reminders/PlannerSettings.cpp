// Values are read back as the texts the file holds and checked here, so a
// hand-edited file cannot put the window into a state it cannot show, nor
// make it switch on the sun at a longitude nobody chose. The zone's name is
// looked up once, on reading or setting, and every caller takes the zone
// from here.
#include "PlannerSettings.h"

#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <memory>

#include "CoreText.h"
#include "LongitudeEntry.h"
#include "SettingsStore.h"
#include "SystemTimeZone.h"
#include "WorkingHoursText.h"

namespace kelvaro {

namespace {

// Loads the Planner's settings into a checked copy and writes back what has changed since. Read
// fills values_ and copies it to stored_; Write compares the two field by field and brings stored_
// up to date only when the store reports no problem, so changes that failed to reach the disk stay
// pending. The watch list has no stored twin and is written once SetWatchList has been called. The
// zone is held both as a name and as loaded rules, which have to change together.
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
const QString WatchKey = QStringLiteral("watch");

// Only a plain name is looked up, so a hand-edited value cannot make the
// zone reader open another file.
std::optional<ZoneRules> ReadableZone(const QString& name) {
    const std::string text = name.toStdString();
    return IsPlainZoneName(text) ? ZoneNamed(text).Zone : std::nullopt;
}

// Only the exact text true counts; a missing key reads as false.
bool IsTrue(const QSettings& store, const QString& key) {
    return store.value(key).toString() == QStringLiteral("true");
}

// A whole number the file holds, when `accepted` takes it.
template <typename Accepted>
std::optional<int> ReadNumber(const QSettings& store, const QString& key, Accepted accepted) {
    bool read = false;
    const int number = store.value(key).toString().toInt(&read);
    // toInt gives 0 for text that is no number, and 0 can be a valid choice, so the flag is tested
    // before the value.
    return read && accepted(number) ? std::optional<int>(number) : std::nullopt;
}

std::vector<WatchItem> ReadWatchList(const QSettings& store) {
    std::vector<WatchItem> items;
    for (const QString& line : store.value(WatchKey).toStringList()) {
        // A line that does not parse is skipped, and the others keep their order.
        if (const std::optional<WatchItem> item = WatchItemOfText(line)) {
            items.push_back(*item);
        }
    }
    return items;
}

void WriteWatchList(QSettings& store, const std::vector<WatchItem>& items) {
    QStringList lines;
    for (const WatchItem& item : items) {
        lines << TextOfWatchItem(item);
    }
    if (lines.isEmpty()) {
        store.remove(WatchKey);
    } else {
        store.setValue(WatchKey, lines);
    }
}

// `value` under `key` when it is not what the file held.
template <typename Value, typename Written>
void WriteChanged(QSettings& store, const QString& key, const Value& value, const Value& stored,
                  Written written) {
    // The stored side is what Read accepted, not the raw text, so a rejected entry stays in the
    // file until its setting changes. Unchanged keys are not written, which leaves alone what
    // another writer has put there meanwhile.
    if (value != stored) {
        store.setValue(key, written(value));
    }
}

template <typename Value>
void WriteChanged(QSettings& store, const QString& key, const Value& value, const Value& stored) {
    WriteChanged(store, key, value, stored, [](const Value& v) { return v; });
}

}  // namespace

PlannerSettings PlannerSettings::Read(int tabs) {
    const std::unique_ptr<QSettings> opened = OpenPlannerStore();
    const QSettings& store = *opened;
    PlannerSettings settings;
    Values& values = settings.values_;
    values.Geometry = store.value(GeometryKey).toByteArray();
    // With 4 tabs the indexes 0 to 3 are accepted; a 4, or text that is no number, opens the
    // first.
    values.Tab =
        ReadNumber(store, TabKey, [tabs](int tab) { return tab >= 0 && tab < tabs; }).value_or(0);
    values.IsMan = store.value(PersonKey).toString() == QStringLiteral("man");
    const LongitudeEntry longitude =
        ReadLongitude(store.value(LongitudeKey).toString().toStdString(), ".");
    if (longitude.Degrees) {
        values.Longitude = *longitude.Degrees;
        values.Solar = IsTrue(store, SolarKey);
    }
    // Goes through the setter so that name and rules are filled together; a name that cannot be
    // looked up leaves both empty.
    settings.SetZoneName(store.value(ZoneKey).toString());
    values.ExportReminders = IsTrue(store, ExportRemindersKey);
    values.ReminderMinutes = ReadNumber(store, ReminderMinutesKey, IsExportReminderChoice)
                                 .value_or(DefaultReminderMinutes);
    values.Classical = IsTrue(store, ClassicalKey);
    const QString hours = store.value(WorkingHoursKey).toString();
    // The text is kept as found once it parses. The working hours filter is read only along with
    // valid hours, so a file cannot switch it on without any.
    if (ReadWorkingHours(hours.toStdString()).Week) {
        values.WorkingHours = hours;
        values.OnlyWorkingHours = IsTrue(store, OnlyWorkingHoursKey);
    }
    values.LeastMinutes = ReadNumber(store, LeastMinutesKey, [](int least) {
                              return least >= 0 && least <= LongestLeastMinutes;
                          }).value_or(0);
    settings.watch_ = ReadWatchList(store);
    // Has to follow the checks above, so that a Write straight after reading finds no difference.
    settings.stored_ = values;
    return settings;
}

QString PlannerSettings::DiskProblem() { return PlannerStoreProblem(); }

QString PlannerSettings::Write() {
    const std::unique_ptr<QSettings> opened = OpenPlannerStore();
    QSettings& store = *opened;
    const Values& v = values_;
    const Values& s = stored_;
    WriteChanged(store, GeometryKey, v.Geometry, s.Geometry);
    WriteChanged(store, TabKey, v.Tab, s.Tab);
    WriteChanged(store, PersonKey, v.IsMan, s.IsMan, [](bool isMan) {
        return isMan ? QStringLiteral("man") : QStringLiteral("woman");
    });
    WriteChanged(store, SolarKey, v.Solar, s.Solar);
    // Plain decimals, never an exponent, which the reading would refuse.
    WriteChanged(store, LongitudeKey, v.Longitude, s.Longitude, [](double degrees) {
        // Gives the fewest digits that read back as the same number: 0.00001 is written so, and
        // not as 1e-05.
        return QString::number(degrees, 'f', QLocale::FloatingPointShortest);
    });
    WriteChanged(store, ZoneKey, v.Zone, s.Zone);
    WriteChanged(store, ExportRemindersKey, v.ExportReminders, s.ExportReminders);
    WriteChanged(store, ReminderMinutesKey, v.ReminderMinutes, s.ReminderMinutes);
    WriteChanged(store, ClassicalKey, v.Classical, s.Classical);
    WriteChanged(store, OnlyWorkingHoursKey, v.OnlyWorkingHours, s.OnlyWorkingHours);
    WriteChanged(store, WorkingHoursKey, v.WorkingHours, s.WorkingHours);
    WriteChanged(store, LeastMinutesKey, v.LeastMinutes, s.LeastMinutes);
    // Without the flag, saving some other setting would overwrite a list that SaveWatchList has
    // stored since this object was read.
    if (watchSet_) {
        WriteWatchList(store, watch_);
    }
    const QString why = FinishPlannerStore(store);
    if (why.isEmpty()) {
        stored_ = values_;
        watchSet_ = false;
    }
    return why;
}

void PlannerSettings::SetBasis(const TimeBasis& basis) {
    values_.Solar = basis.Solar;
    values_.Longitude = basis.Longitude;
}

void PlannerSettings::SetZoneName(const QString& name) {
    // A name without readable rules is dropped, so values_.Zone holds a name only while zone_
    // holds its rules.
    zone_ = name.isEmpty() ? std::nullopt : ReadableZone(name);
    values_.Zone = zone_ ? name : QString();
}

// Clears the stored name too, so Write sees no difference and leaves the file's zone as it is.
// Setting an empty name instead would overwrite a stored one.
void PlannerSettings::ForgetZone() {
    zone_.reset();
    values_.Zone.clear();
    stored_.Zone.clear();
}

// With no zone chosen, the local zone is asked for at each call and not kept here.
PlanTime PlannerSettings::Time() const { return {zone_ ? *zone_ : PlannerLocalZone(), Basis()}; }

std::optional<WorkingWeek> PlannerSettings::WorkingHours() const {
    return values_.WorkingHours.isEmpty()
               ? std::nullopt
               : ReadWorkingHours(values_.WorkingHours.toStdString()).Week;
}

void PlannerSettings::SetWorkingHours(const std::optional<WorkingWeek>& week) {
    // The week is kept in the text form the file holds, which WorkingHours parses again at each
    // call; no week becomes an empty text.
    values_.WorkingHours = week ? TextOf(WorkingHoursText(*week)) : QString();
}

void PlannerSettings::SetWatchList(const std::vector<WatchItem>& items) {
    watch_ = items;
    watchSet_ = true;
}

std::vector<WatchItem> LoadWatchList() { return PlannerSettings::Read().WatchList(); }

QString SaveWatchList(const std::vector<WatchItem>& items) {
    // A fresh Read makes the other fields equal to their stored copies, so Write changes the watch
    // list alone.
    PlannerSettings settings = PlannerSettings::Read();
    settings.SetWatchList(items);
    return settings.Write();
}

}  // namespace kelvaro
