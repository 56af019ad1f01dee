// The Planner's choice of clock or sun: a "True solar time" check box and
// the longitude (east positive, -180 to 180), typed as the user writes
// numbers or stepped by a quarter degree. A longitude the box cannot read
// is refused with a message beside it, never changed into another. The
// window hands the remembered choice in and passes every change on to the
// views.
#pragma once

#include <QWidget>

#include "PlannerTime.h"

class QCheckBox;
class QLabel;

namespace kelvaro {

class CheckedNumberBox;

class SolarBar : public QWidget {
    Q_OBJECT

 public:
    explicit SolarBar(QWidget* parent = nullptr);

    TimeBasis Basis() const;
    // Sets both controls without signalling.
    void SetBasis(const TimeBasis& basis);

    QCheckBox* Switch() const { return switch_; }
    CheckedNumberBox* Longitude() const { return longitude_; }
    // Why the typed longitude was refused; hidden while it is good.
    QLabel* Message() const { return message_; }

 signals:
    void BasisChanged(const TimeBasis& basis);

 private:
    QCheckBox* switch_;
    CheckedNumberBox* longitude_;
    QLabel* message_;
};

}  // namespace kelvaro
