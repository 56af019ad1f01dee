// "Why this point?": the steps from a row's first minute to its point, as
// the core explains them (the same lines as `kelvaro-calc explain`), in a
// window of their own that can be copied as text.
#pragma once

#include <QDialog>

#include "Explanation.h"
#include "PlannerTime.h"

class QAction;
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

// The "Why this point?" action of a view (Ctrl+I wherever the keyboard is
// within `owner`), to be put in its menus and connected to its explainer.
QAction* MakeWhyAction(const QString& objectName, QWidget* owner);

// Opens the steps behind the interval that starts at `start`, read as the
// view reads it, in a window of its own that closes itself; the one way
// every view (Day row, clock sector, Week cell) explains a point.
void ShowWhy(UtcMinute start, const PlanTime& time, QWidget* parent);

}  // namespace kelvaro
