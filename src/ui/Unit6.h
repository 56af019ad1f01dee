// TForm6, the About window: the description of the method in a read-only,
// selectable text box and OK. ABOUT builds a fresh one for every showing.
#pragma once

#include <QFrame>
#include <QPlainTextEdit>

#include "Controls.h"
#include "Form.h"

namespace kelvaro {

class TForm6 : public TForm {
    Q_OBJECT

 public:
    explicit TForm6(QWidget* owner);

    QFrame* Panel1;
    TButton* Button1;  // OK
    QPlainTextEdit* Memo1;

 protected:
    void FormActivate() override;
    void BeforeShowing() override;

 private:
    void Button1Click();
};

extern TForm6* Form6;

}  // namespace kelvaro
