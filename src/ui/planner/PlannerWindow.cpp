// The clock timer is single-shot and always set to the next minute boundary,
// and only while the window is shown, not minimised, and a view shows today:
// the program sleeps otherwise (the Now strip keeps its own minute timer, so
// its countdown never waits for it). When the Day view showed today and the
// date changes at midnight, it moves on to the new today. The reminders are
// the program's, handed in through the host, and outlive the window.
#include "PlannerWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "AutostartEntry.h"
#include "ClockTimes.h"
#include "CoreText.h"
#include "DayView.h"
#include "FindView.h"
#include "NowPeriod.h"
#include "NowStrip.h"
#include "OrganClock.h"
#include "PatientChooser.h"
#include "PersonSwitch.h"
#include "PlaceBar.h"
#include "PlanOutput.h"
#include "PlannerDates.h"
#include "PlannerSettings.h"
#include "PlannerTime.h"
#include "ReminderService.h"
#include "SystemTimeZone.h"
#include "ViewPlans.h"
#include "WatchDialog.h"
#include "WatchList.h"
#include "WeekView.h"
#include "WindowShortcuts.h"
#include "ZoneChooser.h"

namespace kelvaro {

namespace {

QToolButton* ButtonOf(QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace

PlannerWindow::PlannerWindow(PlannerHost host, QWidget* parent)
    : QWidget(parent, Qt::Window),
      host_(std::move(host)),
      zone_(PlannerLocalZone()),
      zoneClock_([this] { return ZoneReadingAt(host_.Clock(), zone_); }),
      systemZone_(TextOf(LocalZoneLabel(zone_))) {
    setObjectName(QStringLiteral("Planner"));
    setWindowTitle(tr("Kelvaro Planner"));
    setAccessibleName(tr("Planner"));
    setAccessibleDescription(tr("The day's periods, the week's points and when a point opens"));
    lastToday_ = ReadClock(zoneClock_).Date;

    BuildViews();
    BuildOutput();
    QHBoxLayout* bar = BuildBar();
    QHBoxLayout* placeRow = BuildPlaceRow();
    BuildTimeHeader();
    BuildNowStrip();
    LayOut(bar, placeRow);
    BuildClockTimer();
    ConnectViews();
    RestoreSettings();
    KeepFocusInShownView();
}

void PlannerWindow::BuildViews() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PlannerTabs"));
    tabs_->setAccessibleName(tr("Views"));
    tabs_->setDocumentMode(true);
    day_ = new DayView(zoneClock_, host_.Clock, host_.ShowPoint, tabs_);
    week_ = new WeekView(zoneClock_, tabs_);
    find_ = new FindView(zoneClock_, tabs_);
    tabs_->addTab(day_, tr("&Day"));
    tabs_->addTab(week_, tr("W&eek"));
    tabs_->addTab(find_, tr("&Find"));
    tabs_->setTabToolTip(DayTab, tr("A day's periods (Alt+D)"));
    tabs_->setTabToolTip(WeekTab, tr("A week's points (Alt+E)"));
    tabs_->setTabToolTip(FindTab, tr("When a point opens (Alt+F)"));
    // The patient beside the person the patient's points are for.
    auto* corner = new QWidget(tabs_);
    patients_ = new PatientChooser(corner);
    person_ = new PersonSwitch(corner);
    auto* cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(0, 0, 0, 0);
    cornerLayout->setSpacing(0);
    cornerLayout->addWidget(patients_);
    cornerLayout->addWidget(person_);
    tabs_->setCornerWidget(corner, Qt::TopRightCorner);
}

void PlannerWindow::BuildOutput() {
    output_ =
        new PlanOutput(this, {[this] { return CurrentRows(); }, [this] { return CurrentPage(); },
                              [this] { return day_->Clock()->Content(); },
                              [this] { return patients_->CurrentName(); }});
    // The clock's own menu holds its picture actions, where one looks for them.
    day_->Clock()->setContextMenuPolicy(Qt::ActionsContextMenu);
    day_->Clock()->addAction(output_->CopyClockAction());
    day_->Clock()->addAction(output_->SaveClockAction());
    day_->Clock()->addAction(output_->ClockNowAction());
    new WindowShortcuts(this);
}

QHBoxLayout* PlannerWindow::BuildBar() {
    place_ = new PlaceBar(systemZone_, this);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 0);
    QToolButton* exportButton = ButtonOf(output_->ExportAction(), this);
    auto* exportMenu = new QMenu(exportButton);
    exportMenu->addAction(output_->RemindersAction());
    QMenu* reminderTimes = exportMenu->addMenu(tr("Reminder &time"));
    reminderTimes->setObjectName(QStringLiteral("ReminderTimeMenu"));
    reminderTimes->addActions(output_->ReminderTimeActions());
    exportButton->setMenu(exportMenu);
    exportButton->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addWidget(exportButton);
    bar->addWidget(ButtonOf(output_->PrintAction(), this));
    bar->addWidget(ButtonOf(output_->PdfAction(), this));
    bar->addWidget(ButtonOf(output_->SaveClockAction(), this));
    auto* remindersAction = new QAction(tr("Reminders…"), this);
    remindersAction->setObjectName(QStringLiteral("RemindersEditAction"));
    remindersAction->setToolTip(tr("Points to be reminded of before they open"));
    connect(remindersAction, &QAction::triggered, this, &PlannerWindow::EditReminders);
    QToolButton* remindersButton = ButtonOf(remindersAction, this);
    auto* remindersMenu = new QMenu(remindersButton);
    autostart_ = remindersMenu->addAction(tr("&Start with the desktop"));
    autostart_->setObjectName(QStringLiteral("AutostartAction"));
    autostart_->setCheckable(true);
    autostart_->setChecked(StartsWithDesktop());
    autostart_->setToolTip(
        tr("At login, Kelvaro starts in the tray with its reminders (kelvaro --tray)"));
    // Read when the menu opens: the entry may have been changed elsewhere.
    connect(remindersMenu, &QMenu::aboutToShow, this,
            [this] { autostart_->setChecked(StartsWithDesktop()); });
    connect(autostart_, &QAction::triggered, this, &PlannerWindow::SetStartsWithDesktop);
    remindersButton->setMenu(remindersMenu);
    remindersButton->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addWidget(remindersButton);
    bar->addStretch(1);
    return bar;
}

// The place and the sun have a row of their own, so the window stays as
// narrow as a small screen needs.
QHBoxLayout* PlannerWindow::BuildPlaceRow() {
    auto* placeRow = new QHBoxLayout;
    placeRow->setContentsMargins(6, 2, 6, 0);
    placeRow->addWidget(place_);
    placeRow->addStretch(1);
    return placeRow;
}

void PlannerWindow::BuildTimeHeader() {
    timeHeader_ = new QLabel(this);
    timeHeader_->setObjectName(QStringLiteral("TimeHeader"));
    timeHeader_->setWordWrap(true);
    timeHeader_->setContentsMargins(8, 2, 8, 0);
    timeHeader_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    timeHeader_->setAccessibleName(tr("Time of the periods"));
    QFont headerFont = timeHeader_->font();
    headerFont.setBold(true);
    timeHeader_->setFont(headerFont);
}

void PlannerWindow::BuildNowStrip() {
    now_ = new NowStrip(host_.Clock, this);
    // The program's reminders when it has them, so a Planner adds no second
    // service and no reminder comes twice.
    reminders_ = host_.Reminders != nullptr
                     ? host_.Reminders
                     : new ReminderService(host_.Clock, host_.ShowPoint, this);
    connect(reminders_, &ReminderService::Notice, now_, &NowStrip::SetNotice);
    if (!reminders_->LastNotice().isEmpty()) {
        now_->SetNotice(reminders_->LastNotice());
    }
    connect(reminders_, &ReminderService::Changed, this, &PlannerWindow::ShowMissedReminders);
    connect(reminders_, &ReminderService::ClockJumped, this, [this] {
        if (isVisible()) {
            FollowClock();
        }
    });
    connect(now_, &NowStrip::Refreshed, this,
            [this](const NowPeriod& now) { day_->SetNowNote(NearChangeText(now, zone_)); });
}

// Everything lies in a scroll area without a frame: where the screen is
// smaller than the window's least size (a large scale factor on a small
// screen), the window still fits the screen and its content scrolls;
// otherwise no scroll bar shows.
void PlannerWindow::LayOut(QHBoxLayout* bar, QHBoxLayout* placeRow) {
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("PlannerContent"));
    auto* layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addLayout(placeRow);
    layout->addWidget(timeHeader_);
    layout->addWidget(now_);
    layout->addWidget(tabs_);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("PlannerScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);  // the keyboard goes to the controls in it
    scroll_->setAccessibleName(tr("Planner"));
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(content_);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll_);
}

// As the content would have it: a scroll area's own hint is kept small.
QSize PlannerWindow::sizeHint() const { return content_->sizeHint(); }

void PlannerWindow::BuildClockTimer() {
    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("ClockTimer"));
    clockTimer_->setSingleShot(true);
    clockTimer_->setTimerType(Qt::CoarseTimer);
    connect(clockTimer_, &QTimer::timeout, this, &PlannerWindow::FollowClock);
}

void PlannerWindow::ConnectViews() {
    connect(person_, &PersonSwitch::PersonChanged, this, &PlannerWindow::SetPerson);
    connect(day_, &DayView::DateChanged, this, &PlannerWindow::ScheduleClockTimer);
    connect(week_, &WeekView::WeekChanged, this, &PlannerWindow::ScheduleClockTimer);
    connect(week_, &WeekView::DayRequested, this, &PlannerWindow::ShowDay);
    connect(find_, &FindView::DayRequested, this, &PlannerWindow::ShowDay);
    connect(find_, &FindView::ReminderWanted, this, &PlannerWindow::AddReminder);
    connect(place_, &PlaceBar::BasisChanged, this, &PlannerWindow::SetTimeBasis);
    connect(place_, &PlaceBar::ZoneChanged, this, &PlannerWindow::SetZone);
    connect(day_, &DayView::DateChanged, this, &PlannerWindow::UpdateTimeHeader);
    ConnectPatients();
}

// A patient chosen sets the person everywhere one person is shown; the
// Now strip shows both persons anyway.
void PlannerWindow::ConnectPatients() {
    connect(patients_, &PatientChooser::PatientChanged, this,
            [this](const std::optional<Patient>& patient) {
                if (patient) {
                    person_->SetMan(patient->IsMan);
                    find_->SetPersons(patient->IsMan ? Persons::Man : Persons::Woman);
                }
            });
    connect(person_, &PersonSwitch::PersonChanged, patients_, &PatientChooser::SetPerson);
    connect(patients_, &PatientChooser::Notice, now_, &NowStrip::SetNotice);
    if (!patients_->Problem().isEmpty()) {
        now_->SetNotice(patients_->Problem());
    }
}

// The keyboard starts in the shown view, and a view shown by Alt+D,
// Alt+E or Alt+F takes it along from wherever it was, back to where it
// was in that view (Qt itself does this only from the view before). On
// the tab bar it stays, where the arrow keys go through the tabs.
void PlannerWindow::KeepFocusInShownView() {
    tabs_->currentWidget()->setFocus(Qt::OtherFocusReason);
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        const QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && isAncestorOf(focus) && focus != tabs_->tabBar() &&
            !tabs_->currentWidget()->isAncestorOf(focus)) {
            QWidget* view = tabs_->currentWidget();
            QWidget* last = view->focusWidget();  // where the keyboard was in it, if ever
            (last != nullptr ? last : view)->setFocus(Qt::TabFocusReason);
        }
    });
}

PlannerWindow::~PlannerWindow() {
    // A window still open when the program ends gets no hide event.
    if (isVisible()) {
        SaveSettings();
    }
}

void PlannerWindow::SetPerson(bool isMan) {
    day_->SetPerson(isMan);
    week_->SetPerson(isMan);
}

PlanTime PlannerWindow::CurrentTime() const { return PlanTime{zone_, place_->Basis()}; }

void PlannerWindow::SetTimeBasis(const TimeBasis& basis) {
    const PlanTime time{zone_, basis};
    day_->SetPlanTime(time);
    week_->SetPlanTime(time);
    find_->SetPlanTime(time);
    now_->SetTime(time);
    reminders_->SetTime(time);
    UpdateTimeHeader();
}

void PlannerWindow::SetZone(const QString& name) {
    // The system's zone may be a POSIX rule, which no zone name reaches.
    const ZoneChoice chosen =
        name == systemZone_ ? ZoneChoice{PlannerLocalZone(), {}} : ZoneNamed(name.toStdString());
    if (!chosen.Zone) {
        return;
    }
    // A view that showed today shows the new zone's today, which may be
    // another date; a view at another date stays there.
    const bool dayShowedToday = day_->ShowsToday();
    const bool weekShowedToday = week_->ShowsToday();
    zone_ = *chosen.Zone;
    SetTimeBasis(place_->Basis());
    if (dayShowedToday) day_->ShowToday();
    if (weekShowedToday) week_->ShowToday();
}

QString PlannerWindow::ChosenZone() const {
    const QString name = TextOf(LocalZoneLabel(zone_));
    return name == systemZone_ ? QString() : name;
}

void PlannerWindow::EditReminders() {
    WatchDialog dialog(reminders_->Items(), this);
    // A reminder added for a patient is for the patient's person.
    if (const std::optional<Patient>& patient = patients_->Current()) {
        dialog.Who()->setCurrentIndex(patient->IsMan ? 1 : 0);
    }
    if (dialog.exec() == QDialog::Accepted) {
        SaveReminders(dialog.Items());
    }
}

void PlannerWindow::AddReminder(int point, Persons persons) {
    WatchItem item;
    item.Point = point;
    item.Woman = persons != Persons::Man;
    item.Man = persons != Persons::Woman;
    std::vector<WatchItem> items = reminders_->Items();
    if (std::find(items.begin(), items.end(), item) == items.end()) {
        items.push_back(item);
    }
    SaveReminders(items);
    now_->SetNotice(tr("Reminder kept: %1.").arg(WatchItemDescription(item)));
}

void PlannerWindow::ShowMissedReminders() { now_->SetMissed(reminders_->MissedTexts()); }

void PlannerWindow::SetStartsWithDesktop(bool on) {
    const QString why = kelvaro::SetStartsWithDesktop(on);
    autostart_->setChecked(StartsWithDesktop());
    if (!why.isEmpty()) {
        now_->SetNotice(tr("Starting with the desktop could not be changed: %1.").arg(why));
    }
}

// Worded for the date the Day view shows, which is today most of the time.
void PlannerWindow::UpdateTimeHeader() {
    const TimeBasis basis = place_->Basis();
    const QString zone = ChosenZone();
    timeHeader_->setVisible(basis.Solar || !zone.isEmpty());
    if (basis.Solar) {
        const QString headline = SolarHeadline(CurrentTime(), day_->Date(), day_->ShowsToday());
        timeHeader_->setText(zone.isEmpty() ? headline : headline + tr(" Zone: %1.").arg(zone));
    } else if (!zone.isEmpty()) {
        timeHeader_->setText(tr("Periods by the clock of %1.").arg(zone));
    }
    timeHeader_->setAccessibleDescription(timeHeader_->text());
}

QString PlannerWindow::TimeNote() const {
    return timeHeader_->isVisibleTo(this) ? timeHeader_->text()
                                          : tr("Periods by the clock (local time).");
}

PlanRows PlannerWindow::CurrentRows() const {
    switch (tabs_->currentIndex()) {
        case WeekTab:
            return WeekPlanRows(*week_, person_->IsMan());
        case FindTab:
            return FindPlanRows(*find_);
        default:
            return DayPlanRows(*day_);
    }
}

PrintedPlan PlannerWindow::CurrentPage() const {
    switch (tabs_->currentIndex()) {
        case WeekTab:
            return WeekPrint(*week_, person_->IsMan(), TimeNote());
        case FindTab:
            return FindPrint(*find_, TimeNote());
        default:
            return DayPrint(*day_, TimeNote());
    }
}

void PlannerWindow::ShowDay(const CalendarDate& date, int minuteOfDay) {
    day_->SetDate(date);
    tabs_->setCurrentWidget(day_);
    day_->SelectMinute(minuteOfDay);
    day_->Table()->setFocus(Qt::OtherFocusReason);
}

void PlannerWindow::ShowEnteredMoment() {
    const std::optional<LocalDateTime> moment =
        host_.EnteredMoment ? host_.EnteredMoment() : std::nullopt;
    if (!moment) {
        const CalendarDate today = ReadClock(zoneClock_).Date;
        day_->SetDate(today);
        week_->SetFirstDay(today);
        return;
    }
    const CalendarDate date = ClampToRange({moment->Year, moment->Month, moment->Day});
    week_->SetFirstDay(date);
    ShowDay(date, moment->Hour * 60 + moment->Minute);
}

void PlannerWindow::FollowClock() {
    const CalendarDate today = ReadClock(zoneClock_).Date;
    if (today != lastToday_ && day_->Date() == lastToday_) {
        day_->SetDate(today);
    }
    lastToday_ = today;
    day_->RefreshNow();
    week_->RefreshNow();
    now_->Refresh();
    UpdateTimeHeader();
    ScheduleClockTimer();
}

void PlannerWindow::ScheduleClockTimer() {
    const bool watched = isVisible() && !isMinimized();
    if (watched && (day_->ShowsToday() || week_->ShowsToday())) {
        const UtcInstant now = host_.Clock();
        clockTimer_->start(
            MillisecondsUntilMinute(now, MinuteOf(now) + 1, 2 * MillisecondsPerMinute64));
    } else {
        clockTimer_->stop();
    }
    // The strip follows the clock in every view, while the window is seen.
    if (!watched) {
        now_->Stop();
    } else if (!now_->Timer()->isActive()) {
        now_->Refresh();
    }
}

void PlannerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FollowClock();  // the clock may have moved on while the window was hidden
}

void PlannerWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    clockTimer_->stop();
    now_->Stop();
    if (!event->spontaneous()) {
        SaveSettings();
    }
}

void PlannerWindow::closeEvent(QCloseEvent* event) {
    SaveSettings();
    QWidget::closeEvent(event);
    if (host_.Closed) {
        host_.Closed();
    }
}

void PlannerWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        ScheduleClockTimer();
    }
    // Where the window stands when it first becomes active, once the window
    // manager has placed and framed it: what the user has not yet moved.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && shownGeometry_.isEmpty()) {
        shownGeometry_ = saveGeometry();
    }
}

}  // namespace kelvaro
