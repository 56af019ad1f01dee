// Steps beyond the range stop at its ends: the editor's own minimum and
// maximum clamp every date set on it.
#include "DateStepper.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QShortcut>
#include <QToolButton>

#include "PlannerDates.h"

namespace kelvaro {

namespace {

// Key and mouse share one path: the shortcut calls click(), so whatever is connected to clicked
// serves both, and a disabled button ignores its key too. The shortcut belongs to the parent, not
// to the button.
QToolButton* MakeStepButton(QWidget* parent, const QString& name, const QString& text,
                            const QString& accessibleName, const QKeySequence& shortcut) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    // The key goes to a QShortcut rather than the button: a button's own
    // shortcut clicks after a delay and swallows repeated keys.
    auto* key = new QShortcut(shortcut, parent);
    // The key works wherever the focus is in the window, not just inside the stepper.
    key->setContext(Qt::WindowShortcut);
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

// The object names are built from the prefix: "Day" would give DayStepper, DayDate, PreviousDay,
// NextDay and DayToday.
DateStepper::DateStepper(const DateStepperNames& names, QWidget* parent) : QWidget(parent) {
    const QString prefix = QString::fromLatin1(names.Prefix);
    const QString unit = QString::fromLatin1(names.Unit);
    setObjectName(prefix + QStringLiteral("Stepper"));
    editor_ = new QDateEdit(this);
    editor_->setObjectName(prefix + QStringLiteral("Date"));
    editor_->setCalendarPopup(true);
    editor_->setDisplayFormat(QStringLiteral("ddd yyyy-MM-dd"));
    // If the range moves the editor's starting date, no DateChanged follows, because the signal is
    // connected only at the end of the constructor.
    editor_->setDateRange(FirstPlannerDate(), LastPlannerDate());
    editor_->setAccessibleName(names.StepDays == 1 ? QStringLiteral("Date")
                                                   : QStringLiteral("First day of the week"));
    // The range is spelled out as text here, so a change to FirstPlannerDate or LastPlannerDate
    // has to be repeated in it.
    editor_->setAccessibleDescription(
        QStringLiteral("A date from 2002-01-01 to 2061-12-31; Alt+Down opens the calendar"));
    editor_->setToolTip(editor_->accessibleDescription());

    previous_ =
        MakeStepButton(this, QStringLiteral("Previous") + prefix, QStringLiteral("◀"),
                       QStringLiteral("Previous ") + unit, QKeySequence(Qt::ALT | Qt::Key_Left));
    next_ = MakeStepButton(this, QStringLiteral("Next") + prefix, QStringLiteral("▶"),
                           QStringLiteral("Next ") + unit, QKeySequence(Qt::ALT | Qt::Key_Right));
    today_ =
        MakeStepButton(this, prefix + QStringLiteral("Today"), QString::fromLatin1(names.TodayText),
                       QString::fromLatin1(names.TodayText), QKeySequence(Qt::ALT | Qt::Key_Home));
    today_->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(previous_);
    layout->addWidget(editor_);
    layout->addWidget(next_);
    layout->addWidget(today_);
    layout->addStretch(1);

    // Copied so that the lambdas do not refer to names, which may be gone by the time a button is
    // clicked.
    const int stepDays = names.StepDays;
    connect(previous_, &QToolButton::clicked, this, [this, stepDays] { Step(-stepDays); });
    connect(next_, &QToolButton::clicked, this, [this, stepDays] { Step(stepDays); });
    // The stepper does not work out today's date itself; the receiver decides and can answer with
    // SetDate.
    connect(today_, &QToolButton::clicked, this, &DateStepper::TodayRequested);
    // Typing, the calendar, the step buttons and SetDate all arrive here, but setting the date
    // already shown emits nothing.
    connect(editor_, &QDateEdit::dateChanged, this, &DateStepper::DateChanged);
}

CalendarDate DateStepper::Date() const { return FromQDate(editor_->date()); }

void DateStepper::SetDate(const CalendarDate& date) {
    editor_->setDate(ToQDate(ClampToRange(date)));
}

// A step of 7 from 2061-12-28 aims at 2062-01-04 and stops at 2061-12-31; a further step changes
// nothing and so sends no signal.
void DateStepper::Step(int days) { editor_->setDate(editor_->date().addDays(days)); }

}  // namespace kelvaro
