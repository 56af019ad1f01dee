// Cells are read with Qt::DisplayRole only: colours and fonts of the screen
// depend on the desktop's theme, the paper has its own.
#include "PrintedPlan.h"

#include <QAbstractItemModel>

namespace kelvaro {

PrintedTable TableOfModel(const QAbstractItemModel& model, const QString& rowTitles) {
    PrintedTable table;
    const bool titled = !rowTitles.isEmpty();
    if (titled) {
        table.Header << rowTitles;
    }
    for (int column = 0; column < model.columnCount(); ++column) {
        table.Header << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    table.Rows.reserve(static_cast<std::size_t>(model.rowCount()));
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        if (titled) {
            cells << model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
        }
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << model.index(row, column).data(Qt::DisplayRole).toString();
        }
        table.Rows.push_back(std::move(cells));
    }
    return table;
}

// A day's table holds both persons' points in full, at a size read at the
// needle: only a landscape page is wide enough for it.
QPageLayout::Orientation OrientationOf(const PrintedPlan& plan) {
    return plan.Layout == PlanLayout::List ? QPageLayout::Portrait : QPageLayout::Landscape;
}

}  // namespace kelvaro
