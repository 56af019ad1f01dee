// The Week view: seven dates from a chosen first day, the twelve periods as
// rows, the chosen person's point label in each cell. Enter or a double
// click on a cell asks for that day in the Day view with the period selected;
// its menu and Ctrl+I explain the cell's point.
#pragma once

#include <QWidget>
#include <optional>

#include "CalendarDate.h"
#include "LocalClock.h"
#include "PlannerTime.h"
#include "ZoneRules.h"

class QTableView;

namespace kelvaro {

class DateStepper;
class WeekGridModel;

class WeekView : public QWidget {
    Q_OBJECT

 public:
    WeekView(LocalClock clock, QWidget* parent = nullptr);

    CalendarDate FirstDay() const;
    void SetFirstDay(const CalendarDate& date);
    void SetPerson(bool isMan);
    void SetPlanTime(const PlanTime& time);
    const PlanTime& Time() const { return time_; }
    void RefreshNow();
    bool ShowsToday() const;
    // Keeps the shown week where it holds today, else starts it at today.
    void ShowToday();

    QTableView* Grid() const { return grid_; }
    const WeekGridModel* Model() const { return model_; }

 signals:
    void WeekChanged();
    void DayRequested(const CalendarDate& date, int minuteOfDay);

 protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

 private:
    struct CellStart {
        int MinuteOfDay = 0;  // the clock reading the Day view opens at
        // The interval's first minute; none where the reading was skipped.
        std::optional<UtcMinute> Instant;
    };
    // The rows' least height: their cells' lines whole.
    void KeepLinesWhole();
    void Rebuild();
    std::optional<CellStart> StartOf(const QModelIndex& index) const;
    void OpenCell(const QModelIndex& index);
    void ExplainCurrentCell();

    LocalClock clock_;
    PlanTime time_;
    DateStepper* stepper_;
    QTableView* grid_;
    WeekGridModel* model_;
};

}  // namespace kelvaro
