// The Planner window's side of its settings: what PlannerSettings read is
// handed to the views, the place bar and the output when the window is
// made, and gathered from them again when it hides or closes; the watch
// list is written as soon as it changes. Only what changed is written.
#include <QAction>

#include "DayView.h"
#include "FindView.h"
#include "NowStrip.h"
#include "PatientChooser.h"
#include "PersonSwitch.h"
#include "PlaceBar.h"
#include "PlanOutput.h"
#include "PlannerWindow.h"
#include "ReminderService.h"
#include "ScreenFit.h"
#include "ZoneChooser.h"

namespace kelvaro {

// Every view, the place bar and the output take what was kept; a value
// the settings could not read has its default already.
void PlannerWindow::RestoreSettings() {
    settings_ = PlannerSettings::Read(tabs_->count());
    TellUnsaved(PlannerSettings::DiskProblem());  // said now, not when the window closes
    readGeometry_ = settings_.Geometry();
    if (readGeometry_.isEmpty() || !restoreGeometry(readGeometry_)) {
        // Wide enough for the Day table's columns where the screen allows;
        // on a smaller screen the clock gives way first, then the table
        // scrolls.
        resize(QSize(1220, 700).expandedTo(sizeHint()));
    }
    tabs_->setCurrentIndex(settings_.Tab());
    person_->SetMan(settings_.IsMan());
    SetPerson(settings_.IsMan());
    patients_->SetPerson(settings_.IsMan());
    RestoreZone();
    RestoreViewSettings();
    place_->SetBasis(settings_.Basis());
    SetTimeBasis(settings_.Basis());
    if (host_.Reminders == nullptr) {
        reminders_->SetItems(settings_.WatchList());
    }
    ShowMissedReminders();
    // Saved or not, the window opens wholly on a screen that exists, once
    // all that shows or hides a line of it is settled.
    KeepOnScreen(this);
}

void PlannerWindow::RestoreZone() {
    if (settings_.ZoneName().isEmpty()) {
        return;
    }
    if (settings_.Zone() && place_->Zone()->SetZone(settings_.ZoneName())) {
        zone_ = *settings_.Zone();
    } else {
        settings_.ForgetZone();
    }
}

void PlannerWindow::RestoreViewSettings() {
    output_->SetReminderMinutes(settings_.ReminderMinutes());
    output_->RemindersAction()->setChecked(settings_.ExportReminders());
    day_->SetClassical(settings_.Classical());
    const std::optional<WorkingWeek> hours = settings_.WorkingHours();
    if (hours || settings_.OnlyWorkingHours() || settings_.LeastMinutes() != 0) {
        find_->SetWorkingHours(settings_.OnlyWorkingHours(), hours.value_or(find_->Hours()),
                               settings_.LeastMinutes());
    }
}

// Kept at once, not when the window closes: the program's reminders outlive it.
void PlannerWindow::SaveReminders(const std::vector<WatchItem>& items) {
    settings_.SetWatchList(items);
    TellUnsaved(settings_.Write());
    reminders_->SetItems(items);
}

void PlannerWindow::SaveSettings() {
    // A window not moved or resized since it opened keeps the geometry read,
    // even one it could not restore: the user has not chosen another.
    const QByteArray geometry = saveGeometry();
    settings_.SetGeometry(geometry == shownGeometry_ ? readGeometry_ : geometry);
    settings_.SetTab(tabs_->currentIndex());
    settings_.SetMan(person_->IsMan());
    settings_.SetBasis(place_->Basis());
    settings_.SetZoneName(ChosenZone());
    settings_.SetExportReminders(output_->RemindersAction()->isChecked());
    settings_.SetReminderMinutes(output_->ReminderMinutes());
    settings_.SetClassical(day_->Classical());
    settings_.SetOnlyWorkingHours(find_->OnlyWorkingHours());
    // The view's own hours are not a choice, so none is kept for them.
    settings_.SetWorkingHours(find_->HoursSetting().isEmpty()
                                  ? std::nullopt
                                  : std::optional<WorkingWeek>(find_->Hours()));
    settings_.SetLeastMinutes(find_->LeastMinutes());
    TellUnsaved(settings_.Write());
}

// Once in a session: every later save fails for the same reason.
void PlannerWindow::TellUnsaved(const QString& why) {
    if (why.isEmpty() || toldUnsaved_) {
        return;
    }
    toldUnsaved_ = true;
    now_->SetNotice(tr("Settings cannot be saved, so changes (the reminders too) will be lost when "
                       "Kelvaro ends: %1.")
                        .arg(why));
}

}  // namespace kelvaro
