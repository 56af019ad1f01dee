// Every cell is read from the schedules the core computed for the week, so
// the grid and kelvaro-calc week can never disagree; a cell's colour is its
// meridian's, as on the organ clock.
#include "WeekGridModel.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <algorithm>

#include "CoreTerms.h"
#include "CoreText.h"
#include "CycleCodes.h"
#include "MeridianColors.h"
#include "PointLabels.h"

namespace kelvaro {

namespace {

QFont BoldFont() {
    QFont bold;
    bold.setBold(true);
    return bold;
}

// The label over the hand and side, as short as a narrow column allows:
// "K32" over "left, palm".
QString CellText(const ActivePoint& point) {
    return TextOf(LabelOf(point.PointIndex)) + u'\n' + BriefSideText(point);
}

}  // namespace

int WeekGridModel::RowOfPeriod(int doubleHour) {
    const auto* found = std::find(PeriodOfRow.begin(), PeriodOfRow.end(), doubleHour);
    return found == PeriodOfRow.end() ? -1 : static_cast<int>(found - PeriodOfRow.begin());
}

WeekGridModel::WeekGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void WeekGridModel::SetWeek(std::vector<DaySchedule> days) {
    beginResetModel();
    days_ = std::move(days);
    byRows_ = std::any_of(days_.begin(), days_.end(), [](const DaySchedule& day) {
        return std::any_of(day.Rows.begin(), day.Rows.end(),
                           [](const ScheduleRow& row) { return row.Solar; });
    });
    sharedRows_ = SameRows(days_);
    rows_ = 0;
    for (const DaySchedule& day : days_) {
        rows_ = std::max(rows_, static_cast<int>(day.Rows.size()));
    }
    endResetModel();
}

const ScheduleRow* WeekGridModel::RowAt(const QModelIndex& index) const {
    if (!byRows_ || !index.isValid() || index.row() >= rowCount() ||
        index.column() >= columnCount()) {
        return nullptr;
    }
    const DaySchedule& day = days_[static_cast<std::size_t>(index.column())];
    return index.row() < static_cast<int>(day.Rows.size())
               ? &day.Rows[static_cast<std::size_t>(index.row())]
               : nullptr;
}

void WeekGridModel::SetPerson(bool isMan) {
    if (isMan == isMan_) {
        return;
    }
    isMan_ = isMan;
    if (rowCount() > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

void WeekGridModel::SetNow(const std::optional<DayMinute>& now) {
    // By the sun a row can end at any minute.
    const auto sameTime = [this](int a, int b) {
        return byRows_ ? a == b : DoubleHourOf(a) == DoubleHourOf(b);
    };
    const bool same = now.has_value() == now_.has_value() &&
                      (!now || (now->Date == now_->Date && sameTime(now->Minute, now_->Minute)));
    now_ = now;
    if (same || rowCount() == 0 || columnCount() == 0) {
        return;
    }
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

const PeriodPoints* WeekGridModel::PeriodAt(const QModelIndex& index) const {
    if (byRows_) {
        const ScheduleRow* row = RowAt(index);
        return row != nullptr ? &row->Period : nullptr;
    }
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return nullptr;
    }
    const DaySchedule& day = days_[static_cast<std::size_t>(index.column())];
    return &day.Periods[static_cast<std::size_t>(
        PeriodOfRow[static_cast<std::size_t>(index.row())])];
}

int WeekGridModel::TodayColumn() const {
    if (!now_) {
        return -1;
    }
    for (std::size_t column = 0; column < days_.size(); ++column) {
        if (days_[column].Date == now_->Date) {
            return static_cast<int>(column);
        }
    }
    return -1;
}

int WeekGridModel::CurrentRow() const {
    const int column = TodayColumn();
    if (column < 0) {
        return -1;
    }
    return byRows_ ? days_[static_cast<std::size_t>(column)].RowAt(now_->Minute)
                   : RowOfPeriod(DoubleHourOf(now_->Minute));
}

int WeekGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || days_.empty() ? 0 : byRows_ ? rows_ : PeriodsPerDay;
}

int WeekGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(days_.size());
}

// By the sun the intervals move by about a minute over a week; the title is
// the first day's, and each cell's description names its own.
QString WeekGridModel::RowTitle(int row) const {
    if (days_.empty()) {
        return {};
    }
    if (byRows_) {
        // Rows that differ are named in their cells; the title only counts.
        const DaySchedule& first = days_.front();
        return sharedRows_ && row < static_cast<int>(first.Rows.size())
                   ? RowText(first.Rows[static_cast<std::size_t>(row)])
                   : QString::number(row + 1);
    }
    // By the sun, the first or last minutes of a date can carry the next or
    // the day before's points, not this row's: only the row's own intervals.
    // A day whose clocks switch has its periods in pieces ("01:00-01:59 and
    // 02:00-02:59 and 02:00-02:59") that the other days do not: the row is
    // named by a day of the week without a switch, and the switched day's
    // cells give their own intervals.
    const auto plain = std::find_if(days_.begin(), days_.end(),
                                    [](const DaySchedule& day) { return day.Switches.empty(); });
    return OwnIntervalsText(plain != days_.end() ? *plain : days_.front(),
                            PeriodOfRow[static_cast<std::size_t>(row)]);
}

QVariant WeekGridModel::data(const QModelIndex& index, int role) const {
    const PeriodPoints* period = PeriodAt(index);
    if (period == nullptr) {
        return {};
    }
    const ActivePoint& point = period->For(isMan_);
    const bool today = index.column() == TodayColumn();
    const bool current = today && index.row() == CurrentRow();
    const ScheduleRow* row = RowAt(index);
    // A cell's own interval: the row's by the sun, the period's by the clock.
    const auto interval = [&] {
        return row != nullptr ? RowText(*row)
                              : OwnIntervalsText(days_[static_cast<std::size_t>(index.column())],
                                                 period->DoubleHour);
    };
    switch (role) {
        case Qt::DisplayRole:
            return row != nullptr && !sharedRows_ ? interval() + u'\n' + CellText(point)
                                                  : CellText(point);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            const DaySchedule& day = days_[static_cast<std::size_t>(index.column())];
            const QString text = tr("%1, %2: %3, meridian %4")
                                     .arg(LongDateText(day.Date), interval(),
                                          PointSummaryText(point), MeridianText(period->Meridian));
            return current ? text + tr("; current period") : text;
        }
        case Qt::FontRole:
            return today ? QVariant(BoldFont()) : QVariant();
        case Qt::BackgroundRole:
            return QBrush(MeridianColor(period->Meridian, QApplication::palette()));
        case Qt::ForegroundRole:
            return QBrush(
                MeridianTextColor(MeridianColor(period->Meridian, QApplication::palette())));
        default:
            return {};
    }
}

QVariant WeekGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount()) {
            return {};
        }
        const bool today = section == TodayColumn();
        if (role == Qt::DisplayRole) {
            const CalendarDate& date = days_[static_cast<std::size_t>(section)].Date;
            return ShortWeekdayText(WeekdayOf(date)) + (today ? tr(" (today)") : QString()) +
                   u'\n' + IsoDateText(date);
        }
        if (role == Qt::FontRole && today) {
            return BoldFont();
        }
        return {};
    }
    if (section < 0 || section >= rowCount()) {
        return {};
    }
    const bool current = section == CurrentRow();
    if (role == Qt::DisplayRole) {
        return (current ? tr("Now: ") : QString()) + RowTitle(section);
    }
    if (role == Qt::FontRole && current) {
        return BoldFont();
    }
    return {};
}

}  // namespace kelvaro
