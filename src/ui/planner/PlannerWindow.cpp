// The clock timer is single-shot and always set to the next minute boundary,
// and only while the window is shown, not minimised, and a view shows today:
// the program sleeps otherwise. When the Day view showed today and the date
// changes at midnight, it moves on to the new today.
#include "PlannerWindow.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "DayView.h"
#include "FindView.h"
#include "PersonSwitch.h"
#include "PlannerDates.h"
#include "PlannerSettings.h"
#include "WeekView.h"

namespace kelvaro {

namespace {

constexpr int MillisecondsPerMinute = 60000;
// Wakes a little after the boundary, so the clock surely reads the new minute.
constexpr int BoundaryMargin = 50;

int MillisecondsToNextMinute() {
    return MillisecondsPerMinute -
           QTime::currentTime().msecsSinceStartOfDay() % MillisecondsPerMinute + BoundaryMargin;
}

}  // namespace

PlannerWindow::PlannerWindow(LocalClock clock, QWidget* parent)
    : QWidget(parent, Qt::Window), clock_(std::move(clock)) {
    setObjectName(QStringLiteral("Planner"));
    setWindowTitle(QStringLiteral("Kelvaro Planner"));
    setAccessibleName(QStringLiteral("Planner"));
    setAccessibleDescription(
        QStringLiteral("The day's periods, the week's points and when a point opens"));
    lastToday_ = ReadClock(clock_).Date;

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PlannerTabs"));
    tabs_->setAccessibleName(QStringLiteral("Views"));
    tabs_->setDocumentMode(true);
    day_ = new DayView(clock_, tabs_);
    week_ = new WeekView(clock_, tabs_);
    find_ = new FindView(clock_, tabs_);
    tabs_->addTab(day_, QStringLiteral("&Day"));
    tabs_->addTab(week_, QStringLiteral("W&eek"));
    tabs_->addTab(find_, QStringLiteral("&Find"));
    tabs_->setTabToolTip(DayTab, QStringLiteral("A day's periods (Alt+D)"));
    tabs_->setTabToolTip(WeekTab, QStringLiteral("A week's points (Alt+E)"));
    tabs_->setTabToolTip(FindTab, QStringLiteral("When a point opens (Alt+F)"));
    person_ = new PersonSwitch(tabs_);
    tabs_->setCornerWidget(person_, Qt::TopRightCorner);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);

    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("ClockTimer"));
    clockTimer_->setSingleShot(true);
    clockTimer_->setTimerType(Qt::CoarseTimer);
    connect(clockTimer_, &QTimer::timeout, this, &PlannerWindow::FollowClock);

    connect(person_, &PersonSwitch::PersonChanged, this, &PlannerWindow::SetPerson);
    connect(day_, &DayView::DateChanged, this, &PlannerWindow::ScheduleClockTimer);
    connect(week_, &WeekView::WeekChanged, this, &PlannerWindow::ScheduleClockTimer);
    connect(week_, &WeekView::DayRequested, this, &PlannerWindow::ShowDay);
    connect(find_, &FindView::DayRequested, this, &PlannerWindow::ShowDay);

    const PlannerSettings settings = LoadPlannerSettings();
    if (settings.Geometry.isEmpty() || !restoreGeometry(settings.Geometry)) {
        resize(1220, 700);
    }
    if (settings.Tab >= 0 && settings.Tab < tabs_->count()) {
        tabs_->setCurrentIndex(settings.Tab);
    }
    person_->SetMan(settings.IsMan);
    SetPerson(settings.IsMan);
    setFocusProxy(tabs_);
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

void PlannerWindow::ShowDay(const CalendarDate& date, int minuteOfDay) {
    day_->SetDate(date);
    tabs_->setCurrentWidget(day_);
    day_->SelectMinute(minuteOfDay);
    day_->Table()->setFocus(Qt::OtherFocusReason);
}

void PlannerWindow::FollowClock() {
    const CalendarDate today = ReadClock(clock_).Date;
    if (today != lastToday_ && day_->Date() == lastToday_) {
        day_->SetDate(today);
    }
    lastToday_ = today;
    day_->RefreshNow();
    week_->RefreshNow();
    ScheduleClockTimer();
}

void PlannerWindow::ScheduleClockTimer() {
    const bool watched = isVisible() && !isMinimized();
    if (watched && (day_->ShowsToday() || week_->ShowsToday())) {
        clockTimer_->start(MillisecondsToNextMinute());
    } else {
        clockTimer_->stop();
    }
}

void PlannerWindow::SaveSettings() const {
    SavePlannerSettings({saveGeometry(), tabs_->currentIndex(), person_->IsMan()});
}

void PlannerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FollowClock();  // the clock may have moved on while the window was hidden
}

void PlannerWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    clockTimer_->stop();
    if (!event->spontaneous()) {
        SaveSettings();
    }
}

void PlannerWindow::closeEvent(QCloseEvent* event) {
    SaveSettings();
    QWidget::closeEvent(event);
    emit Closed();
}

void PlannerWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        ScheduleClockTimer();
    }
}

}  // namespace kelvaro
