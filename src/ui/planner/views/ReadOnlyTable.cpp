// The Tab key moves to the next control instead of the next cell: a table
// of hundreds of cells would otherwise trap the keyboard.
#include "ReadOnlyTable.h"

#include <QTableView>

namespace kelvaro {

QTableView* MakeReadOnlyTable(const QString& objectName, QAbstractItemModel* model,
                              const TableLook& look, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setObjectName(objectName);
    table->setModel(model);
    table->setSelectionBehavior(look.Selection);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setAlternatingRowColors(look.AlternatingRows);
    table->setWordWrap(false);
    // Sideways by pixels: scrolled by whole columns, a view whose columns
    // changed width under it (a switch day's wider intervals) kept the old
    // offset and showed nothing but its row headers.
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (look.RowHeader) {
        table->setCornerButtonEnabled(false);
    } else {
        table->verticalHeader()->hide();
    }
    table->horizontalHeader()->setSectionResizeMode(look.Columns);
    table->horizontalHeader()->setStretchLastSection(look.StretchLastColumn);
    table->verticalHeader()->setSectionResizeMode(look.Rows);
    return table;
}

}  // namespace kelvaro
