// The Planner's tables as one kind: read-only, one selection at a time, the
// Tab key leaving the table, no word wrap. What differs between them (rows
// or cells, stripes, how the headers size) is said by each view.
#pragma once

#include <QAbstractItemView>
#include <QHeaderView>
#include <QString>

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace kelvaro {

struct TableLook {
    QAbstractItemView::SelectionBehavior Selection = QAbstractItemView::SelectItems;
    bool AlternatingRows = true;
    // Without the row header the table has no corner button either.
    bool RowHeader = true;
    QHeaderView::ResizeMode Columns = QHeaderView::Interactive;
    QHeaderView::ResizeMode Rows = QHeaderView::Fixed;
    bool StretchLastColumn = false;
};

QTableView* MakeReadOnlyTable(const QString& objectName, QAbstractItemModel* model,
                              const TableLook& look, QWidget* parent);

}  // namespace kelvaro
