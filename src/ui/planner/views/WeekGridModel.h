// The Week grid: the twelve periods as rows in clock order (the Zi period,
// which opens and closes each date, first) and up to seven dates as columns;
// each cell the label of the chosen person's point in that period with its
// hand and side. By the sun the rows are the days' own rows, as the Day
// table has them (as many as the longest day has), and where the days'
// intervals differ each cell names its own. The view hands in the week's
// schedules from the core and the clock's reading.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <optional>
#include <vector>

#include "DaySchedule.h"
#include "PlannerDates.h"

namespace kelvaro {

class WeekGridModel : public QAbstractTableModel {
    Q_OBJECT

 public:
    // Double hours by row, in the order their first readings come in a day.
    static constexpr std::array<int, PeriodsPerDay> PeriodOfRow = PeriodsInClockOrder;
    static int RowOfPeriod(int doubleHour);

    explicit WeekGridModel(QObject* parent = nullptr);

    void SetWeek(std::vector<DaySchedule> days);
    void SetPerson(bool isMan);
    void SetNow(const std::optional<DayMinute>& now);

    const std::vector<DaySchedule>& Days() const { return days_; }
    const PeriodPoints* PeriodAt(const QModelIndex& index) const;
    // By the sun: the day's row of a cell, or nullptr (none by the clock, or
    // past that day's last row).
    const ScheduleRow* RowAt(const QModelIndex& index) const;
    // Whether the grid's rows are the days' rows (by the sun).
    bool ByRows() const { return byRows_; }
    // The days' rows have the same intervals, so the row titles name them.
    bool SharedRows() const { return sharedRows_; }
    // The column of the clock's date and the row of its period, or -1.
    int TodayColumn() const;
    int CurrentRow() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
    QString RowTitle(int row) const;

    std::vector<DaySchedule> days_;
    bool byRows_ = false;
    bool sharedRows_ = true;
    int rows_ = 0;
    bool isMan_ = false;
    std::optional<DayMinute> now_;
};

}  // namespace kelvaro
