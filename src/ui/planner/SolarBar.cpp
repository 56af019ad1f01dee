// The longitude stays editable while the check box is off, so it can be set
// before switching; a change to it only signals when the sun is in use.
#include "SolarBar.h"

#include "SolarTime.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace kelvaro {

SolarBar::SolarBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SolarBar"));
    switch_ = new QCheckBox(QStringLiteral("True &solar time"), this);
    switch_->setObjectName(QStringLiteral("SolarSwitch"));
    switch_->setToolTip(
        QStringLiteral("Periods by the sun at a longitude instead of by the clock; "
                       "the main window keeps the clock time"));

    longitude_ = new QDoubleSpinBox(this);
    longitude_->setObjectName(QStringLiteral("SolarLongitude"));
    longitude_->setRange(MinLongitude, MaxLongitude);
    longitude_->setDecimals(2);
    longitude_->setSingleStep(0.25);
    longitude_->setKeyboardTracking(false);  // one rebuild per finished entry, not per digit
    longitude_->setSuffix(QStringLiteral("°"));
    longitude_->setAccessibleName(QStringLiteral("Longitude"));
    longitude_->setToolTip(QStringLiteral("Degrees of longitude, east positive, west negative"));

    auto* label = new QLabel(QStringLiteral("&Longitude:"), this);
    label->setBuddy(longitude_);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(switch_);
    layout->addWidget(label);
    layout->addWidget(longitude_);

    connect(switch_, &QCheckBox::toggled, this, [this] { emit BasisChanged(Basis()); });
    connect(longitude_, &QDoubleSpinBox::valueChanged, this, [this] {
        if (switch_->isChecked()) {
            emit BasisChanged(Basis());
        }
    });
}

TimeBasis SolarBar::Basis() const { return {switch_->isChecked(), longitude_->value()}; }

void SolarBar::SetBasis(const TimeBasis& basis) {
    const QSignalBlocker quietSwitch(switch_);
    const QSignalBlocker quietLongitude(longitude_);
    switch_->setChecked(basis.Solar);
    longitude_->setValue(basis.Longitude);
}

}  // namespace kelvaro
