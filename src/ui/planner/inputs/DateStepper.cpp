// Steps beyond the range stop at its ends: the box clamps every date set on
// it, and a button that could only clamp is off.
#include "DateStepper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>

#include "CoreTerms.h"
#include "CoreText.h"
#include "DateField.h"
#include "PlannerDates.h"

namespace kelvaro {

namespace {

// Makes one button of the row and its key, both children of the parent, so Qt deletes them with
// the row. The caller still has to lay the button out and connect its clicked signal.
QToolButton* MakeStepButton(QWidget* parent, const QString& name, const QString& text,
                            const QString& accessibleName, const QKeySequence& shortcut) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    // The key goes to a QShortcut rather than the button: a button's own
    // shortcut clicks after a delay and swallows repeated keys.
    auto* key = new QShortcut(shortcut, parent);
    // The key works wherever the focus is in the row's window, the date box included.
    key->setContext(Qt::WindowShortcut);
    // The key goes through click(), so mouse and keyboard end in the same clicked signal, and a
    // button that is off ignores its key too.
    QObject::connect(key, &QShortcut::activated, button, &QToolButton::click);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAccessibleName(accessibleName);
    const QString tip =
        accessibleName + QStringLiteral(" (") + shortcut.toString(QKeySequence::NativeText) + u')';
    button->setToolTip(tip);
    button->setAccessibleDescription(tip);
    return button;
}

}  // namespace

DateStepper::DateStepper(const DateStepperNames& names, QWidget* parent) : QWidget(parent) {
    const QString prefix = QString::fromLatin1(names.Prefix);
    const QString unit = tr(names.Unit);
    const QString todayText = tr(names.TodayText);
    setObjectName(prefix + QStringLiteral("Stepper"));
    editor_ = new DateField(this);
    editor_->setObjectName(prefix + QStringLiteral("Date"));
    // The box has no date yet, so this only stores the limits that the SetDate further down is
    // clamped to.
    editor_->SetRange(FirstPlannerDate(), LastPlannerDate());
    editor_->setAccessibleName(names.StepDays == 1 ? tr("Date") : tr("First day of the week"));
    editor_->setAccessibleDescription(
        tr("A date from 2002-01-01 to 2061-12-31, typed as 2003-12-06 or %1; "
           "Alt+Down opens the calendar")
            .arg(QLocale().toString(QDate(2003, 12, 6), QLocale::ShortFormat)));
    editor_->setToolTip(editor_->accessibleDescription());

    previous_ = MakeStepButton(this, QStringLiteral("Previous") + prefix, QStringLiteral("◀"),
                               tr("Previous %1").arg(unit), QKeySequence(Qt::ALT | Qt::Key_Left));
    next_ = MakeStepButton(this, QStringLiteral("Next") + prefix, QStringLiteral("▶"),
                           tr("Next %1").arg(unit), QKeySequence(Qt::ALT | Qt::Key_Right));
    today_ = MakeStepButton(this, prefix + QStringLiteral("Today"), todayText, todayText,
                            QKeySequence(Qt::ALT | Qt::Key_Home));
    today_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    weekday_ = new QLabel(this);
    weekday_->setObjectName(prefix + QStringLiteral("Weekday"));
    weekday_->setAccessibleName(tr("Weekday"));
    // As wide as the longest name, so the buttons after it never move.
    int widest = 0;
    // Weekday numbers run from 0 to 6 here, as WeekdayText takes them.
    for (std::int32_t day = 0; day < 7; ++day) {
        widest = std::max(widest, weekday_->fontMetrics().horizontalAdvance(WeekdayText(day)));
    }
    weekday_->setMinimumWidth(widest + weekday_->fontMetrics().averageCharWidth());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(previous_);
    layout->addWidget(editor_);
    layout->addWidget(weekday_);
    layout->addWidget(next_);
    layout->addWidget(today_);
    layout->addStretch(1);

    // Copied out because the lambdas outlive the constructor, while names is only a reference to
    // the caller's struct.
    const int stepDays = names.StepDays;
    connect(previous_, &QToolButton::clicked, this, [this, stepDays] { Step(-stepDays); });
    connect(next_, &QToolButton::clicked, this, [this, stepDays] { Step(stepDays); });
    // The stepper does not set today's date itself; whoever listens has to answer with SetDate.
    connect(today_, &QToolButton::clicked, this, &DateStepper::TodayRequested);
    // Connected before the signal is passed on, and Qt calls slots in the order of connection: the
    // weekday and the buttons are up to date when outside listeners hear of the new date.
    connect(editor_, &DateField::DateChanged, this, &DateStepper::ShowDate);
    connect(editor_, &DateField::DateChanged, this, &DateStepper::DateChanged);
    editor_->SetDate(FirstPlannerDate());
    ShowDate();
}

CalendarDate DateStepper::Date() const { return FromQDate(editor_->Date()); }

// Clamped as a calendar date before the conversion; the box then signals only if the day differs
// from the one it holds.
void DateStepper::SetDate(const CalendarDate& date) {
    editor_->SetDate(ToQDate(ClampToRange(date)));
}

// May ask for a day outside the range and leaves the clamping to the box: with a range from
// 2002-01-01, a step of -7 from 2002-01-03 asks for 2001-12-27 and lands on 2002-01-01.
void DateStepper::Step(int days) { editor_->SetDate(editor_->Date().addDays(days)); }

void DateStepper::ShowDate() {
    const QDate date = editor_->Date();
    weekday_->setText(WeekdayText(WeekdayOf(FromQDate(date))));
    // Compared with the end itself, not with a whole step: two days after the first date a week's
    // step back is still on, and goes the two days.
    previous_->setEnabled(date > editor_->Minimum());
    next_->setEnabled(date < editor_->Maximum());
}

}  // namespace kelvaro
