// The Find list: one row per clock interval in which the chosen point is
// active and per person asked for, with date, weekday, time, person, hand
// and side. The view runs the core's search and hands the result in.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "Persons.h"
#include "PointSearch.h"

namespace kelvaro {

class FindResultsModel : public QAbstractTableModel {
    Q_OBJECT

 public:
    enum Column { DateColumn, WeekdayColumn, TimeColumn, PersonColumn, HandColumn, Columns };

    struct Row {
        FoundInterval Found;
        bool IsMan = false;
    };

    explicit FindResultsModel(QObject* parent = nullptr);

    void SetResult(const SearchResult& result, Persons persons);
    const Row* RowAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
    std::vector<Row> rows_;
};

}  // namespace kelvaro
