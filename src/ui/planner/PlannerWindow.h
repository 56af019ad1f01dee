// The Planner: one resizable window with the Day, Week and Find views and
// the Woman / Man switch. It owns the clock the views read and the one timer
// that moves the current period on; Week and Find hand a chosen period to
// the Day view. The "For:" chooser beside the switch names the patient,
// whose person it sets and whose name every output carries. Its bar exports and prints the shown
// view, edits the reminders and switches all views between clock and true solar time; the Now strip
// above the tabs says what is active now and next. It follows the desktop's theme and style.
// What it remembers goes through PlannerSettings (PlannerWindowSettings.cpp).
#pragma once

#include <QWidget>

#include "CalendarDate.h"
#include "Persons.h"
#include "PlannerHost.h"
#include "PlannerSettings.h"
#include "Timeline.h"
#include "ZoneRules.h"

class QAction;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QTabWidget;
class QTimer;

namespace kelvaro {

class DayView;
class FindView;
class NowStrip;
class PatientChooser;
class PersonSwitch;
class ReminderService;
class PlanOutput;
class PlaceBar;
class WeekView;
struct PlanRows;
struct PrintedPlan;
struct PlanTime;

class PlannerWindow : public QWidget {
    Q_OBJECT

 public:
    enum Tab { DayTab, WeekTab, FindTab };

    explicit PlannerWindow(PlannerHost host = PlannerHost(), QWidget* parent = nullptr);
    ~PlannerWindow() override;

    DayView* Day() const { return day_; }
    WeekView* Week() const { return week_; }
    FindView* Find() const { return find_; }
    QTabWidget* Tabs() const { return tabs_; }
    PersonSwitch* Person() const { return person_; }
    PatientChooser* Patients() const { return patients_; }
    QTimer* ClockTimer() const { return clockTimer_; }
    PlaceBar* Place() const { return place_; }
    QLabel* TimeHeader() const { return timeHeader_; }
    PlanOutput* Output() const { return output_; }
    NowStrip* Now() const { return now_; }
    ReminderService* Reminders() const { return reminders_; }
    // "Start with the desktop": the XDG autostart entry that runs kelvaro --tray.
    QAction* AutostartAction() const { return autostart_; }
    void SetStartsWithDesktop(bool on);
    // The watch list's dialog; its entries are kept when accepted.
    void EditReminders();
    // A reminder of a point for some persons, at the usual time ahead, added
    // to the list unless it is there already.
    void AddReminder(int point, Persons persons);

    // What the shown view exports and prints.
    PlanRows CurrentRows() const;
    PrintedPlan CurrentPage() const;

    // Shows a date in the Day view with the interval of a minute selected.
    void ShowDay(const CalendarDate& date, int minuteOfDay);

    // The main window's entered moment, if the host has one: its date in
    // the Day view with its period selected; today otherwise. The program
    // calls it on every opening, by name, as the window is a module's.
    Q_INVOKABLE void ShowEnteredMoment();

    // Reads the clock, marks the current period and sets the timer to the
    // next minute; the timer calls it, and tests call it with a fixed clock.
    void FollowClock();

    // The content's wish, not the scroll area's around it.
    QSize sizeHint() const override;
    // What scrolls where the screen is smaller than the content's least size.
    QScrollArea* Scroller() const { return scroll_; }

 protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

 private:
    // The parts, in the order the constructor puts them together.
    void BuildViews();
    void BuildOutput();
    QHBoxLayout* BuildBar();
    QHBoxLayout* BuildPlaceRow();
    void BuildTimeHeader();
    void BuildNowStrip();
    void LayOut(QHBoxLayout* bar, QHBoxLayout* placeRow);
    void BuildClockTimer();
    void ConnectViews();
    void RestoreSettings();
    // The zone read, where the place bar can show it.
    void RestoreZone();
    // The output's reminders, the Day view's layer and Find's hours.
    void RestoreViewSettings();
    void KeepFocusInShownView();

    void ScheduleClockTimer();
    void SetPerson(bool isMan);
    void ConnectPatients();
    // Only what changed since the settings were read or last saved.
    void SaveSettings();
    void TellUnsaved(const QString& why);
    // Writes the watch list and arms it.
    void SaveReminders(const std::vector<WatchItem>& items);
    void SetTimeBasis(const TimeBasis& basis);
    // Reads every view in another zone; an unreadable name keeps the zone.
    void SetZone(const QString& name);
    // The zone's name where it is not the system's, else empty.
    QString ChosenZone() const;
    PlanTime CurrentTime() const;
    void UpdateTimeHeader();
    QString TimeNote() const;
    // Reminders the desktop did not show, in the strip.
    void ShowMissedReminders();

    PlannerHost host_;
    ZoneRules zone_;
    // The host's instant read in the chosen zone: the views' today and minute.
    LocalClock zoneClock_;
    QString systemZone_;  // the name of the zone TZ gives
    CalendarDate lastToday_;
    QWidget* content_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QTabWidget* tabs_;
    PersonSwitch* person_;
    PatientChooser* patients_;
    DayView* day_;
    WeekView* week_;
    FindView* find_;
    QTimer* clockTimer_;
    PlaceBar* place_;
    QLabel* timeHeader_;
    PlanOutput* output_;
    NowStrip* now_;
    ReminderService* reminders_;  // the host's, or the window's own
    QAction* autostart_ = nullptr;
    PlannerSettings settings_;  // as read, then as last saved
    QByteArray readGeometry_;   // as read when the window was made
    bool toldUnsaved_ = false;  // the window has said settings cannot be written
    QByteArray shownGeometry_;  // when the window first became active
};

}  // namespace kelvaro
