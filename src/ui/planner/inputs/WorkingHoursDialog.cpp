/*
 * Shows a working week as one line of text per day and turns the lines back into a week when OK is
 * pressed. The constructor fills the lines from the week it is given; accept() puts each through
 * ProblemOf and then reads it into a new week. The first line refused stops the reading, shows its
 * reason under the form and leaves the dialog open. The stored week is replaced only once all
 * lines have passed, so after Cancel the caller still gets the week it passed in.
 */
#include "WorkingHoursDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "CoreText.h"
#include "WorkingHoursText.h"

namespace kelvaro {

WorkingHoursDialog::WorkingHoursDialog(const WorkingWeek& week, QWidget* parent)
    : QDialog(parent), week_(week) {
    setObjectName(QStringLiteral("WorkingHoursDialog"));
    setWindowTitle(tr("Working hours"));
    // Marked here for translation and translated by tr() in the loop, as the array is static. The
    // letter after & is the day's shortcut, so Thursday and Sunday take their second letter, T and
    // S being Tuesday's and Saturday's.
    static const char* const days[DaysPerWeek] = {
        QT_TR_NOOP("&Monday:"),   QT_TR_NOOP("&Tuesday:"), QT_TR_NOOP("&Wednesday:"),
        QT_TR_NOOP("T&hursday:"), QT_TR_NOOP("&Friday:"),  QT_TR_NOOP("&Saturday:"),
        QT_TR_NOOP("S&unday:")};
    auto* form = new QFormLayout;
    for (std::size_t day = 0; day < DaysPerWeek; ++day) {
        auto* line = new QLineEdit(TextOf(DayRangesText(week.Days[day])), this);
        // Object names count from 1, while the index counts from 0: Monday's line is
        // "WorkingHours1".
        line->setObjectName(QStringLiteral("WorkingHours%1").arg(day + 1));
        line->setPlaceholderText(tr("closed; or such as 09:00-12:30, 14:00-18:00"));
        line->setAccessibleDescription(
            tr("Ranges of clock time separated by commas; 24:00 ends the day"));
        form->addRow(tr(days[day]), line);
        lines_[day] = line;
    }
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("WorkingHoursMessage"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The hours are read by the clock of the plan's zone."), this));
    layout->addLayout(form);
    layout->addWidget(message_);
    layout->addWidget(buttons);
}

QString WorkingHoursDialog::ProblemOf(const QString& ranges) {
    const HoursReading reading = ReadDayRanges(ranges.toStdString());
    const QString part = TextOf(reading.Part);
    switch (reading.Problem) {
        case HoursProblem::None:
            return {};
        case HoursProblem::EndsBeforeStart:
            return tr("'%1' ends before it starts").arg(part);
        case HoursProblem::Overlaps:
            return tr("'%1' overlap").arg(part);
        // Whatever other problem the reader reports is told as a range that cannot be read.
        default:
            return tr("'%1' is not a range of clock time such as 09:00-12:30").arg(part);
    }
}

// The OK button arrives here through the virtual call; returning without QDialog::accept() is what
// keeps the dialog open.
void WorkingHoursDialog::accept() {
    WorkingWeek week;
    for (std::size_t day = 0; day < DaysPerWeek; ++day) {
        const QString problem = ProblemOf(lines_[day]->text());
        if (!problem.isEmpty()) {
            message_->setText(problem);
            message_->show();
            lines_[day]->setFocus();
            lines_[day]->selectAll();
            return;
        }
        // Each line is read on its own, so its ranges come back as the first day of the week read,
        // and are stored under the line's own day. ProblemOf has just passed the same text.
        week.Days[day] = ReadDayRanges(lines_[day]->text().toStdString()).Week->Days[0];
    }
    // Empty lines are closed days and pass one by one, so a week closed throughout is caught only
    // here.
    if (week.Empty()) {
        message_->setText(tr("Give the hours of at least one day."));
        message_->show();
        lines_[0]->setFocus();
        return;
    }
    week_ = week;
    QDialog::accept();
}

}  // namespace kelvaro
