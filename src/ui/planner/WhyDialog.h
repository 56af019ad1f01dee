// "Why this point?": the steps from a row's first minute to its point, as
// the core explains them (the same lines as `kelvaro-calc explain`), in a
// window of their own that can be copied as text.
#pragma once

#include <QDialog>

#include "Explanation.h"

class QPlainTextEdit;

namespace kelvaro {

class WhyDialog : public QDialog {
    Q_OBJECT

 public:
    WhyDialog(const Explanation& explanation, QWidget* parent);

    QString Text() const;

 private:
    QPlainTextEdit* text_;
};

}  // namespace kelvaro
