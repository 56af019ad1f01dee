// The Week grid: the twelve periods as rows in clock order (the Zi period,
// which opens and closes each date, first) and up to seven dates as columns;
// each cell the label of the chosen person's point in that period with its
// hand and side. The view
// hands in the week's schedules from the core and the clock's reading.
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
    // Double hours by row: Zi (00:00-00:59 and 23:00-23:59), 01:00-02:59,
    // then 03:00-04:59 .. 21:00-22:59.
    static constexpr std::array<int, PeriodsPerDay> PeriodOfRow{10, 11, 0, 1, 2, 3,
                                                                4,  5,  6, 7, 8, 9};
    static int RowOfPeriod(int doubleHour);

    explicit WeekGridModel(QObject* parent = nullptr);

    void SetWeek(std::vector<DaySchedule> days);
    void SetPerson(bool isMan);
    void SetNow(const std::optional<ClockReading>& now);

    const std::vector<DaySchedule>& Days() const { return days_; }
    const PeriodPoints* PeriodAt(const QModelIndex& index) const;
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
    bool isMan_ = false;
    std::optional<ClockReading> now_;
};

}  // namespace kelvaro
