// A number box that never turns what was typed into another number. Its
// owner's rule reads a text to a value or to the reason it is refused; a
// refused text stays as typed, marked (a tinted box, the reason as its tool
// tip and accessible description, ProblemChanged for a message beside it),
// and the box keeps its last good value. The arrows, Up/Down and the wheel
// step from that value, only to values the rule accepts.
#pragma once

#include <QAbstractSpinBox>
#include <functional>
#include <optional>

namespace kelvaro {

struct NumberReading {
    std::optional<double> Value;
    QString Problem;  // why the text was refused; empty when read
};

class CheckedNumberBox : public QAbstractSpinBox {
    Q_OBJECT

 public:
    using Reader = std::function<NumberReading(const QString& text)>;
    using Writer = std::function<QString(double value)>;

    CheckedNumberBox(Reader read, Writer write, double step, QWidget* parent = nullptr);

    double Value() const { return value_; }
    // Shows `value` in the rule's own words, without signalling; a refused
    // text goes with it.
    void SetValue(double value);

    bool IsRefused() const { return !problem_.isEmpty(); }
    // True while ValueChanged reports a step (arrows, Up/Down, the wheel),
    // which come many a second when held; false for a finished entry.
    bool Stepping() const { return stepping_; }
    QString Problem() const { return problem_; }

    // The tool tip while the text is good.
    void SetDescription(const QString& description);
    // The longest text the box should have room for.
    void SetWidestText(const QString& text);

    void stepBy(int steps) override;
    QSize sizeHint() const override;

 signals:
    // A finished entry (Enter, leaving the box) or a step gave a new value.
    void ValueChanged(double value);
    // The shown text was refused for `problem`, or is good again (empty).
    void ProblemChanged(const QString& problem);

 protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;

 private:
    void Commit();
    void ShowProblem(const QString& problem);
    bool Accepts(double value) const;

    Reader read_;
    bool stepping_ = false;
    Writer write_;
    double step_;
    double value_ = 0.0;
    QString problem_;
    QString description_;
    QString widest_;
};

}  // namespace kelvaro
