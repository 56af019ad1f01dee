// The Day table: one row per clock interval of a date's schedule (13 rows,
// 00:00 to 23:59), with the hour code, the meridian and both persons' points.
// The view sets a schedule and the current row; the model only words them.
#pragma once

#include <QAbstractTableModel>
#include <optional>

#include "DaySchedule.h"

namespace kelvaro {

class DayTableModel : public QAbstractTableModel {
    Q_OBJECT

 public:
    enum Column { IntervalColumn, HourCodeColumn, MeridianColumn, WomanColumn, ManColumn, Columns };
    // With the classical points layer, one column more after the others.
    static constexpr int ClassicalColumn = Columns;

    explicit DayTableModel(QObject* parent = nullptr);

    void SetSchedule(DaySchedule schedule);
    const DaySchedule& Schedule() const { return schedule_; }

    // The row of the current clock minute, or -1 when the date is not today.
    void SetCurrentRow(int row);
    int CurrentRow() const { return currentRow_; }
    // What the current row says in its period's last minutes ("the point
    // changes to G2 at 15:00"); empty otherwise.
    void SetCurrentNote(const QString& note);
    const QString& CurrentNote() const { return currentNote_; }

    // The organ clock's classical points as a last column; off by default.
    void SetClassical(bool shown);
    bool Classical() const { return classical_; }

    // The point of a Woman or Man cell; nothing for the other columns.
    std::optional<ActivePoint> PointAt(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
    QString CellText(const ScheduleRow& row, int column) const;
    QString SharedNote(const ScheduleRow& row) const;

    DaySchedule schedule_;
    int currentRow_ = -1;
    QString currentNote_;
    bool classical_ = false;
};

}  // namespace kelvaro
