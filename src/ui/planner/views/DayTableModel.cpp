// Texts come from the core's label and summary functions, so a cell reads
// exactly as kelvaro-calc and the picture window word the same point.
#include "DayTableModel.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QPalette>

#include "ClassicalPoints.h"
#include "CoreTerms.h"
#include "CoreText.h"
#include "PlannerDates.h"
#include "PointLabels.h"

namespace kelvaro {

// Serves one day's schedule to a table view as text, fonts, tint and headers, all computed on
// request from the stored schedule, current row, note and classical switch. Replacing the schedule
// or toggling the extra column resets the whole model, while a moved current row or a new note
// signals just the cells it touches. A new schedule clears the current row, so the caller sets the
// schedule first and the row after it, as DayView::Rebuild does through RefreshNow.
DayTableModel::DayTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void DayTableModel::SetSchedule(DaySchedule schedule) {
    beginResetModel();
    schedule_ = std::move(schedule);
    // The old row number means nothing in the new schedule. The note stays stored, but data()
    // shows it nowhere until a row is current again.
    currentRow_ = -1;
    endResetModel();
}

void DayTableModel::SetCurrentRow(int row) {
    if (row == currentRow_) {
        return;
    }
    const int before = currentRow_;
    currentRow_ = row;
    // Both the row losing the mark and the row gaining it need repainting; -1 on either side is
    // skipped. No roles are named, so text, font and tint all refresh, and the header signal moves
    // "Now".
    for (const int changed : {before, row}) {
        if (changed >= 0 && changed < rowCount()) {
            emit dataChanged(index(changed, 0), index(changed, Columns - 1));
            emit headerDataChanged(Qt::Vertical, changed, changed);
        }
    }
}

void DayTableModel::SetCurrentNote(const QString& note) {
    if (note == currentNote_) {
        return;
    }
    currentNote_ = note;
    if (currentRow_ >= 0 && currentRow_ < rowCount()) {
        emit dataChanged(index(currentRow_, IntervalColumn), index(currentRow_, IntervalColumn));
    }
}

std::optional<ActivePoint> DayTableModel::PointAt(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return std::nullopt;
    }
    const PeriodPoints& period = schedule_.Rows[static_cast<std::size_t>(index.row())].Period;
    if (index.column() == WomanColumn) {
        return period.Woman;
    }
    if (index.column() == ManColumn) {
        return period.Man;
    }
    return std::nullopt;
}

int DayTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(schedule_.Rows.size());
}

void DayTableModel::SetClassical(bool shown) {
    if (shown == classical_) return;
    // The column count changes here, so views must drop what they know of the columns. Rows stay
    // the same, so the current row and its note remain valid.
    beginResetModel();
    classical_ = shown;
    endResetModel();
}

int DayTableModel::columnCount(const QModelIndex& parent) const {
    // Columns is 5, so the layer makes it 6 and the extra column has index 5.
    return parent.isValid() ? 0 : Columns + (classical_ ? 1 : 0);
}

QString DayTableModel::SharedNote(const ScheduleRow& row) const {
    if (row.SharedWith < 0) {
        return {};
    }
    // Every run the period is active in elsewhere in the day, each whole:
    // where the clocks switch in it, never one piece of it.
    const auto index = static_cast<std::size_t>(&row - schedule_.Rows.data());
    return tr("as %1").arg(TextOf(ReadingRunsText(SharedRunsOf(schedule_.Rows, index))));
}

QString DayTableModel::CellText(const ScheduleRow& row, int column) const {
    switch (column) {
        case IntervalColumn: {
            const QString note = SharedNote(row);
            const QString interval = RowText(row);
            // CompactCells in the day view breaks an interval at two spaces before a bracket, so
            // this spacing decides where the note wraps.
            return note.isEmpty() ? interval : interval + QStringLiteral("  (") + note + u')';
        }
        case HourCodeColumn:
            return TextOf(row.Period.HourCode);
        case MeridianColumn:
            return MeridianText(row.Period.Meridian);
        case WomanColumn:
            return PointSummaryText(row.Period.Woman);
        case ManColumn:
            return PointSummaryText(row.Period.Man);
        case ClassicalColumn: {
            const ClassicalPoints points = ClassicalPointsOf(row.Period.Meridian);
            // CompactCells breaks this text at "; ", so a translation without that separator stays
            // on one line.
            return tr("H %1, S %2; T %3 (%4)")
                .arg(TextOf(points.Own.Horary), TextOf(points.Own.Sedation),
                     TextOf(points.Before.Tonification), MeridianTextOf(points.Before.Organ));
        }
        default:
            return {};
    }
}

QVariant DayTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const ScheduleRow& row = schedule_.Rows[static_cast<std::size_t>(index.row())];
    const bool current = index.row() == currentRow_;
    // The note belongs to the current row's interval cell alone; a shared period that is also
    // current shows two brackets, the shared note first.
    const bool noted = current && index.column() == IntervalColumn && !currentNote_.isEmpty();
    switch (role) {
        case Qt::DisplayRole:
            return noted
                       ? CellText(row, index.column()) + QStringLiteral("  (") + currentNote_ + u')'
                       : CellText(row, index.column());
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            QString text = CellText(row, index.column());
            if (noted) {
                text += QStringLiteral(" (") + currentNote_ + u')';
            }
            if (index.column() == WomanColumn || index.column() == ManColumn) {
                text += tr(" (Enter or double click shows it on the photograph)");
            }
            if (index.column() == ClassicalColumn) {
                text +=
                    tr(": horary and sedation points of this period's organ and the "
                       "tonification point of the organ before; points on the body, not on "
                       "the finger photographs");
            }
            if (row.SharedWith >= 0 && index.column() == IntervalColumn) {
                text +=
                    tr(": the day's Zi period, active at both ends of this date "
                       "with the same point");
            }
            return current ? text + tr("; current period") : text;
        }
        case Qt::FontRole:
            if (current || index.column() == ClassicalColumn) {
                // The body's points in italics, apart from the fingers' point.
                QFont font;
                // CompactCells measures every cell with the font returned here, so the bold row
                // counts in the column's width.
                font.setBold(current);
                font.setItalic(index.column() == ClassicalColumn);
                return font;
            }
            return {};
        case Qt::BackgroundRole:
            if (current) {
                QColor tint = QApplication::palette().color(QPalette::Highlight);
                // An alpha of 60 out of 255 leaves the highlight at roughly a quarter strength, so
                // the text stays readable.
                tint.setAlpha(60);
                return QBrush(tint);
            }
            return {};
        default:
            return {};
    }
}

QVariant DayTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole) {
            return section == currentRow_ ? tr("Now") : QString();
        }
        return {};
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    // The array is static and holds untranslated text; tr() runs at each request, so the titles
    // follow the language in use.
    static const char* const titles[Columns] = {QT_TR_NOOP("Time"), QT_TR_NOOP("Hour code"),
                                                QT_TR_NOOP("Meridian"), QT_TR_NOOP("Woman"),
                                                QT_TR_NOOP("Man")};
    // Must come before the range test: section 5 lies outside titles, and with the layer off it
    // falls through to an empty value.
    if (section == ClassicalColumn && classical_) return tr("Classical points (on the body)");
    return section >= 0 && section < Columns ? tr(titles[section]) : QVariant();
}

}  // namespace kelvaro
