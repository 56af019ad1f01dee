// Rebuilding a day is one schedule from the core and one model reset; the
// table sizes its columns from the header, not from every cell, so switching
// dates stays well under a frame.
#include "DayView.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "CoreTerms.h"
#include "CoreText.h"
#include "CycleCodes.h"
#include "DateField.h"
#include "DateStepper.h"
#include "DayCodes.h"
#include "DaySchedule.h"
#include "DayTableModel.h"
#include "Explanation.h"
#include "OrganClock.h"
#include "PlannerDates.h"
#include "ReadOnlyTable.h"
#include "WhyDialog.h"

namespace kelvaro {

namespace {

// Breaks the table's long cells over lines where the table must be narrow,
// at the place a reader pauses: the point's label and hand over its side
// ("K34, left hand," over "back of the fingers"), a meridian's words one
// over the other, an interval over its notes, which wrap as narrow as the
// intervals. Narrower still, for the long words of some languages, a side
// wraps word by word as narrow as the labels and hands. A cell that fits
// the width its column takes anyway stays on one line. The model's texts
// stay as they are, for the exports and the print.
class CompactCells : public QStyledItemDelegate {
 public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetLines(DayView::CellLines lines) { lines_ = lines; }
    DayView::CellLines Lines() const { return lines_; }

 protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (lines_ == DayView::CellLines::One) return;
        const QStringList parts = Parts(index.column(), option->text, lines_);
        if (parts.size() < 2) return;
        const double widest = ColumnWidth(index, option->font);
        const QFontMetricsF metrics(option->font);
        if (metrics.horizontalAdvance(option->text) <= widest) return;
        QStringList lines;
        for (const QString& part : parts) {
            // Word by word, a part wider than the column over more lines.
            QString line;
            for (const QString& word : part.split(u' ')) {
                const QString longer = line.isEmpty() ? word : line + u' ' + word;
                if (!line.isEmpty() && metrics.horizontalAdvance(longer) > widest) {
                    lines << line;
                    line = word;
                } else {
                    line = longer;
                }
            }
            lines << line;
        }
        option->text = lines.join(QChar::LineSeparator);
    }

 private:
    // The column as wide as the widest part of any of its cells that sets
    // the width: an interval's notes wrap under it, and in the narrowest
    // form a side under its point and hand.
    double ColumnWidth(const QModelIndex& index, const QFont& shown) const {
        const int column = index.column();
        const bool person =
            column == DayTableModel::WomanColumn || column == DayTableModel::ManColumn;
        const bool firstOnly = column == DayTableModel::IntervalColumn ||
                               (person && lines_ == DayView::CellLines::Words);
        double widest = 0;
        const QAbstractItemModel* model = index.model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex cell = model->index(row, column);
            QFont font = shown;
            if (const QVariant own = cell.data(Qt::FontRole); own.isValid()) {
                font = own.value<QFont>();
            }
            const QFontMetricsF metrics(font);
            const QStringList cellParts = Parts(column, cell.data().toString(), lines_);
            for (qsizetype i = 0; i < (firstOnly ? 1 : cellParts.size()); ++i) {
                widest = std::max(widest, metrics.horizontalAdvance(cellParts[i]));
            }
        }
        return widest;
    }

    // A cell's text cut where its next line would begin: in the narrowest
    // form an interval's offset goes under it too ("02:00-02:59" over
    // "(+01:00)").
    static QStringList Parts(int column, const QString& text, DayView::CellLines lines) {
        switch (column) {
            case DayTableModel::IntervalColumn: {
                static const QRegularExpression notes(QStringLiteral("  \\("));
                static const QRegularExpression anyNote(QStringLiteral(" +\\("));
                QStringList parts =
                    text.split(lines == DayView::CellLines::Words ? anyNote : notes);
                for (qsizetype i = 1; i < parts.size(); ++i) parts[i].prepend(u'(');
                return parts;
            }
            case DayTableModel::WomanColumn:
            case DayTableModel::ManColumn: {
                const qsizetype first = text.indexOf(QStringLiteral(", "));
                const qsizetype second =
                    first < 0 ? -1 : text.indexOf(QStringLiteral(", "), first + 2);
                if (second < 0) return {text};
                return {text.left(second + 1), text.mid(second + 2)};
            }
            case DayTableModel::MeridianColumn:
                return text.split(u' ');
            case DayTableModel::ClassicalColumn:
                return text.split(QStringLiteral("; "));
            default:
                return {text};
        }
    }

    DayView::CellLines lines_ = DayView::CellLines::One;
};

}  // namespace

DayView::DayView(LocalClock clock, InstantClock instants, PointShower showPoint, QWidget* parent)
    : QWidget(parent),
      clock_(std::move(clock)),
      instants_(std::move(instants)),
      showPoint_(std::move(showPoint)) {
    setObjectName(QStringLiteral("DayView"));
    stepper_ = new DateStepper({"Day", QT_TRANSLATE_NOOP("kelvaro::DateStepper", "day"), 1,
                                QT_TRANSLATE_NOOP("kelvaro::DateStepper", "&Today")},
                               this);
    setFocusProxy(stepper_->Editor());  // the keyboard arrives at the date
    QWidget* codes = BuildCodeLines();
    BuildClockAndTable();
    LayOut(codes);
    AddWhyAction();
    ConnectParts();

    SetDate(ReadClock(clock_).Date);
    if (model_->rowCount() == 0) {
        Rebuild();  // the clock's date was the editor's first date: no change signalled
    }
    // The table as wide as its columns, now that it holds a day (laid out
    // now, or its row headers would not count yet); the clock takes the rest.
    KeepNowRoom();
    table_->doItemsLayout();
    splitter_->setSizes({organClock_->sizeHint().width(), TableWidth(splitter_->height())});
}

QWidget* DayView::BuildCodeLines() {
    auto* codes = new QWidget(this);
    auto* codesLayout = new QHBoxLayout(codes);
    codesLayout->setContentsMargins(0, 0, 0, 0);
    static const char* const names[3] = {"YearCode", "MonthCode", "DayCode"};
    static const char* const roles[3] = {QT_TR_NOOP("Year code"), QT_TR_NOOP("Month code"),
                                         QT_TR_NOOP("Day code")};
    for (std::size_t i = 0; i < codeLines_.size(); ++i) {
        auto* line = new QLabel(codes);
        line->setObjectName(QString::fromLatin1(names[i]));
        line->setAccessibleName(tr(roles[i]));
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        codesLayout->addWidget(line);
        codeLines_[i] = line;
    }
    codesLayout->addStretch(1);
    classical_ = new QCheckBox(tr("C&lassical points"), codes);
    classical_->setObjectName(QStringLiteral("ClassicalPoints"));
    classical_->setToolTip(
        tr("The organ clock's horary, sedation and tonification points of each period: points "
           "on the body, not on the finger photographs"));
    connect(classical_, &QCheckBox::toggled, this, &DayView::SetClassical);
    codesLayout->addWidget(classical_);
    return codes;
}

void DayView::BuildClockAndTable() {
    organClock_ = new OrganClock(this);
    organClock_->setObjectName(QStringLiteral("OrganClock"));
    organClock_->setAccessibleName(tr("Organ clock"));
    organClock_->setToolTip(tr("Click a period, or use Left and Right, to select it in the table"));

    model_ = new DayTableModel(this);
    // Every column as wide as its texts: the points must never be cut; a
    // narrow window scrolls instead.
    table_ = MakeReadOnlyTable(QStringLiteral("DayTable"), model_,
                               {.Columns = QHeaderView::ResizeToContents}, this);
    cells_ = new CompactCells(table_);
    table_->setItemDelegate(cells_);
    table_->setAccessibleName(tr("Periods of the day"));
    table_->setAccessibleDescription(
        tr("The day's clock intervals from 00:00 to 23:59; Enter on a Woman or Man "
           "cell shows the point on its photograph"));

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("DaySplitter"));
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(organClock_);
    splitter_->addWidget(table_);
    // The columns keep their widths, so room to spare goes to the clock,
    // which scales.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
}

void DayView::LayOut(QWidget* codes) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stepper_);
    layout->addWidget(codes);
    switchLine_ = new QLabel(this);
    switchLine_->setObjectName(QStringLiteral("SwitchLine"));
    switchLine_->setAccessibleName(tr("Switch of the clocks"));
    switchLine_->setVisible(false);
    layout->addWidget(switchLine_);
    layout->addWidget(splitter_, 1);
    setTabOrder(stepper_, organClock_);
    setTabOrder(organClock_, table_);
}

// The steps behind the selected row (also the clock's selected sector).
void DayView::AddWhyAction() {
    QAction* why = MakeWhyAction(QStringLiteral("WhyAction"), this);
    connect(why, &QAction::triggered, this, &DayView::ExplainCurrentRow);
    table_->addAction(why);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A right click on a sector selects it first, so the menu's Why is that
    // sector's; the clock's other actions join it from the window.
    organClock_->addAction(why);
    organClock_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void DayView::ConnectParts() {
    connect(stepper_, &DateStepper::DateChanged, this, &DayView::Rebuild);
    connect(stepper_, &DateStepper::TodayRequested, this, &DayView::ShowToday);
    connect(table_, &QTableView::activated, this, &DayView::OpenCell);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DayView::UpdateOrganClock);
    connect(organClock_, &OrganClock::PeriodClicked, this, &DayView::SelectPeriod);
    connect(organClock_, &OrganClock::RowClicked, this, &DayView::SelectRow);
}

// Measured by the header itself, with "Now" in a row for the moment.
void DayView::KeepNowRoom() {
    QHeaderView* header = table_->verticalHeader();
    const int current = model_->CurrentRow();
    model_->SetCurrentRow(0);
    const int width = header->sizeHint().width();
    model_->SetCurrentRow(current);
    header->setMinimumWidth(width);
}

Qt::Orientation DayView::Arrangement() const { return splitter_->orientation(); }

void DayView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

void DayView::SetCellLines(CellLines lines) {
    auto* cells = static_cast<CompactCells*>(cells_);
    if (cells->Lines() == lines) return;
    cells->SetLines(lines);
    const bool compact = lines != CellLines::One;
    QHeaderView* rows = table_->verticalHeader();
    rows->setSectionResizeMode(compact ? QHeaderView::ResizeToContents : QHeaderView::Fixed);
    if (!compact) {
        for (int row = 0; row < rows->count(); ++row) {
            rows->resizeSection(row, rows->defaultSectionSize());
        }
    }
    table_->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    if (compact) rows->resizeSections(QHeaderView::ResizeToContents);
    table_->doItemsLayout();
}

DayView::CellLines DayView::TableCellLines() const {
    return static_cast<CompactCells*>(cells_)->Lines();
}

// Beside the table with every cell on one line where both fit; else beside
// a table of two-line cells, narrow enough for a 1024-pixel screen; else
// beside one whose sides wrap word by word, for a language of long words;
// else the clock above the table. The clock never goes under the side at
// which its labels are whole.
void DayView::Arrange() {
    const int room = splitter_->width();
    if (room <= 0) {
        return;
    }
    const int tall = splitter_->height();
    const int handle = splitter_->handleWidth();
    const int legible = organClock_->minimumSizeHint().width();
    const CellLines wasLines = TableCellLines();
    const Qt::Orientation was = splitter_->orientation();
    Qt::Orientation wanted = Qt::Vertical;
    // Under the clock the table has what the clock leaves of the height.
    const int underClock = std::max(0, tall - legible - handle);
    int wholeWidth = 0;
    for (const CellLines lines : {CellLines::One, CellLines::Two, CellLines::Words}) {
        SetCellLines(lines);
        if (lines == CellLines::One) wholeWidth = TableWidth(underClock);
        if (room >= TableWidth(tall) + legible + handle) {
            wanted = Qt::Horizontal;
            break;
        }
    }
    if (wanted == Qt::Vertical) {
        // Above the table, which then has the whole width.
        SetCellLines(wholeWidth > room ? CellLines::Two : CellLines::One);
    }
    const bool changed = wanted != was || TableCellLines() != wasLines;
    splitter_->setOrientation(wanted);
    if (wanted == Qt::Horizontal) {
        const int width = TableWidth(tall);
        if (changed || table_->width() != width) {
            splitter_->setSizes({room - width - handle, width});
        }
    } else if (changed) {
        // The clock at its least legible size, more where the whole table
        // would still leave room; the table the rest.
        const int clock = std::max(legible, std::min(room, tall - TableHeight() - handle));
        splitter_->setSizes({clock, std::max(0, tall - clock - handle)});
    }
    ShowCurrentRow();
}

// The row the keyboard is on, else the current period's row, in sight.
void DayView::ShowCurrentRow() {
    const QModelIndex current = table_->currentIndex();
    if (current.isValid()) {
        table_->scrollTo(current);
        return;
    }
    if (const int now = model_->CurrentRow(); now >= 0) {
        table_->scrollTo(model_->index(now, DayTableModel::IntervalColumn));
    }
}

// Asked once, for the window's first size. The table itself does not follow
// its contents: that would lay the whole window out again on every date.
QSize DayView::sizeHint() const {
    const QSize hint = QWidget::sizeHint();
    return {
        hint.width() + std::max(0, TableWidth(splitter_->height()) - table_->sizeHint().width()),
        hint.height()};
}

int DayView::TableWidth(int height) const {
    int width = table_->verticalHeader()->width() + table_->horizontalHeader()->length() +
                2 * table_->frameWidth();
    // The scroll bar that the rows call up takes its width from the columns,
    // which would then scroll sideways, the last one cut.
    if (TableHeight() > height) {
        const QScrollBar* bar = table_->verticalScrollBar();
        width += bar->sizeHint().width();
        if (table_->style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr,
                                       table_)) {
            width += table_->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr,
                                                  table_);
        }
    }
    return width;
}

int DayView::TableHeight() const {
    return table_->horizontalHeader()->height() + table_->verticalHeader()->length() +
           2 * table_->frameWidth();
}

CalendarDate DayView::Date() const { return stepper_->Date(); }

void DayView::SetDate(const CalendarDate& date) { stepper_->SetDate(date); }

void DayView::SelectMinute(int minuteOfDay) {
    const int row = model_->Schedule().RowAt(minuteOfDay);
    if (row < 0) {
        return;
    }
    SelectRow(row);
}

void DayView::SetPerson(bool isMan) {
    isMan_ = isMan;
    UpdateOrganClock();
}

void DayView::SetPlanTime(const PlanTime& time) {
    if (time == time_) {
        return;
    }
    time_ = time;
    Rebuild();
}

std::array<QString, 3> DayView::CodeLines() const {
    return {codeLines_[0]->text(), codeLines_[1]->text(), codeLines_[2]->text()};
}

QString DayView::SwitchLine() const { return switchLine_->text(); }

void DayView::SelectRow(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        return;
    }
    const QModelIndex cell =
        model_->index(row, isMan_ ? DayTableModel::ManColumn : DayTableModel::WomanColumn);
    table_->setCurrentIndex(cell);
    table_->scrollTo(cell);
}

void DayView::SelectPeriod(int doubleHour) {
    // The Zi period has two rows; on today the one the clock is in.
    const DayMinute now = ReadClock(clock_);
    const std::optional<int> nowMinute =
        Date() == now.Date ? std::optional<int>(now.Minute) : std::nullopt;
    const int minute = MinuteOfPeriod(model_->Schedule(), doubleHour, nowMinute);
    if (minute >= 0) {
        SelectMinute(minute);
    }
}

void DayView::SetClassical(bool shown) {
    if (classical_->isChecked() != shown) classical_->setChecked(shown);
    model_->SetClassical(shown);
    UpdateOrganClock();
}

bool DayView::Classical() const { return model_->Classical(); }

void DayView::UpdateOrganClock() {
    OrganClockContent content;
    content.Schedule = model_->Schedule();
    content.IsMan = isMan_;
    content.Classical = model_->Classical();
    const DayMinute now = ReadClock(clock_);
    const int nowRow = NowRow();
    const bool byRows = OrganClock::ShowsRows(content);
    if (nowRow >= 0) {
        // The dial is laid out on the clock's minutes, by the table's rows
        // by the sun, so the hand stands at the clock's minute either way.
        content.NowMinute = now.Minute;
        content.HighlightedPeriod =
            model_->Schedule().Rows[static_cast<std::size_t>(nowRow)].Period.DoubleHour;
        content.HighlightedRow = byRows ? nowRow : -1;
    }
    const QModelIndex current = table_->currentIndex();
    if (current.isValid() && current.row() < model_->rowCount()) {
        content.SelectedPeriod =
            model_->Schedule().Rows[static_cast<std::size_t>(current.row())].Period.DoubleHour;
        content.SelectedRow = byRows ? current.row() : -1;
    }
    organClock_->SetContent(content);
}

bool DayView::ShowsToday() const { return Date() == ReadClock(clock_).Date; }

void DayView::ShowToday() { SetDate(ReadClock(clock_).Date); }

void DayView::SetNowNote(const QString& note) { model_->SetCurrentNote(note); }

int DayView::NowRow() const {
    const DayMinute now = ReadClock(clock_);
    if (Date() != now.Date) return -1;
    const int row = model_->Schedule().RowAtInstant(MinuteOf(instants_()));
    return row >= 0 ? row : model_->Schedule().RowAt(now.Minute);
}

void DayView::RefreshNow() {
    const int before = model_->CurrentRow();
    model_->SetCurrentRow(NowRow());
    UpdateOrganClock();
    if (model_->CurrentRow() != before && !table_->currentIndex().isValid()) {
        ShowCurrentRow();
    }
}

void DayView::Rebuild() {
    const CalendarDate date = Date();
    const auto lines = DayCodeLines(date);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        codeLines_[i]->setText(lines[i]);
        codeLines_[i]->setAccessibleDescription(lines[i]);
    }
    model_->SetSchedule(ScheduleIn(date, time_));
    // A day whose clocks switch says so in a line of its own.
    QStringList switches;
    for (const ClockSwitch& change : model_->Schedule().Switches) {
        QString line = ClockSwitchText(change);
        line[0] = line[0].toUpper();
        switches << line + u'.';
    }
    switchLine_->setText(switches.join(u' '));
    switchLine_->setVisible(!switches.isEmpty());
    RefreshNow();
    if (isVisible()) {
        table_->doItemsLayout();  // a solar date's notes may widen a column
        Arrange();
    }
    ShowCurrentRow();
    emit DateChanged();
}

void DayView::ExplainCurrentRow() {
    const int row =
        table_->currentIndex().isValid() ? table_->currentIndex().row() : model_->CurrentRow();
    const DaySchedule& schedule = model_->Schedule();
    if (row < 0 || row >= static_cast<int>(schedule.Rows.size())) return;
    ShowWhy(schedule.Rows[static_cast<std::size_t>(row)].Start, time_, this);
}

void DayView::OpenCell(const QModelIndex& index) {
    const auto point = model_->PointAt(index);
    if (point && showPoint_) {
        PointHandOver handOver = HandOverOf(*point);
        const ScheduleRow& row = model_->Schedule().Rows[static_cast<std::size_t>(index.row())];
        handOver.Subject =
            PictureSubjectText(index.column() == DayTableModel::ManColumn, Date(), RowText(row))
                .toStdString();
        showPoint_(handOver, this);
    }
}

}  // namespace kelvaro
