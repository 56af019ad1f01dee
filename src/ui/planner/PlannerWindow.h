// The Planner: one resizable window with the Day, Week and Find views and
// the Woman / Man switch. It owns the clock the views read and the one timer
// that moves the current period on; Week and Find hand a chosen period to
// the Day view. It follows the desktop's theme and style.
#pragma once

#include <QWidget>

#include "CalendarDate.h"
#include "LocalClock.h"

class QTabWidget;
class QTimer;

namespace kelvaro {

class DayView;
class FindView;
class PersonSwitch;
class WeekView;

class PlannerWindow : public QWidget {
    Q_OBJECT

 public:
    enum Tab { DayTab, WeekTab, FindTab };

    explicit PlannerWindow(LocalClock clock = SystemLocalNow, QWidget* parent = nullptr);
    ~PlannerWindow() override;

    DayView* Day() const { return day_; }
    WeekView* Week() const { return week_; }
    FindView* Find() const { return find_; }
    QTabWidget* Tabs() const { return tabs_; }
    PersonSwitch* Person() const { return person_; }
    QTimer* ClockTimer() const { return clockTimer_; }

    // Shows a date in the Day view with the interval of a minute selected.
    void ShowDay(const CalendarDate& date, int minuteOfDay);

    // Reads the clock, marks the current period and sets the timer to the
    // next minute; the timer calls it, and tests call it with a fixed clock.
    void FollowClock();

 signals:
    void Closed();

 protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

 private:
    void ScheduleClockTimer();
    void SetPerson(bool isMan);
    void SaveSettings() const;

    LocalClock clock_;
    CalendarDate lastToday_;
    QTabWidget* tabs_;
    PersonSwitch* person_;
    DayView* day_;
    WeekView* week_;
    FindView* find_;
    QTimer* clockTimer_;
};

}  // namespace kelvaro
