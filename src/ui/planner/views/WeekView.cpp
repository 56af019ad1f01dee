// The week's schedules come from the core's WeekOf, the same function that
// kelvaro-calc week prints.
#include "WeekView.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "CycleCodes.h"
#include "DateField.h"
#include "DateStepper.h"
#include "DaySchedule.h"
#include "PlannerDates.h"
#include "ReadOnlyTable.h"
#include "WeekGridModel.h"
#include "WhyDialog.h"

namespace kelvaro {

WeekView::WeekView(LocalClock clock, QWidget* parent) : QWidget(parent), clock_(std::move(clock)) {
    setObjectName(QStringLiteral("WeekView"));
    stepper_ = new DateStepper({"Week", QT_TRANSLATE_NOOP("kelvaro::DateStepper", "week"), 7,
                                QT_TRANSLATE_NOOP("kelvaro::DateStepper", "T&his week")},
                               this);
    setFocusProxy(stepper_->Editor());  // the keyboard arrives at the first day

    model_ = new WeekGridModel(this);
    grid_ = MakeReadOnlyTable(
        QStringLiteral("WeekGrid"), model_,
        {.AlternatingRows = false, .Columns = QHeaderView::Stretch, .Rows = QHeaderView::Stretch},
        this);
    grid_->setAccessibleName(tr("Points of the week"));
    grid_->setAccessibleDescription(
        tr("Rows are the twelve periods in clock order, columns the seven days; "
           "Enter on a cell shows that day"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stepper_);
    layout->addWidget(grid_, 1);

    setTabOrder(stepper_, grid_);
    connect(stepper_, &DateStepper::DateChanged, this, &WeekView::Rebuild);
    connect(stepper_, &DateStepper::TodayRequested, this,
            [this] { SetFirstDay(ReadClock(clock_).Date); });
    connect(grid_, &QTableView::activated, this, &WeekView::OpenCell);
    // The steps behind a cell's point, from its menu or its key.
    QAction* why = MakeWhyAction(QStringLiteral("WeekWhyAction"), grid_);
    connect(why, &QAction::triggered, this, &WeekView::ExplainCurrentCell);
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid_->installEventFilter(this);

    SetFirstDay(ReadClock(clock_).Date);
    if (model_->columnCount() == 0) {
        Rebuild();  // the clock's date was the editor's first date: no change signalled
    }
}

CalendarDate WeekView::FirstDay() const { return stepper_->Date(); }

void WeekView::SetFirstDay(const CalendarDate& date) { stepper_->SetDate(date); }

void WeekView::SetPerson(bool isMan) { model_->SetPerson(isMan); }

bool WeekView::ShowsToday() const { return model_->TodayColumn() >= 0; }

void WeekView::ShowToday() {
    const CalendarDate today = ReadClock(clock_).Date;
    const std::int32_t column = SerialOf(today) - SerialOf(FirstDay());
    if (column < 0 || column >= 7) SetFirstDay(today);
}

void WeekView::SetPlanTime(const PlanTime& time) {
    if (time == time_) {
        return;
    }
    time_ = time;
    Rebuild();
}

// By the clock the current cell is the period's; by the sun the grid holds
// the days' rows, and the current cell is the row of the clock's minute.
void WeekView::RefreshNow() { model_->SetNow(ReadClock(clock_)); }

void WeekView::Rebuild() {
    model_->SetWeek(WeekIn(FirstDay(), time_));
    // A cell that names its own interval takes three lines; the rows then
    // grow to their text and the grid scrolls, instead of cutting the point.
    const bool ownIntervals = model_->ByRows() && !model_->SharedRows();
    grid_->verticalHeader()->setSectionResizeMode(ownIntervals ? QHeaderView::ResizeToContents
                                                               : QHeaderView::Stretch);
    KeepLinesWhole();
    RefreshNow();
    emit WeekChanged();
}

// Stretched to the view, a row is never lower than its cells' lines: where
// the window is too low for them (a CJK font's taller lines at 1024x768),
// the grid scrolls instead of cutting the side under the point.
void WeekView::KeepLinesWhole() {
    const QAbstractItemView* view = grid_;
    int tallest = 0;
    for (int row = 0; row < model_->rowCount(); ++row) {
        tallest = std::max(tallest, view->sizeHintForRow(row));
    }
    grid_->verticalHeader()->setMinimumSectionSize(tallest);
}

// The first minute a cell stands for: by the sun its row's; by the clock
// its period's, and in today's Zi period the interval the clock is in.
std::optional<WeekView::CellStart> WeekView::StartOf(const QModelIndex& index) const {
    const PeriodPoints* period = model_->PeriodAt(index);
    if (period == nullptr) {
        return std::nullopt;
    }
    const DaySchedule& day = model_->Days()[static_cast<std::size_t>(index.column())];
    if (const ScheduleRow* row = model_->RowAt(index)) {
        return CellStart{row->Interval.First, row->Start};
    }
    const DayMinute now = ReadClock(clock_);
    const int minute =
        MinuteOfPeriod(day, period->DoubleHour,
                       day.Date == now.Date ? std::optional<int>(now.Minute) : std::nullopt);
    if (minute < 0) {
        return std::nullopt;
    }
    const int row = day.RowAt(minute);
    return CellStart{minute, row < 0
                                 ? std::nullopt
                                 : std::optional(day.Rows[static_cast<std::size_t>(row)].Start)};
}

// The cells' colours hide the focus frame, so the keyboard arriving with no
// cell selected selects one to show where it is: today's current period
// where the week holds it, else the one it was on.
bool WeekView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::FocusIn &&
        !grid_->selectionModel()->hasSelection() && model_->rowCount() > 0) {
        const int column = model_->TodayColumn();
        const int row = model_->CurrentRow();
        QModelIndex cell = grid_->currentIndex();
        if (column >= 0 && row >= 0) {
            cell = model_->index(row, column);
        } else if (!cell.isValid()) {
            cell = model_->index(0, 0);
        }
        grid_->setCurrentIndex(cell);
    }
    return QWidget::eventFilter(watched, event);
}

void WeekView::OpenCell(const QModelIndex& index) {
    if (const auto start = StartOf(index)) {
        emit DayRequested(model_->Days()[static_cast<std::size_t>(index.column())].Date,
                          start->MinuteOfDay);
    }
}

void WeekView::ExplainCurrentCell() {
    if (const auto start = StartOf(grid_->currentIndex()); start && start->Instant) {
        ShowWhy(*start->Instant, time_, this);
    }
}

}  // namespace kelvaro
