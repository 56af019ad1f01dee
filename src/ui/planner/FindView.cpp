// The number of days is capped so the search never runs past 2061-12-31; the
// cap moves with the first date and is applied before searching, so one
// change runs one search.
#include "FindView.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "CycleCodes.h"
#include "DaySchedule.h"
#include "FindResultsModel.h"
#include "PlannerDates.h"
#include "PointChooser.h"
#include "PointLabels.h"
#include "PointSearch.h"

namespace kelvaro {

namespace {

void Describe(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
    control->setToolTip(description);
}

}  // namespace

FindView::FindView(LocalClock clock, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FindView"));
    const ClockReading now = ReadClock(clock);
    const CalendarDate today = ClampToRange(now.Date);

    point_ = new PointChooser(this);
    setFocusProxy(point_);  // the keyboard arrives at the point, ready for a label
    point_->setObjectName(QStringLiteral("FindPoint"));
    Describe(point_, QStringLiteral("Point"),
             QStringLiteral("One of the sixty points; type a label or a meridian to filter"));

    persons_ = new QComboBox(this);
    persons_->setObjectName(QStringLiteral("FindPersons"));
    persons_->addItem(QStringLiteral("Woman and man"), static_cast<int>(Persons::Both));
    persons_->addItem(QStringLiteral("Woman"), static_cast<int>(Persons::Woman));
    persons_->addItem(QStringLiteral("Man"), static_cast<int>(Persons::Man));
    Describe(persons_, QStringLiteral("Person"), QStringLiteral("Whose hand and side to list"));

    from_ = new QDateEdit(this);
    from_->setObjectName(QStringLiteral("FindFrom"));
    from_->setCalendarPopup(true);
    from_->setDisplayFormat(QStringLiteral("ddd yyyy-MM-dd"));
    from_->setDateRange(FirstPlannerDate(), LastPlannerDate());
    from_->setDate(ToQDate(today));
    Describe(from_, QStringLiteral("First date"),
             QStringLiteral("The first date searched; Alt+Down opens the calendar"));

    days_ = new QSpinBox(this);
    days_->setObjectName(QStringLiteral("FindDays"));
    days_->setRange(1, DaysInRange);
    days_->setSuffix(QStringLiteral(" days"));
    Describe(days_, QStringLiteral("Number of days"),
             QStringLiteral("How many days to search; the search ends at 2061-12-31"));

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("FindSummary"));
    summary_->setAccessibleName(QStringLiteral("Search result"));

    model_ = new FindResultsModel(this);
    results_ = new QTableView(this);
    results_->setObjectName(QStringLiteral("FindResults"));
    results_->setModel(model_);
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setTabKeyNavigation(false);
    results_->setAlternatingRowColors(true);
    results_->setWordWrap(false);
    results_->verticalHeader()->hide();
    // Fixed row heights and header-sized columns: a list of thousands of
    // periods is laid out without measuring every cell.
    results_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    results_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    results_->horizontalHeader()->setStretchLastSection(true);
    const QFontMetrics metrics(font());
    const int widths[] = {metrics.horizontalAdvance(QStringLiteral("2000-00-00MMMM")),
                          metrics.horizontalAdvance(QStringLiteral("WednesdayMMM")),
                          metrics.horizontalAdvance(QStringLiteral("00:00-00:00MMMM")),
                          metrics.horizontalAdvance(QStringLiteral("WomanMMMM"))};
    for (int column = 0; column < 4; ++column) {
        results_->setColumnWidth(column, widths[column]);
    }
    Describe(results_, QStringLiteral("Periods in which the point is active"),
             QStringLiteral("Enter on a row shows that period in the Day view"));

    auto* form = new QFormLayout;
    // Each box as wide as its contents want, not the window's width.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(QStringLiteral("&Point:"), point_);
    form->addRow(QStringLiteral("Pe&rson:"), persons_);
    auto* range = new QHBoxLayout;
    range->addWidget(from_);
    range->addWidget(days_);
    range->addStretch(1);
    // A row holding a layout has no buddy of its own: the label names the date.
    auto* fromLabel = new QLabel(QStringLiteral("Fr&om:"), this);
    fromLabel->setBuddy(from_);
    form->addRow(fromLabel, range);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(summary_);
    layout->addWidget(results_, 1);

    setTabOrder(point_, persons_);
    setTabOrder(persons_, from_);
    setTabOrder(from_, days_);
    setTabOrder(days_, results_);

    // Today's current point is the natural first question.
    const DaySchedule schedule = ScheduleOf(today);
    point_->SetPoint(schedule.Periods[static_cast<std::size_t>(DoubleHourOf(now.Minute))].Point);
    LimitDays();
    days_->setValue(DefaultDays);

    connect(point_, &PointChooser::PointChanged, this, &FindView::Search);
    connect(persons_, &QComboBox::currentIndexChanged, this, &FindView::Search);
    connect(from_, &QDateEdit::dateChanged, this, [this] {
        LimitDays();
        Search();
    });
    connect(days_, &QSpinBox::valueChanged, this, &FindView::Search);
    connect(results_, &QTableView::activated, this, &FindView::OpenRow);
    Search();
}

void FindView::SetPoint(int point) { point_->SetPoint(point); }

void FindView::SetPersons(Persons persons) {
    persons_->setCurrentIndex(persons_->findData(static_cast<int>(persons)));
}

void FindView::SetFrom(const CalendarDate& date) { from_->setDate(ToQDate(ClampToRange(date))); }

void FindView::SetDays(int days) { days_->setValue(days); }

void FindView::SetTimeBasis(const TimeBasis& basis) {
    if (basis == basis_) {
        return;
    }
    basis_ = basis;
    Search();
}

std::optional<int> FindView::Point() const { return point_->Point(); }

QString FindView::Summary() const { return summary_->text(); }

Persons FindView::ChosenPersons() const {
    return static_cast<Persons>(persons_->currentData().toInt());
}

void FindView::LimitDays() {
    const QSignalBlocker quiet(days_);
    days_->setMaximum(SerialOf(LastDate) - SerialOf(FromQDate(from_->date())) + 1);
}

void FindView::Search() {
    const auto point = point_->Point();
    if (!point) {
        result_ = {};
        model_->SetResult(result_, ChosenPersons());
        summary_->setText(QStringLiteral("Type or choose one of the sixty points, such as F3."));
        return;
    }
    result_ = SearchIn(*point, FromQDate(from_->date()), days_->value(), basis_);
    const SearchResult& result = result_;
    model_->SetResult(result, ChosenPersons());
    summary_->setText(QStringLiteral("%1 is active in %2 intervals from %3 to %4.")
                          .arg(TextOf(LabelOf(*point)))
                          .arg(result.Found.size())
                          .arg(QString::fromStdString(DateString(result.FirstDay)),
                               QString::fromStdString(DateString(result.LastDay))));
    summary_->setAccessibleDescription(summary_->text());
}

void FindView::OpenRow(const QModelIndex& index) {
    if (const FindResultsModel::Row* row = model_->RowAt(index.row())) {
        emit DayRequested(row->Found.Interval.Date, row->Found.Interval.First);
    }
}

}  // namespace kelvaro
