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
    static constexpr std::uint32_t PanelColor = 12636642;  // RGB 226, 209, 192
    static constexpr std::uint32_t ShownColor = 11190745;  // RGB 217, 193, 170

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
