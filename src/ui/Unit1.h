// TForm1, the main window: the four entry steps with their boxes and buttons,
// the four summary lines, Woman and Man (which hand the active point to a
// picture window and show it), NEW and ABOUT. It owns the calculation state
// for the whole run; the clock it reads can be replaced, so a moment can be
// fixed.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "CalculationState.h"
#include "Controls.h"
#include "EntrySteps.h"
#include "Form.h"
#include "LocalClock.h"

namespace kelvaro {

class AnsiText;

class TForm1 : public TForm {
    Q_OBJECT

 public:
    explicit TForm1(QWidget* owner);

    TButton* Button1;  // YEAR
    QLineEdit* Edit1;  // year box
    QLineEdit* Edit2;  // time box
    TButton* Button2;  // TIME
    TImage* Image1;
    TButton* Button3;  // Woman
    TButton* Button4;  // NEW
    TButton* Button5;  // Man
    QLineEdit* Edit3;  // month box
    QLineEdit* Edit4;  // day box
    TButton* Button6;  // MONTH
    TButton* Button7;  // DAY
    TButton* Button8;  // ABOUT
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText4;

    // The clock whose instant YEAR reads in the process's zone; the
    // system's by default.
    void SetClock(InstantClock clock);

    const CalculationState& State() const { return state_; }
    // The moment the summary lines show, once TIME was accepted; none after
    // NEW and before the first TIME.
    std::optional<LocalDateTime> EnteredMoment() const { return enteredMoment_; }

 signals:
    // F2 or "Planner…" from the context menu; the application opens it.
    void PlannerRequested();

 protected:
    void FormActivate() override;

 private:
    // The constructor's steps, in the order the window is built.
    void CreateControls();
    // Read from its file a band at a time as it is painted (PhotographLines.h).
    void ShowMainPhotograph();
    void OrderControls();
    void ConnectButtons();

    void Button1Click();
    void Button6Click();
    void Button7Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void Button4Click();
    void Button8Click();

    // Shows the step's text and acts on a rejection; true when accepted.
    bool ApplyStep(QLineEdit* box, const AnsiText& typed, const StepReturn& step);
    QLineEdit* PendingBox() const;
    void ShowActivePoint();
    void AddPlannerEntry();

    CalculationState state_;
    std::optional<LocalDateTime> enteredMoment_;
    InstantClock clock_;
};

extern TForm1* Form1;

}  // namespace kelvaro
