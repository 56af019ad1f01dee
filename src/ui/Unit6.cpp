// The About window, built from its layout; OK beeps and closes, the title
// bar's close button closes without a beep.
#include "Unit6.h"

#include <QTextCursor>

#include "AboutText.h"
#include "Application.h"
#include "Beep.h"
#include "Colors.h"
#include "Fonts.h"

namespace kelvaro {

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* owner) : TForm(owner) {
    setObjectName(QStringLiteral("Form6"));
    SetOuterSize(OuterWidth, OuterHeight);
    move(455, 127);
    setWindowTitle(tr("Kelvaro About"));
    SetTextColor(this, clWindowText());
    SetColor(clBtnFace());

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(16, 16, 513, 273);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    Panel1->setAccessibleName(tr("About panel"));

    Button1 = new TButton(tr("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(232, 304, 75, 25);
    Button1->setAccessibleName(tr("OK"));
    AddDefaultButton(Button1);
    connect(Button1, &QPushButton::clicked, this,
            [this] { RunHandler([this] { Button1Click(); }); });

    QPalette panelColours = Panel1->palette();
    panelColours.setColor(QPalette::Window, FromTColor(AboutPanelColor));
    Panel1->setPalette(panelColours);
}

void TForm6::CreateTextBox() {
    // A text box with its document and scroll bars was half a megabyte and
    // more of every start-up, for a window many runs never show; it is made
    // at the first showing, with its faces and text.
    setFont(SansFont(11));
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(16, 24, 473, 217);
    QPalette memoColours = Memo1->palette();
    memoColours.setColor(QPalette::Base, clInfoBk());
    memoColours.setColor(QPalette::Text, clWindowText());
    Memo1->setPalette(memoColours);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without a scroll bar where the text fits; one appears only when the
    // text is taller than the box, so no line is ever out of reach.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setTabChangesFocus(true);
    Memo1->setAccessibleName(tr("About text"));
    Memo1->setFont(NarrowSansFont(13));
    Memo1->setPlainText(AboutLines().join(u'\n'));
    // Made after OK, yet first in the Tab order, as the window always had it.
    setTabOrder(Memo1, Button1);
}

void TForm6::BeforeShowing() {
    if (Memo1 == nullptr) {
        CreateTextBox();
    }
    // Whatever the last showing left (a selection, the text scrolled, the
    // focus on OK, another size), the window opens as it first did.
    setWindowState(Qt::WindowNoState);
    SetOuterSize(OuterWidth, OuterHeight);
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->setFocus(Qt::OtherFocusReason);
}

void TForm6::FormActivate() {
    CenterOnScreen();
    SetColor(FromTColor(AboutShownColor));
}

void TForm6::Button1Click() {
    MessageBeep(AboutBeep);
    Close();
}

}  // namespace kelvaro
