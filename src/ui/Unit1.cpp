// The main window: built from its layout, then the step handlers. Handlers
// are connected through RunHandler, so a conversion error is shown in the
// error box and the window keeps the state the handler reached.
#include "Unit1.h"

#include <QAction>
#include <QFontMetrics>
#include <cstdio>
#include <memory>

#include "ActivePoint.h"
#include "AnsiText.h"
#include "Application.h"
#include "Beep.h"
#include "ClassicLines.h"
#include "Colors.h"
#include "Conversions.h"
#include "Exception.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "Photographs.h"
#include "PictureForm.h"
#include "PointPicture.h"
#include "ProgramTexts.h"
#include "RangeMessages.h"
#include "SummaryTexts.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

namespace kelvaro {

TForm1* Form1 = nullptr;

namespace {

// The buttons keep the window's fixed layout in every language: a caption
// wider than its button (Russian "Женщина") is set smaller, never cut. The
// English captions fit at the layout's size.
QFont CaptionFont(const QString& caption, int width) {
    QFont font = SerifFont(16);
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(caption) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

TButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* button = new TButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(CaptionFont(caption, button->contentsRect().width()));
    SetTextColor(button, FromTColor(clBlack));
    button->setAccessibleName(caption);
    return button;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, const QString& role, QRect place) {
    auto* box = new TEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setFont(SansFont(16, true));
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, clInfoBk());
    colours.setColor(QPalette::Text, clWindowText());
    box->setPalette(colours);
    box->setAccessibleName(role);
    return box;
}

QLabel* MakeLine(QWidget* parent, const char* name, const QString& role, QRect place) {
    auto* line = new QLabel(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(place);
    line->setFont(SansFont(13, true));
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = line->palette();
    colours.setColor(QPalette::Window, FromTColor(MainWindowColor));
    colours.setColor(QPalette::WindowText, FromTColor(clBlack));
    line->setPalette(colours);
    line->setAutoFillBackground(true);
    // As for any label, a screen reader reads the line itself as its name;
    // which line it is comes as the description.
    line->setAccessibleDescription(role);
    return line;
}

// Puts the focus into an entry box with its whole text selected, so that
// what is typed next replaces the old value; a box that already has the
// focus gets no focus event that would select it.
void FocusBox(QLineEdit* box) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

// Empties a box as a new value does, with its undo history: nothing cleared
// comes back with Ctrl+Z, and no old text is kept.
void EmptyBox(QLineEdit* box) { box->setText(QString()); }

}  // namespace

TForm1::TForm1(QWidget* owner) : TForm(owner), clock_(SystemUtcNow) {
    setObjectName(QStringLiteral("Form1"));
    SetOuterSize(714, 536);
    SetTextColor(this, FromTColor(clAqua));  // used by no control

    CreateControls();
    OrderControls();
    ConnectButtons();

    // The window's own font comes after its controls, which all set their
    // own: an edit box lays out its text as soon as it is made, and one made
    // under this font would load a face that nothing on the window shows.
    setFont(SerifFont(19));

    // The window's own set-up after its layout.
    CenterWhenShown();
    setWindowTitle(ProgramCaption());
    SetColor(FromTColor(MainWindowColor));
    for (TButton* button : {Button5, Button6, Button7, Button2, Button3}) {
        button->setEnabled(false);
    }
    AddPlannerEntry();
}

void TForm1::ShowMainPhotograph() {
    try {
        const std::shared_ptr<PhotographLines> photo = OpenMainPhotograph();
        if (photo->Size() == Image1->size()) {
            Image1->SetPictureLines(
                [photo](int first, int count) { return photo->Read(first, count); });
        } else {
            Image1->SetPicture(photo->Read(0, photo->Size().height()));
        }
    } catch (const PhotographFileError& error) {
        // The window works without its photograph: a damaged installation
        // is told once, where start-up's other troubles are.
        std::fprintf(stderr, "kelvaro: %s\n", error.what());
    }
}

void TForm1::CreateControls() {
    Button1 = MakeButton(this, "Button1", tr("YEAR"), {192, 40, 75, 25});
    Edit1 = MakeBox(this, "Edit1", tr("Year"), {72, 40, 57, 28});
    Edit2 = MakeBox(this, "Edit2", tr("Time"), {72, 184, 57, 28});
    Button2 = MakeButton(this, "Button2", tr("TIME"), {192, 184, 75, 25});
    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(336, 16, 354, 477);
    Image1->setAccessibleName(tr("Photograph"));
    ShowMainPhotograph();
    Button3 = MakeButton(this, "Button3", tr("Woman"), {192, 280, 75, 25});
    Button4 = MakeButton(this, "Button4", tr("NEW"), {64, 232, 75, 25});
    Button5 = MakeButton(this, "Button5", tr("Man"), {192, 232, 75, 25});
    Edit3 = MakeBox(this, "Edit3", tr("Month"), {72, 88, 57, 28});
    Edit4 = MakeBox(this, "Edit4", tr("Day"), {72, 136, 57, 28});
    Button6 = MakeButton(this, "Button6", tr("MONTH"), {192, 88, 75, 25});
    Button7 = MakeButton(this, "Button7", tr("DAY"), {192, 136, 75, 25});
    Button8 = MakeButton(this, "Button8", tr("ABOUT"), {64, 280, 75, 25});
    StaticText1 = MakeLine(this, "StaticText1", tr("Year line"), {12, 344, 309, 23});
    StaticText2 = MakeLine(this, "StaticText2", tr("Month line"), {12, 376, 309, 23});
    StaticText3 = MakeLine(this, "StaticText3", tr("Day line"), {12, 408, 309, 23});
    StaticText4 = MakeLine(this, "StaticText4", tr("Time line"), {12, 440, 309, 23});
}

// The tab order, and the step buttons that Enter presses.
void TForm1::OrderControls() {
    const QWidget* tabOrder[] = {Button1, Edit1, Edit2, Button2, Button3, Button4,
                                 Button5, Edit3, Edit4, Button6, Button7, Button8};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(const_cast<QWidget*>(tabOrder[i - 1]), const_cast<QWidget*>(tabOrder[i]));
    }
    for (TButton* stepButton : {Button1, Button2, Button6, Button7}) {
        AddDefaultButton(stepButton);
    }
}

void TForm1::ConnectButtons() {
    const auto onClick = [this](TButton* button, void (TForm1::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
    };
    onClick(Button1, &TForm1::Button1Click);
    onClick(Button6, &TForm1::Button6Click);
    onClick(Button7, &TForm1::Button7Click);
    onClick(Button2, &TForm1::Button2Click);
    onClick(Button3, &TForm1::Button3Click);
    onClick(Button5, &TForm1::Button5Click);
    onClick(Button4, &TForm1::Button4Click);
    onClick(Button8, &TForm1::Button8Click);
}

void TForm1::AddPlannerEntry() {
    // The window itself only asks for the Planner; which window answers is
    // the application's business, so this window does not depend on it.
    auto* planner = new QAction(tr("Planner…"), this);
    planner->setObjectName(QStringLiteral("PlannerAction"));
    planner->setShortcut(QKeySequence(Qt::Key_F2));
    planner->setShortcutContext(Qt::WindowShortcut);
    addAction(planner);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(planner, &QAction::triggered, this, &TForm1::PlannerRequested);
    Image1->setToolTip(tr("Right-click or press F2 for the Planner"));
}

void TForm1::SetClock(InstantClock clock) { clock_ = std::move(clock); }

// The box of the pending step: typing there and Enter go to the one step
// button that is enabled. With no step pending, the year box.
void TForm1::FormActivate() { FocusBox(PendingBox()); }

QLineEdit* TForm1::PendingBox() const {
    const std::pair<TButton*, QLineEdit*> steps[] = {
        {Button6, Edit3}, {Button7, Edit4}, {Button2, Edit2}};
    for (const auto& [button, box] : steps) {
        if (button->isEnabled()) {
            return box;
        }
    }
    return Edit1;
}

bool TForm1::ApplyStep(QLineEdit* box, const AnsiText& typed, const StepReturn& step) {
    if (step.ShownText) {
        box->setText(typed.Decode(*step.ShownText));
    }
    switch (step.Outcome.Result) {
        case StepResult::Accepted:
            return true;
        case StepResult::OutOfRange:
            ShowRangeMessage(RangeMessageText(step.Outcome), this);
            EmptyBox(box);
            activateWindow();
            FocusBox(box);
            return false;
        case StepResult::NotAnInteger:
            throw EConvertError(NotAnIntegerText(ShortQuote(typed.Decode(step.Outcome.Text))));
    }
    return false;
}

void TForm1::Button1Click() {
    const AnsiText typed(Edit1->text());
    if (ApplyStep(Edit1, typed, EnterYear(state_, typed.Bytes(), ProcessReadings(clock_)))) {
        FocusBox(Edit3);
        Button1->setEnabled(false);
        Button6->setEnabled(true);
        // Woman and Man answer only for the moment the summary lines show;
        // a new year starts another one, which TIME completes.
        Button3->setEnabled(false);
        Button5->setEnabled(false);
    }
}

void TForm1::Button6Click() {
    const AnsiText typed(Edit3->text());
    if (ApplyStep(Edit3, typed, EnterMonth(state_, typed.Bytes()))) {
        FocusBox(Edit4);
        Button6->setEnabled(false);
        Button7->setEnabled(true);
    }
}

void TForm1::Button7Click() {
    const AnsiText typed(Edit4->text());
    if (ApplyStep(Edit4, typed, EnterDay(state_, typed.Bytes()))) {
        FocusBox(Edit2);
        Button7->setEnabled(false);
        Button2->setEnabled(true);
    }
}

void TForm1::Button2Click() {
    const AnsiText typed(Edit2->text());
    if (!ApplyStep(Edit2, typed, EnterTime(state_, typed.Bytes()))) {
        return;
    }
    enteredMoment_ =
        LocalDateTime{state_.Year, state_.Month, state_.Day, state_.Hours, state_.Minutes};
    const auto lines = BuildSummaryLines(state_);
    QLabel* const targets[] = {StaticText1, StaticText2, StaticText3, StaticText4};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        targets[i]->setText(SummaryLineText(lines[i]));
    }
    FocusBox(Edit1);
    Button2->setEnabled(false);
    for (TButton* button : {Button1, Button5, Button3}) {
        button->setEnabled(true);
    }
}

void TForm1::Button3Click() {
    state_.IsMan = false;
    ShowActivePoint();
    Button3->setEnabled(false);
    Button5->setEnabled(false);
    FocusBox(Edit1);
}

void TForm1::Button5Click() {
    state_.IsMan = true;
    ShowActivePoint();
    Button5->setEnabled(false);
    Button3->setEnabled(false);
    FocusBox(Edit1);
}

void TForm1::ShowActivePoint() { ShowPointPicture(SelectActivePoint(state_)); }

void TForm1::Button4Click() {
    for (QLineEdit* box : {Edit1, Edit2, Edit3, Edit4}) {
        EmptyBox(box);
    }
    FocusBox(Edit1);
    for (QLabel* line : {StaticText1, StaticText2, StaticText3, StaticText4}) {
        line->clear();
    }
    enteredMoment_.reset();
    Button1->setEnabled(true);
    for (TButton* button : {Button6, Button7, Button2, Button3, Button5}) {
        button->setEnabled(false);
    }
}

void TForm1::Button8Click() {
    MessageBeep(AboutBeep);
    // The About window made at start-up; it starts every showing afresh.
    if (Form6 == nullptr) {
        throw Exception(QStringLiteral("The About window does not exist"));
    }
    Form6->ShowModal();
}

}  // namespace kelvaro
