// The Planner's choice of clock or sun: a "True solar time" check box and
// the longitude (east positive, -180 to 180, two decimals). The window
// hands the remembered choice in and passes every change on to the views.
#pragma once

#include <QWidget>

#include "PlannerTime.h"

class QCheckBox;
class QDoubleSpinBox;

namespace kelvaro {

class SolarBar : public QWidget {
    Q_OBJECT

 public:
    explicit SolarBar(QWidget* parent = nullptr);

    TimeBasis Basis() const;
    // Sets both controls without signalling.
    void SetBasis(const TimeBasis& basis);

    QCheckBox* Switch() const { return switch_; }
    QDoubleSpinBox* Longitude() const { return longitude_; }

 signals:
    void BasisChanged(const TimeBasis& basis);

 private:
    QCheckBox* switch_;
    QDoubleSpinBox* longitude_;
};

}  // namespace kelvaro
