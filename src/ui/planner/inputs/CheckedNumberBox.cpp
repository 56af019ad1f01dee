// Derived from QAbstractSpinBox itself rather than QSpinBox or
// QDoubleSpinBox: those validate every keystroke against their range and
// locale, dropping a digit that would leave it ("200" became 20) and taking
// a foreign decimal separator for a group separator ("13,4" became 134).
// The base class accepts every keystroke and leaves the text alone.
#include "CheckedNumberBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>

namespace kelvaro {

namespace {

// The invalid state: the box's own base colour, leaning towards red, so it
// reads in light and dark themes alike.
QPalette RefusedPalette(QPalette palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor red(220, 40, 40);
    const QColor tinted =
        QColor::fromRgbF((base.redF() * 2 + red.redF()) / 3, (base.greenF() * 2 + red.greenF()) / 3,
                         (base.blueF() * 2 + red.blueF()) / 3);
    palette.setColor(QPalette::Base, tinted);
    return palette;
}

}  // namespace

CheckedNumberBox::CheckedNumberBox(Reader read, Writer write, double step, QWidget* parent)
    : QAbstractSpinBox(parent), read_(std::move(read)), write_(std::move(write)), step_(step) {
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    connect(this, &QAbstractSpinBox::editingFinished, this, &CheckedNumberBox::Commit);
    // Once refused, the mark goes as soon as the text is good again.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (IsRefused() && read_(text).Value) {
            ShowProblem({});
        }
    });
}

void CheckedNumberBox::SetValue(double value) {
    value_ = value;
    lineEdit()->setText(write_(value));
    ShowProblem({});
}

void CheckedNumberBox::SetDescription(const QString& description) {
    description_ = description;
    if (!IsRefused()) {
        setToolTip(description_);
    }
}

void CheckedNumberBox::SetWidestText(const QString& text) {
    widest_ = text;
    updateGeometry();
}

QSize CheckedNumberBox::sizeHint() const {
    QSize hint = QAbstractSpinBox::sizeHint();
    hint.rwidth() += fontMetrics().horizontalAdvance(widest_);
    return hint;
}

bool CheckedNumberBox::Accepts(double value) const {
    const NumberReading reading = read_(write_(value));
    return reading.Value && *reading.Value == value;
}

QAbstractSpinBox::StepEnabled CheckedNumberBox::stepEnabled() const {
    if (isReadOnly()) {
        return StepNone;
    }
    StepEnabled enabled = StepNone;
    if (Accepts(value_ + step_)) {
        enabled |= StepUpEnabled;
    }
    if (Accepts(value_ - step_)) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

void CheckedNumberBox::stepBy(int steps) {
    // Steps land on the grid of the step, as a spin box's do.
    const double target = (std::round(value_ / step_) + steps) * step_;
    if (!Accepts(target)) {
        return;
    }
    SetValue(target);
    lineEdit()->selectAll();
    stepping_ = true;
    emit ValueChanged(value_);
    stepping_ = false;
}

void CheckedNumberBox::keyPressEvent(QKeyEvent* event) {
    // Escape gives up the typed text for the value kept.
    if (event->key() == Qt::Key_Escape && (IsRefused() || lineEdit()->isModified())) {
        SetValue(value_);
        lineEdit()->selectAll();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void CheckedNumberBox::Commit() {
    const QString text = lineEdit()->text();
    if (text == write_(value_)) {
        ShowProblem({});
        return;
    }
    const NumberReading reading = read_(text);
    if (!reading.Value) {
        ShowProblem(reading.Problem);
        return;
    }
    const bool changed = *reading.Value != value_;
    SetValue(*reading.Value);
    if (changed) {
        emit ValueChanged(value_);
    }
}

void CheckedNumberBox::ShowProblem(const QString& problem) {
    if (problem == problem_) {
        return;
    }
    problem_ = problem;
    setProperty("refused", !problem.isEmpty());
    if (problem.isEmpty()) {
        setPalette(QPalette());
        setToolTip(description_);
        setAccessibleDescription(description_);
    } else {
        setPalette(RefusedPalette(palette()));
        // The typed text is quoted in the reason: never read it as markup.
        setToolTip(QStringLiteral("<p>%1</p>").arg(problem.toHtmlEscaped()));
        setAccessibleDescription(problem);
    }
    emit ProblemChanged(problem_);
}

}  // namespace kelvaro
