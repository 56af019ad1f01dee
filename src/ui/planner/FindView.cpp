// The number of days is capped so the search never runs past 2061-12-31; the
// cap moves with the first date and is applied before searching, so one
// change runs one search. A typed number beyond the cap is refused with the
// cap named, never cut to fit.
#include "FindView.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "CheckedNumberBox.h"
#include "CoreText.h"
#include "CycleCodes.h"
#include "DaySchedule.h"
#include "FindResultsModel.h"
#include "PlannerDates.h"
#include "PointChooser.h"
#include "PointLabels.h"
#include "PointSearch.h"
#include "ReadOnlyTable.h"
#include "WhyDialog.h"

namespace kelvaro {

namespace {

// The description doubles as the tooltip, so a screen reader and the mouse give the same words.
void Describe(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
    control->setToolTip(description);
}

}  // namespace

// The order matters: the controls exist before they are laid out, the watcher exists before Search
// uses it, and the signals are connected only after the starting point and days are set. Filling
// in the defaults therefore starts no search, and the one at the end is the first.
FindView::FindView(LocalClock clock, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FindView"));
    const ClockReading now = ReadClock(clock);
    // A system date outside the planner's range is moved to its nearest end, so the schedule and
    // the date box get a date they can hold.
    const CalendarDate today = ClampToRange(now.Date);
    QLabel* daysUnit = BuildQuestion(today);
    BuildAnswer();
    LayOut(daysUnit);
    watcher_ = new QFutureWatcher<SearchResult>(this);

    // Today's current point is the natural first question.
    const DaySchedule schedule = ScheduleOf(today);
    point_->SetPoint(schedule.Periods[static_cast<std::size_t>(DoubleHourOf(now.Minute))].Point);
    days_->SetValue(DefaultDays);
    // Close to the end of the range the default count may be more than the days left.
    LimitDays();
    ConnectParts();
    Search();
}

// Returns the unit label because no member keeps it; LayOut places it beside the number.
QLabel* FindView::BuildQuestion(const CalendarDate& today) {
    point_ = new PointChooser(this);
    setFocusProxy(point_);  // the keyboard arrives at the point, ready for a label
    point_->setObjectName(QStringLiteral("FindPoint"));
    Describe(point_, tr("Point"),
             tr("One of the sixty points; type a label or a meridian to filter"));

    persons_ = new QComboBox(this);
    persons_->setObjectName(QStringLiteral("FindPersons"));
    // Each item carries its Persons value as data. ChosenPersons and SetPersons go by that value,
    // so the items can be reordered or reworded freely.
    persons_->addItem(tr("Woman and man"), static_cast<int>(Persons::Both));
    persons_->addItem(tr("Woman"), static_cast<int>(Persons::Woman));
    persons_->addItem(tr("Man"), static_cast<int>(Persons::Man));
    Describe(persons_, tr("Person"), tr("Whose hand and side to list"));

    from_ = new QDateEdit(this);
    from_->setObjectName(QStringLiteral("FindFrom"));
    from_->setCalendarPopup(true);
    from_->setDisplayFormat(QStringLiteral("ddd yyyy-MM-dd"));
    from_->setDateRange(FirstPlannerDate(), LastPlannerDate());
    from_->setDate(ToQDate(today));
    Describe(from_, tr("First date"), tr("The first date searched; Alt+Down opens the calendar"));

    // ReadDays asks for the cap whenever it is called, so a changed first date applies to the next
    // number read without telling the box.
    days_ =
        new CheckedNumberBox([this](const QString& text) { return ReadDays(text); },
                             [](double days) { return QString::number(days, 'f', 0); }, 1, this);
    days_->setObjectName(QStringLiteral("FindDays"));
    Describe(days_, tr("Number of days"),
             tr("How many days to search; the search ends at 2061-12-31"));
    // Reads back the text Describe has just set, so this must come after it.
    days_->SetDescription(days_->toolTip());
    days_->SetWidestText(QString::number(DaysInRange));
    auto* daysUnit = new QLabel(tr("days"), this);
    daysMessage_ = new QLabel(this);
    daysMessage_->setObjectName(QStringLiteral("FindDaysMessage"));
    daysMessage_->setTextFormat(Qt::PlainText);
    daysMessage_->setWordWrap(true);
    daysMessage_->hide();
    return daysUnit;
}

void FindView::BuildAnswer() {
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("FindSummary"));
    summary_->setAccessibleName(tr("Search result"));

    model_ = new FindResultsModel(this);
    // Fixed row heights and header-sized columns: a list of thousands of
    // periods is laid out without measuring every cell.
    results_ = MakeReadOnlyTable(
        QStringLiteral("FindResults"), model_,
        {.Selection = QAbstractItemView::SelectRows, .RowHeader = false, .StretchLastColumn = true},
        this);
    const QFontMetrics metrics(font());
    // Sample texts stand in for the cells, with the extra Ms as padding. They are measured once,
    // in the font the view has when it is built.
    const int widths[] = {metrics.horizontalAdvance(QStringLiteral("2000-00-00MMMM")),
                          metrics.horizontalAdvance(QStringLiteral("WednesdayMMM")),
                          metrics.horizontalAdvance(QStringLiteral("00:00-00:00MMMM")),
                          metrics.horizontalAdvance(QStringLiteral("WomanMMMM"))};
    for (int column = 0; column < 4; ++column) {
        results_->setColumnWidth(column, widths[column]);
    }
    Describe(results_, tr("Periods in which the point is active"),
             tr("Enter on a row shows that period in the Day view"));
}

void FindView::LayOut(QLabel* daysUnit) {
    auto* form = new QFormLayout;
    // Each box as wide as its contents want, not the window's width.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(tr("&Point:"), point_);
    form->addRow(tr("Pe&rson:"), persons_);
    auto* range = new QHBoxLayout;
    range->addWidget(from_);
    range->addWidget(days_);
    range->addWidget(daysUnit);
    range->addWidget(daysMessage_, 1);
    // While the message is hidden this stretch takes the spare width, which keeps the boxes
    // together at the left.
    range->addStretch(1);
    // A row holding a layout has no buddy of its own: the label names the date.
    auto* fromLabel = new QLabel(tr("Fr&om:"), this);
    fromLabel->setBuddy(from_);
    form->addRow(fromLabel, range);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(summary_);
    layout->addWidget(results_, 1);

    // Each call puts its second widget right after its first, so the chain is built from front to
    // back.
    setTabOrder(point_, persons_);
    setTabOrder(persons_, from_);
    setTabOrder(from_, days_);
    setTabOrder(days_, results_);
}

void FindView::ConnectParts() {
    connect(point_, &PointChooser::PointChanged, this, &FindView::Search);
    connect(persons_, &QComboBox::currentIndexChanged, this, &FindView::Search);
    // The cap comes first so that Search reads a count that fits the new date. With 30 days
    // chosen, moving to 2061-12-30 lowers the count to 2 and then searches those 2 days.
    connect(from_, &QDateEdit::dateChanged, this, [this] {
        LimitDays();
        Search();
    });
    connect(days_, &CheckedNumberBox::ValueChanged, this, &FindView::Search);
    connect(days_, &CheckedNumberBox::ProblemChanged, this, [this](const QString& problem) {
        // The arg call binds to the translated ending alone and not to the joined text, so a "%1"
        // the user typed, quoted in the problem, stays as it is.
        daysMessage_->setText(
            problem.isEmpty()
                ? QString()
                : problem + tr("; the list keeps %1 days.").arg(days_->Value(), 0, 'f', 0));
        daysMessage_->setVisible(!problem.isEmpty());
    });
    connect(results_, &QTableView::activated, this, &FindView::OpenRow);
    QAction* why = MakeWhyAction(QStringLiteral("FindWhyAction"), results_);
    connect(why, &QAction::triggered, this, &FindView::ExplainCurrentRow);
    results_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void FindView::SetPoint(int point) { point_->SetPoint(point); }

// The combo box signals only a changed index, and that signal starts the search; setting the
// person already chosen searches nothing.
void FindView::SetPersons(Persons persons) {
    persons_->setCurrentIndex(persons_->findData(static_cast<int>(persons)));
}

// As with a date picked by hand, dateChanged then lowers the days if needed and searches; an
// unchanged date does neither.
void FindView::SetFrom(const CalendarDate& date) { from_->setDate(ToQDate(ClampToRange(date))); }

// Unlike typed text, a count from code is cut to fit: from 2061-12-30, 10 becomes 2 and 0 becomes
// 1. The search runs only if the count really changed.
void FindView::SetDays(int days) {
    const int before = Days();
    days_->SetValue(std::clamp(days, 1, MaxDays()));
    if (Days() != before) {
        Search();
    }
}

// The box holds a double, but ReadDays and the setters here give it whole numbers, so the cast
// loses nothing.
int FindView::Days() const { return static_cast<int>(days_->Value()); }

// Both ends count, hence the 1: from the last date itself one day remains. The date box's range
// keeps the result from falling below 1, which the clamp in SetDays relies on.
int FindView::MaxDays() const {
    return SerialOf(LastDate) - SerialOf(FromQDate(from_->date())) + 1;
}

// Refuses in two steps with different messages: first text that is not plain digits, then a number
// outside 1 to the cap. A refusal carries no value, only the reason.
NumberReading FindView::ReadDays(const QString& typed) const {
    const QString text = typed.trimmed();
    const int most = MaxDays();
    // Empty text has to fail here, since the loop below would find nothing wrong with it.
    bool digits = !text.isEmpty();
    // Only 0 to 9 pass, so "+5", "-3" and "2.5" are all refused as not a number of days.
    for (const QChar c : text) {
        digits = digits && c >= u'0' && c <= u'9';
    }
    // One pass over the placeholders: typed text such as "%2" is shown as
    // typed, not filled in by the next argument.
    if (!digits) {
        return {std::nullopt, tr("'%1' is not a number of days: type 1 to %2")
                                  .arg(typed.left(40), QString::number(most))};
    }
    // Ten digits or more are out of range whatever they say.
    const long long days = text.size() < 10 ? text.toLongLong() : -1;
    // The -1 of an overlong number falls under the same test, so it is reported as out of range,
    // with the cap named.
    if (days < 1 || days > most) {
        return {std::nullopt, tr("'%1' days is out of range: from %2 the search can take 1 to %3 "
                                 "days, up to 2061-12-31")
                                  .arg(text.left(40), IsoDateText(FromQDate(from_->date())),
                                       QString::number(most))};
    }
    return {static_cast<double>(days), {}};
}

// An equal basis returns early, so the list is not searched again for the same answer.
void FindView::SetTimeBasis(const PlanTime& basis) {
    if (basis == basis_) {
        return;
    }
    basis_ = basis;
    Search();
}

std::optional<int> FindView::Point() const { return point_->Point(); }

// While a search runs this is the "Searching for" text, not a result.
QString FindView::Summary() const { return summary_->text(); }

Persons FindView::ChosenPersons() const {
    return static_cast<Persons>(persons_->currentData().toInt());
}

// Only ever lowers the count: 30 days cut to 2 stay 2 when the first date moves back. It starts no
// search; that is left to the caller.
void FindView::LimitDays() {
    if (Days() > MaxDays()) {
        days_->SetValue(MaxDays());
    }
}

void FindView::Search() {
    const auto point = point_->Point();
    // Counted up before the point is tested, so clearing the point also outdates a search still
    // running, whose late result would otherwise refill the emptied list.
    const quint64 request = ++request_;
    if (!point) {
        searching_ = false;
        result_ = {};
        model_->SetResult(result_, ChosenPersons());
        summary_->setText(tr("Type or choose one of the sixty points, such as F3."));
        // Without a point the signal comes during this call; after a real search it comes later,
        // from ShowResult.
        emit SearchFinished();
        return;
    }
    // A finished search of an older request is ignored by its number; the
    // worker itself cannot be stopped, so it runs out unseen.
    searching_ = true;
    summary_->setText(tr("Searching for %1\u2026").arg(TextOf(LabelOf(*point))));
    // The worker runs on another thread, so it gets copies of the question and never reads the
    // widgets or members.
    const CalendarDate from = FromQDate(from_->date());
    const int days = Days();
    const PlanTime time = basis_;
    const int found = *point;
    // Drops the handler of the previous search; otherwise each search would add one more to the
    // same watcher.
    watcher_->disconnect(this);
    watcher_->setFuture(
        QtConcurrent::run([found, from, days, time] { return SearchIn(found, from, days, time); }));
    // With this view as its context the handler runs on the view's own thread, where it may touch
    // the model and labels. Until then the table keeps the previous rows.
    connect(watcher_, &QFutureWatcher<SearchResult>::finished, this, [this, request, found] {
        if (request != request_) {
            return;
        }
        result_ = watcher_->result();
        ShowResult(found);
    });
}

void FindView::ShowResult(int point) {
    // Cleared before SearchFinished is emitted, so a listener finds the search over.
    searching_ = false;
    const SearchResult& result = result_;
    model_->SetResult(result, ChosenPersons());
    // Each arg fills the lowest placeholder left: the label, the count, then both dates. The dates
    // are those the result reports, not the ones in the boxes.
    summary_->setText(tr("%1 is active in %2 intervals from %3 to %4.")
                          .arg(TextOf(LabelOf(point)))
                          .arg(result.Found.size())
                          .arg(IsoDateText(result.FirstDay), IsoDateText(result.LastDay)));
    summary_->setAccessibleDescription(summary_->text());
    emit SearchFinished();
}

// Without a current row the index gives row -1; where the model has no row to give, nothing opens.
void FindView::ExplainCurrentRow() {
    if (const FindResultsModel::Row* row = model_->RowAt(results_->currentIndex().row())) {
        ShowWhy(row->Found.Start, basis_, this);
    }
}

// The planner window passes the date and the interval's first minute to its ShowDay, which selects
// that minute in the Day view.
void FindView::OpenRow(const QModelIndex& index) {
    if (const FindResultsModel::Row* row = model_->RowAt(index.row())) {
        emit DayRequested(row->Found.Interval.Date, row->Found.Interval.First);
    }
}

}  // namespace kelvaro
