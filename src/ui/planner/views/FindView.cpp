// The number of days is capped so the search never runs past 2061-12-31; the
// cap moves with the first date and is applied before searching, so one
// change runs one search. A typed number beyond the cap is refused with the
// cap named, never cut to fit.
#include "FindView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "CheckedNumberBox.h"
#include "CoreTerms.h"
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
#include "WorkingHoursDialog.h"
#include "WorkingHoursText.h"

namespace kelvaro {

namespace {

// Asks in which clock intervals of a range of days a point is active, and lists them. A change to
// the question ends in Search, which copies the controls' values, hands them to a worker thread
// and returns at once. When the worker is done, the watcher's handler stores the answer in result_
// and ShowResult passes it to the model and the summary. The counter request_ ties an answer to
// its question, so a late one is dropped. Selected rows lead back out through signals that ask for
// a day or a reminder.
void Describe(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
    control->setToolTip(description);
}

}  // namespace

// The order matters: the controls exist before LayOut places them, and the first point and day
// count are set before ConnectParts, so setting them starts no search. The single Search at the
// end needs the watcher and asks the first question.
FindView::FindView(LocalClock clock, QWidget* parent) : QWidget(parent), clock_(clock) {
    setObjectName(QStringLiteral("FindView"));
    const DayMinute now = ReadClock(clock);
    // A clock that reads a date outside the planner's range still gives a date that the date box
    // accepts and that has a schedule.
    const CalendarDate today = ClampToRange(now.Date);
    QLabel* daysUnit = BuildQuestion(today);
    BuildAnswer();
    LayOut(daysUnit);
    watcher_ = new QFutureWatcher<Answer>(this);

    // Today's current point is the natural first question.
    const DaySchedule schedule = ScheduleOf(today);
    point_->SetPoint(schedule.Periods[static_cast<std::size_t>(DoubleHourOf(now.Minute))].Point);
    days_->SetValue(DefaultDays);
    LimitDays();
    ConnectParts();
    Search();
}

QLabel* FindView::BuildQuestion(const CalendarDate& today) {
    point_ = new PointChooser(this);
    setFocusProxy(point_);  // the keyboard arrives at the point, ready for a label
    point_->setObjectName(QStringLiteral("FindPoint"));
    Describe(point_, tr("Point"),
             tr("One of the sixty points; type a label or a meridian to filter"));

    persons_ = new QComboBox(this);
    persons_->setObjectName(QStringLiteral("FindPersons"));
    // Each item carries its Persons value as data. ChosenPersons and SetPersons go by that value,
    // so the items can be reordered or translated freely.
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

    // The reader calls ReadDays when text is to be judged, so it meets the cap of the first date
    // as it stands then, not as it stood here.
    days_ =
        new CheckedNumberBox([this](const QString& text) { return ReadDays(text); },
                             [](double days) { return QString::number(days, 'f', 0); }, 1, this);
    days_->setObjectName(QStringLiteral("FindDays"));
    Describe(days_, tr("Number of days"),
             tr("How many days to search; the search ends at 2061-12-31"));
    days_->SetDescription(days_->toolTip());
    days_->SetWidestText(QString::number(DaysInRange));
    auto* daysUnit = new QLabel(tr("days"), this);
    daysMessage_ = new QLabel(this);
    daysMessage_->setObjectName(QStringLiteral("FindDaysMessage"));
    // The message quotes what was typed, so plain text keeps typed tags from being drawn as
    // markup.
    daysMessage_->setTextFormat(Qt::PlainText);
    daysMessage_->setWordWrap(true);
    daysMessage_->hide();

    // Must be set before UpdateHoursTip below, which writes these hours into the tool tip.
    hours_ = DefaultHours();
    onlyHours_ = new QCheckBox(tr("Only in &working hours"), this);
    onlyHours_->setObjectName(QStringLiteral("FindOnlyWorkingHours"));
    editHours_ = new QPushButton(tr("&Hours\u2026"), this);
    editHours_->setObjectName(QStringLiteral("FindEditHours"));
    least_ = new QSpinBox(this);
    least_->setObjectName(QStringLiteral("FindLeastMinutes"));
    // 1440 minutes are a whole day. The box shows its special text at the minimum, so 0 reads "any
    // length" and filters by no length.
    least_->setRange(0, 1440);
    least_->setPrefix(tr("at least "));
    least_->setSuffix(tr(" minutes"));
    least_->setSpecialValueText(tr("any length"));
    Describe(least_, tr("Least length"), tr("Parts shorter than this are left out"));
    UpdateHoursTip();
    return daysUnit;
}

void FindView::BuildAnswer() {
    hoursLine_ = new QLabel(this);
    hoursLine_->setObjectName(QStringLiteral("FindHoursLine"));
    hoursLine_->setTextFormat(Qt::PlainText);
    hoursLine_->setWordWrap(true);
    hoursLine_->hide();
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
    // Widths come from sample texts in the view's font, with a few M's as padding. The four
    // columns measured here stay fixed; the fifth, hand and side, stretches over the rest.
    const QFontMetrics metrics(font());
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
    range->addStretch(1);
    // A row holding a layout has no buddy of its own: the label names the date.
    auto* fromLabel = new QLabel(tr("Fr&om:"), this);
    fromLabel->setBuddy(from_);
    form->addRow(fromLabel, range);
    auto* hours = new QHBoxLayout;
    hours->addWidget(onlyHours_);
    hours->addWidget(editHours_);
    hours->addWidget(least_);
    hours->addStretch(1);
    form->addRow(QString(), hours);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hoursLine_);
    layout->addWidget(summary_);
    layout->addWidget(results_, 1);

    // Each call puts its second widget directly after its first, so the pairs must stay chained in
    // this order. A new control needs its place both here and in the layout.
    setTabOrder(point_, persons_);
    setTabOrder(persons_, from_);
    setTabOrder(from_, days_);
    setTabOrder(days_, onlyHours_);
    setTabOrder(onlyHours_, editHours_);
    setTabOrder(editHours_, least_);
    setTabOrder(least_, results_);
}

void FindView::ConnectParts() {
    connect(point_, &PointChooser::PointChanged, this, &FindView::Search);
    connect(persons_, &QComboBox::currentIndexChanged, this, &FindView::Search);
    // A later first date lowers the cap, so the day count is cut before Search reads it. The other
    // way round the search would run past the last date.
    connect(from_, &QDateEdit::dateChanged, this, [this] {
        LimitDays();
        Search();
    });
    connect(days_, &CheckedNumberBox::ValueChanged, this, &FindView::Search);
    connect(onlyHours_, &QCheckBox::toggled, this, &FindView::Search);
    // The least length has an effect only with working hours, so without them a new value needs no
    // search. It is read when the box is ticked, since that searches anyway.
    connect(least_, &QSpinBox::valueChanged, this, [this] {
        if (onlyHours_->isChecked()) Search();
    });
    connect(editHours_, &QPushButton::clicked, this, &FindView::EditHours);
    // The refused text is not searched; the message names the count still in force. Here arg fills
    // only the translated half, as it binds tighter than the plus, so a "%1" typed by the user and
    // quoted in the problem stays as typed.
    connect(days_, &CheckedNumberBox::ProblemChanged, this, [this](const QString& problem) {
        daysMessage_->setText(
            problem.isEmpty()
                ? QString()
                : problem + tr("; the list keeps %1 days.").arg(days_->Value(), 0, 'f', 0));
        daysMessage_->setVisible(!problem.isEmpty());
    });
    connect(results_, &QTableView::activated, this, &FindView::OpenRow);
    QAction* why = MakeWhyAction(QStringLiteral("FindWhyAction"), results_);
    connect(why, &QAction::triggered, this, &FindView::ExplainCurrentRow);
    auto* remind = new QAction(tr("Add a &reminder for this point"), results_);
    remind->setObjectName(QStringLiteral("FindReminderAction"));
    // The point comes from the row, not from the chooser, which may already hold another point
    // while its search is running.
    connect(remind, &QAction::triggered, this, [this] {
        if (const FindResultsModel::Row* row = model_->RowAt(results_->currentIndex().row())) {
            emit ReminderWanted(row->Found.Period.Point, ChosenPersons());
        }
    });
    results_->addAction(remind);
    results_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void FindView::SetPoint(int point) { point_->SetPoint(point); }

void FindView::SetPersons(Persons persons) {
    persons_->setCurrentIndex(persons_->findData(static_cast<int>(persons)));
}

// A changed date goes through the box's dateChanged signal, which cuts the day count and searches.
// The same date again does neither.
void FindView::SetFrom(const CalendarDate& date) { from_->setDate(ToQDate(ClampToRange(date))); }

// The cap depends on the first date, so a caller that sets both should set the date first. With
// 2061-12-20 as first date, 60 becomes 12; 0 becomes 1. An unchanged count starts no search.
void FindView::SetDays(int days) {
    const int before = Days();
    days_->SetValue(std::clamp(days, 1, MaxDays()));
    if (Days() != before) {
        Search();
    }
}

int FindView::Days() const { return static_cast<int>(days_->Value()); }

// Both end dates count, hence the 1: from 2061-12-20 the serials differ by 11 and 12 days are
// left. The date box stops at the last date, so the result is at least 1.
int FindView::MaxDays() const {
    return SerialOf(LastDate) - SerialOf(FromQDate(from_->date())) + 1;
}

// Returns either a number with an empty message or no number with the reason. Blanks around the
// number are ignored; empty text is refused as not a number.
NumberReading FindView::ReadDays(const QString& typed) const {
    const QString text = typed.trimmed();
    const int most = MaxDays();
    bool digits = !text.isEmpty();
    for (const QChar c : text) {
        // Only 0 to 9 pass, so signs, decimal points and digits of other scripts are refused: "-5"
        // and "1.5" get the first message, "0" the second.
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
    if (days < 1 || days > most) {
        return {std::nullopt, tr("'%1' days is out of range: from %2 the search can take 1 to %3 "
                                 "days, up to 2061-12-31")
                                  .arg(text.left(40), ReadableDateText(FromQDate(from_->date())),
                                       QString::number(most))};
    }
    return {static_cast<double>(days), {}};
}

void FindView::SetPlanTime(const PlanTime& time) {
    if (time == time_) {
        return;
    }
    time_ = time;
    Search();
}

std::optional<int> FindView::Point() const { return point_->Point(); }

QString FindView::Summary() const { return summary_->text(); }

Persons FindView::ChosenPersons() const {
    return static_cast<Persons>(persons_->currentData().toInt());
}

// Only ever lowers the count. After a cut from 30 to 12, moving the first date back leaves 12.
void FindView::LimitDays() {
    if (Days() > MaxDays()) {
        days_->SetValue(MaxDays());
    }
}

void FindView::Search() {
    const auto point = point_->Point();
    // Counted up before the point is looked at, so that clearing the point also outdates a search
    // still running.
    const quint64 request = ++request_;
    if (!point) {
        searching_ = false;
        result_ = {};
        model_->SetResult(result_, ChosenPersons());
        summary_->setText(tr("Type or choose one of the sixty points, such as F3."));
        emit SearchFinished();
        return;
    }
    // A finished search of an older request is ignored by its number; the
    // worker itself cannot be stopped, so it runs out unseen.
    searching_ = true;
    summary_->setText(tr("Searching for %1\u2026").arg(TextOf(LabelOf(*point))));
    // The worker must not touch widgets, so everything it needs is read here, on the window's
    // thread, and captured by value.
    const CalendarDate from = FromQDate(from_->date());
    const int days = Days();
    const PlanTime time = time_;
    const int found = *point;
    const std::optional<WorkingWeek> hours =
        onlyHours_->isChecked() ? std::optional<WorkingWeek>(hours_) : std::nullopt;
    const int least = least_->value();
    // The one watcher serves every search. Without this, each search would leave another finished
    // handler connected to it.
    watcher_->disconnect(this);
    watcher_->setFuture(QtConcurrent::run([found, from, days, time, hours, least] {
        Answer answer{SearchIn(found, from, days, time), {}};
        // WithinHours reads the found intervals first; then its parts take their place, so the
        // list and the count follow the working hours. Openings keeps each part with its whole
        // period for the line above the list. FirstDay and LastDay stay those of the search.
        if (hours) {
            answer.Openings =
                WithinHours(answer.Result.Found, *hours, time.Zone, time.Basis, least);
            answer.Result.Found.clear();
            for (const WorkingOpening& opening : answer.Openings) {
                answer.Result.Found.push_back(opening.Part);
            }
        }
        return answer;
    }));
    connect(watcher_, &QFutureWatcher<Answer>::finished, this, [this, request, found] {
        // Clearing the point raises the number without giving the watcher a new future, so this
        // handler is still connected. The check keeps the old answer from filling the emptied
        // list.
        if (request != request_) {
            return;
        }
        const Answer answer = watcher_->result();
        // Stored before the hours line is made, because NextOpeningText takes the first and last
        // day from result_ when it finds no opening.
        result_ = answer.Result;
        hoursLine_->setText(onlyHours_->isChecked() ? NextOpeningText(found, answer.Openings)
                                                    : QString());
        hoursLine_->setVisible(onlyHours_->isChecked());
        ShowResult(found);
    });
}

// The flag, result and texts are all up to date before SearchFinished goes out, so a listener can
// read them at once. The summary counts intervals, not rows: 10 intervals for both persons fill 20
// rows.
void FindView::ShowResult(int point) {
    searching_ = false;
    const SearchResult& result = result_;
    model_->SetResult(result, ChosenPersons());
    summary_->setText(
        tr("%1 is active in %2 intervals from %3 to %4.")
            .arg(TextOf(LabelOf(point)))
            .arg(result.Found.size())
            .arg(ReadableDateText(result.FirstDay), ReadableDateText(result.LastDay)));
    summary_->setAccessibleDescription(summary_->text());
    emit SearchFinished();
}

// Both controls are silenced until the end of the method, so changing them leads to the single
// Search below and not to one for each. An empty week keeps the hours there were.
void FindView::SetWorkingHours(bool only, const WorkingWeek& week, int leastMinutes) {
    const QSignalBlocker blockOnly(onlyHours_);
    const QSignalBlocker blockLeast(least_);
    if (!week.Empty()) hours_ = week;
    onlyHours_->setChecked(only);
    least_->setValue(std::clamp(leastMinutes, 0, 1440));
    UpdateHoursTip();
    Search();
}

// A practice's usual week until the user gives its own.
WorkingWeek FindView::DefaultHours() {
    // The week is taken without a check, so a changed text here must still be one that
    // ReadWorkingHours can read.
    return *ReadWorkingHours("mon-fri 09:00-12:30,14:00-18:00").Week;
}

QString FindView::HoursSetting() const {
    return hours_ == DefaultHours() ? QString() : TextOf(WorkingHoursText(hours_));
}

bool FindView::OnlyWorkingHours() const { return onlyHours_->isChecked(); }

int FindView::LeastMinutes() const { return least_->value(); }

QString FindView::HoursLine() const {
    // Unticking the box empties this at once, while the label keeps its old text until the new
    // search ends.
    return onlyHours_->isChecked() ? hoursLine_->text() : QString();
}

void FindView::UpdateHoursTip() {
    Describe(onlyHours_, tr("Only in working hours"),
             tr("Only the part of each period inside the hours %1")
                 .arg(TextOf(WorkingHoursText(hours_))));
}

void FindView::EditHours() {
    WorkingHoursDialog dialog(hours_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    hours_ = dialog.Week();
    UpdateHoursTip();
    // Ticking the box emits toggled, which searches. A box already ticked emits nothing, so the
    // search is asked for directly. Either way the new hours, stored above, are searched once.
    if (!onlyHours_->isChecked()) {
        onlyHours_->setChecked(true);  // searches
    } else {
        Search();
    }
}

// "F3 next opens in working hours on Tue 2026-12-22, 14:00-14:59 (60
// minutes; its period is 13:00-14:59)": the first part that has not ended.
QString FindView::NextOpeningText(int point, const std::vector<WorkingOpening>& openings) const {
    const QString label = TextOf(LabelOf(point));
    const DayMinute now = ReadClock(clock_);
    // The parts end at instants, so the clock's date and minute are turned into an instant of the
    // plan's zone before they are compared.
    const UtcMinute instant = time_.Zone.FirstInstantFrom(ReadingMinuteOf(now.Date, now.Minute));
    for (const WorkingOpening& opening : openings) {
        // A part that is already running is still named; one whose End equals the present instant
        // is over. Taking the first that passes relies on the openings being in time order.
        if (opening.Part.End <= instant) continue;
        const ClockInterval& part = opening.Part.Interval;
        const ClockInterval& whole = opening.Whole.Interval;
        const QString weekday = ShortWeekdayText(WeekdayOf(part.Date));
        // Here %n is filled by tr itself, which also picks the plural form from the part's
        // minutes. The numbered places are then filled in one pass.
        return tr("%1 next opens in working hours on %2 %3, %4 (%n minutes; its period is %5)",
                  nullptr, static_cast<int>(opening.Part.Minutes()))
            .arg(label, weekday, ReadableDateText(part.Date), IntervalText(part),
                 IntervalText(whole));
    }
    // Also reached when there were openings but all of them have ended.
    return tr("%1 does not open in working hours from %2 to %3.")
        .arg(label, ReadableDateText(result_.FirstDay), ReadableDateText(result_.LastDay));
}

void FindView::ExplainCurrentRow() {
    // With no current row the index has row -1, RowAt gives null and nothing opens.
    if (const FindResultsModel::Row* row = model_->RowAt(results_->currentIndex().row())) {
        ShowWhy(row->Found.Start, time_, this);
    }
}

void FindView::OpenRow(const QModelIndex& index) {
    if (const FindResultsModel::Row* row = model_->RowAt(index.row())) {
        // With working hours on, this is the part's first minute: for a part from 14:00 in a
        // period from 13:00 it is 840, not 780. The person of the row is not passed on.
        emit DayRequested(row->Found.Interval.Date, row->Found.Interval.First);
    }
}

}  // namespace kelvaro
