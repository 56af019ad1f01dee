// The date row shared by the Day and Week views: previous, a date box with a
// calendar pop-up limited to the tables' range, the date's weekday, next, and
// a button back to today. Alt+Left, Alt+Right and Alt+Home press the buttons
// of the view that is shown; previous and next are off at the range's ends.
#pragma once

#include <QWidget>

#include "CalendarDate.h"

class QLabel;
class QToolButton;

namespace kelvaro {

class DateField;

struct DateStepperNames {
    const char* Prefix;  // object names: <Prefix>Date, Previous<Prefix>, ...
    // Words the stepper translates in its own context, so the callers mark
    // them with QT_TRANSLATE_NOOP("kelvaro::DateStepper", ...).
    const char* Unit;  // "day", "week": for tool tips and accessible names
    int StepDays;
    const char* TodayText;
};

class DateStepper : public QWidget {
    Q_OBJECT

 public:
    DateStepper(const DateStepperNames& names, QWidget* parent = nullptr);

    CalendarDate Date() const;
    void SetDate(const CalendarDate& date);
    DateField* Editor() const { return editor_; }

 signals:
    void DateChanged();
    void TodayRequested();

 private:
    void Step(int days);
    void ShowDate();

    DateField* editor_;
    QLabel* weekday_;
    QToolButton* previous_;
    QToolButton* next_;
    QToolButton* today_;
};

}  // namespace kelvaro
