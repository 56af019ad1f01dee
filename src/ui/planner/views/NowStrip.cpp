// Now is the clock's instant itself, so the second pass of a repeated hour
// is told apart from the first; the timer aims at the wanted minute of that
// same clock.
#include "NowStrip.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "ClockTimes.h"
#include "CoreText.h"
#include "PointLabels.h"

namespace kelvaro {

namespace {

// A minute at most, with room for the margin past its start.
constexpr qint64 LongestWait = 2 * MillisecondsPerMinute64;

QLabel* LineOf(const char* name, const QString& accessibleName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(accessibleName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString MinutesText(std::int64_t minutes) {
    if (minutes < 60) {
        return QCoreApplication::translate("NowStrip", "%1 min").arg(minutes);
    }
    return QCoreApplication::translate("NowStrip", "%1 h %2 min")
        .arg(minutes / 60)
        .arg(minutes % 60);
}

}  // namespace

NowStrip::NowStrip(InstantClock clock, QWidget* parent) : QFrame(parent), clock_(std::move(clock)) {
    setObjectName(QStringLiteral("NowStrip"));
    setAccessibleName(tr("Now"));
    setFrameShape(QFrame::StyledPanel);
    current_ = LineOf("NowLine", tr("Current period"), this);
    QFont bold = current_->font();
    bold.setBold(true);
    current_->setFont(bold);
    next_ = LineOf("NextLine", tr("Next period"), this);
    notice_ = LineOf("NoticeLine", tr("Notice"), this);
    // Notices quote names the user typed: shown as typed, never as markup.
    notice_->setTextFormat(Qt::PlainText);
    notice_->hide();
    missed_ = LineOf("MissedLine", tr("Reminders not shown"), this);
    missed_->setTextFormat(Qt::PlainText);
    missed_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 3, 8, 3);
    layout->setSpacing(1);
    layout->addWidget(current_);
    layout->addWidget(next_);
    layout->addWidget(notice_);
    layout->addWidget(missed_);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("NowTimer"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &NowStrip::Refresh);
}

void NowStrip::SetTime(const PlanTime& time) {
    time_ = time;
    Refresh();
}

void NowStrip::Refresh() {
    const UtcInstant instant = clock_();
    now_ = NowPeriodAt(MinuteOf(instant), time_);
    if (!now_.Current || now_.Current->OutsideRange) {
        current_->setText(tr("Now: no period (the date lies outside 2002-2061)"));
        next_->clear();
        timer_->stop();
        emit Refreshed(now_);
        return;
    }
    const TimelineInterval& current = *now_.Current;
    current_->setText(tr("Now %1, %2: %3")
                          .arg(RunsText(now_.CurrentRuns), TextOf(current.Period.HourCode),
                               BothPointsText(current.Period)));
    const QString near = NearChangeText(now_, time_.Zone);
    const QString change =
        tr("until %1 (%2 left)")
            .arg(ClockAtText(now_.ChangeAt, time_.Zone), MinutesText(now_.MinutesLeft()));
    if (!now_.Next || now_.Next->OutsideRange) {
        next_->setText(change + tr("; then the range of dates ends"));
    } else if (!near.isEmpty()) {
        next_->setText(near + QStringLiteral(": ") + BothPointsText(now_.Next->Period));
    } else {
        next_->setText(
            tr("%1; next %2: %3")
                .arg(change, RunsText(now_.NextRuns), BothPointsText(now_.Next->Period)));
    }
    QFont font = next_->font();
    font.setBold(!near.isEmpty());
    next_->setFont(font);
    setAccessibleDescription(current_->text() + QStringLiteral(". ") + next_->text());

    // Wakes where the strip's words change, which is every minute: it says
    // the minutes left. It keeps its own time, never waiting for a view
    // that shows today to read the clock for it.
    timer_->start(MillisecondsUntilMinute(instant, now_.Now + 1, LongestWait));
    emit Refreshed(now_);
}

void NowStrip::Stop() { timer_->stop(); }

void NowStrip::SetNotice(const QString& text) {
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty());
}

void NowStrip::SetMissed(const QStringList& reminders) {
    missed_->setText(
        reminders.isEmpty()
            ? QString()
            : tr("Not shown on the desktop: %1.").arg(reminders.join(QStringLiteral("; "))));
    missed_->setVisible(!reminders.isEmpty());
}

}  // namespace kelvaro
