// A view as it goes on paper: a title, a few lines under it, the organ clock
// for a day, and a table of plain texts. Made from the view's own models, so
// the page shows the same cells as the screen; the printer and the PDF
// writer paint this, never the widgets.
#pragma once

#include <QColor>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "OrganClock.h"

class QAbstractItemModel;

namespace kelvaro {

struct PrintedTable {
    QStringList Header;
    std::vector<QStringList> Rows;
    int BoldRow = -1;  // the current period, -1 none
    // A cell's fill on paper, by row and column as Rows; an invalid colour
    // (or a row without colours) leaves the paper white. The text on a fill
    // is black or white, whichever reads better.
    std::vector<std::vector<QColor>> Fills;
    // The same cells broken over lines, for a table set narrow beside the
    // organ clock; empty where the table has no such form.
    std::vector<QStringList> NarrowRows;
};

enum class PlanLayout {
    Day,   // one landscape page: clock and table
    Week,  // one landscape page: the grid
    List,  // as many portrait pages as the rows need, the header on each
};

struct PrintedPlan {
    PlanLayout Layout = PlanLayout::Day;
    QString Title;
    QStringList Lines;
    std::optional<OrganClockContent> Clock;
    PrintedTable Table;
};

// The display texts of a model; with `rowTitles` non-empty the vertical
// header's texts come first, under that title.
PrintedTable TableOfModel(const QAbstractItemModel& model, const QString& rowTitles = {});

QPageLayout::Orientation OrientationOf(const PrintedPlan& plan);

}  // namespace kelvaro
