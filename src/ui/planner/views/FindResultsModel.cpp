// Cell texts are made when asked for, so a search over the whole range costs
// only the rows' values, not thousands of strings nobody scrolls to.
#include "FindResultsModel.h"

#include "CoreTerms.h"
#include "CoreText.h"
#include "PlannerDates.h"
#include "PointLabels.h"

namespace kelvaro {

namespace {}  // namespace

// Turns a finished search into table rows and words them on demand. SetResult copies the found
// intervals into rows_, once for each person asked for, and resets the attached views; rowCount,
// data and RowAt then read that one vector. A row's number is its index there, so RowAt leads from
// a selected row back to its interval.
FindResultsModel::FindResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

// With both persons, 3 intervals make 6 rows: an interval's woman row has an even index and its
// man row follows directly. Pointers that RowAt gave out earlier point into rows_ and end here.
void FindResultsModel::SetResult(const SearchResult& result, Persons persons) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(result.Found.size() * 2);
    for (const FoundInterval& found : result.Found) {
        if (IncludesWoman(persons)) {
            rows_.push_back({found, false});
        }
        if (IncludesMan(persons)) {
            rows_.push_back({found, true});
        }
    }
    endResetModel();
}

const FindResultsModel::Row* FindResultsModel::RowAt(int row) const {
    // The bounds are tested before the cast, so row -1 of an invalid index gives null and not a
    // huge index.
    return row >= 0 && row < rowCount() ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

int FindResultsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FindResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

QVariant FindResultsModel::data(const QModelIndex& index, int role) const {
    const Row* row = RowAt(index.row());
    if (row == nullptr || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    const ClockInterval& interval = row->Found.Interval;
    const ActivePoint& point = row->Found.Period.For(row->IsMan);
    switch (index.column()) {
        case DateColumn:
            return IsoDateText(interval.Date);
        case WeekdayColumn:
            return WeekdayText(WeekdayOf(interval.Date));
        case TimeColumn:
            return RowText(row->Found);
        case PersonColumn:
            return row->IsMan ? tr("Man") : tr("Woman");
        case HandColumn:
            return HandWordsText(point) + QStringLiteral(", ") + FaceWordsText(point);
        default:
            return {};
    }
}

QVariant FindResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    static const char* const titles[Columns] = {QT_TR_NOOP("Date"), QT_TR_NOOP("Weekday"),
                                                QT_TR_NOOP("Time"), QT_TR_NOOP("Person"),
                                                QT_TR_NOOP("Hand and side")};
    return section >= 0 && section < Columns ? tr(titles[section]) : QVariant();
}

}  // namespace kelvaro
