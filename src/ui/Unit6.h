// TForm6, the About window: the description of the method in a read-only,
// selectable text box and OK. ABOUT shows the one made at start-up, and each
// showing starts as the first did.
#pragma once

#include <QFrame>
#include <QPlainTextEdit>

#include "Controls.h"
#include "Form.h"

namespace kelvaro {

class TForm6 : public TForm {
    Q_OBJECT

 public:
    static constexpr int OuterWidth = 555;
    static constexpr int OuterHeight = 367;

    explicit TForm6(QWidget* owner);

    QFrame* Panel1;
    TButton* Button1;  // OK
    // Made at the first showing: null until then.
    QPlainTextEdit* Memo1 = nullptr;

 protected:
    void FormActivate() override;
    void BeforeShowing() override;

 private:
    void CreateTextBox();
    void Button1Click();
};

extern TForm6* Form6;

}  // namespace kelvaro
