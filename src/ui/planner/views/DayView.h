// The Day view: a date, the day's year, month and day codes, the organ clock
// and the table of the day's clock intervals. The date comes from the date
// row (or from the Week and Find views through SetDate and SelectMinute);
// the schedule comes from the core and feeds both the clock and the table. A
// sector clicked on the clock selects its period in the table, and the
// table's selection is the clock's selected sector. Enter or a double click
// on a Woman or Man cell shows that point on its photograph. Beside the
// table the clock gets the room the table's whole columns leave; where that
// is too little for its labels, the clock goes above the table.
#pragma once

#include <QWidget>
#include <array>

#include "CalendarDate.h"
#include "LocalClock.h"
#include "PlannerHost.h"
#include "PlannerTime.h"

class QCheckBox;
class QLabel;
class QTableView;
class QSplitter;
class QStyledItemDelegate;

namespace kelvaro {

class DateStepper;
class DayTableModel;
class OrganClock;

class DayView : public QWidget {
    Q_OBJECT

 public:
    // `clock` reads the instant `instants` gives in the plan's zone; the
    // instant alone tells the two passes of a repeated hour apart.
    DayView(LocalClock clock, InstantClock instants, PointShower showPoint,
            QWidget* parent = nullptr);

    CalendarDate Date() const;
    void SetDate(const CalendarDate& date);
    // Selects the row of a minute of the day, on the chosen person's cell.
    void SelectMinute(int minuteOfDay);
    void SetPerson(bool isMan);
    bool IsMan() const { return isMan_; }
    // Clock or sun: rebuilds the day's rows and the current period.
    void SetPlanTime(const PlanTime& time);
    const PlanTime& Time() const { return time_; }
    std::array<QString, 3> CodeLines() const;
    // What the clocks skip or repeat on the date; empty on most days.
    QString SwitchLine() const;
    // Marks the current period when the date is the clock's date.
    void RefreshNow();
    bool ShowsToday() const;
    // The classical points layer on the organ clock and in the table.
    void SetClassical(bool shown);
    bool Classical() const;
    // Shows the clock's date.
    void ShowToday();
    // The current row's notice that its point is about to change.
    void SetNowNote(const QString& note);

    // Wide enough for every column of the table.
    QSize sizeHint() const override;
    // Side by side, or the clock above the table.
    Qt::Orientation Arrangement() const;
    // How the table's long cells are laid out: on one line; on two, to
    // leave the clock room; or, narrower still, with the sides wrapped
    // word by word.
    enum class CellLines { One, Two, Words };
    CellLines TableCellLines() const;

    QTableView* Table() const { return table_; }
    OrganClock* Clock() const { return organClock_; }
    const DayTableModel* Model() const { return model_; }

 signals:
    void DateChanged();

 protected:
    void resizeEvent(QResizeEvent* event) override;

 private:
    // The parts, in the order the constructor puts them together.
    QWidget* BuildCodeLines();
    void BuildClockAndTable();
    void LayOut(QWidget* codes);
    void AddWhyAction();
    void ConnectParts();
    // Puts the clock beside the table when both fit, else above it.
    void Arrange();
    void SetCellLines(CellLines lines);
    // Scrolls the table to the row the keyboard is on, else to the Now row.
    void ShowCurrentRow();
    // The row header as wide as when it reads "Now", so the columns do not
    // move as the date leaves or reaches today.
    void KeepNowRoom();
    void Rebuild();
    // The table's width with every column whole when it is so high: with
    // room for its scroll bar where its rows do not fit.
    int TableWidth(int height) const;
    // The least height that shows every row.
    int TableHeight() const;
    void OpenCell(const QModelIndex& index);
    void ExplainCurrentRow();
    void SelectPeriod(int doubleHour);
    void SelectRow(int row);
    void UpdateOrganClock();
    // The row that holds the clock's instant, or -1 when another day shows.
    int NowRow() const;

    LocalClock clock_;
    InstantClock instants_;
    PointShower showPoint_;
    bool isMan_ = false;
    PlanTime time_;
    DateStepper* stepper_;
    std::array<QLabel*, 3> codeLines_{};
    OrganClock* organClock_;
    QCheckBox* classical_ = nullptr;
    QTableView* table_;
    QLabel* switchLine_ = nullptr;
    QSplitter* splitter_;
    QStyledItemDelegate* cells_ = nullptr;
    DayTableModel* model_;
};

}  // namespace kelvaro
