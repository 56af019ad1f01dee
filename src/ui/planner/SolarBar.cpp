// The longitude stays editable while the check box is off, so it can be set
// before switching; a change to it only signals when the sun is in use. The
// text is read by the core's rule with the locale's decimal separator, the
// same rule kelvaro-calc --solar follows.
#include "SolarBar.h"

#include "SolarTime.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "CheckedNumberBox.h"
#include "LongitudeEntry.h"

namespace kelvaro {

namespace {

// Joins a check box and a number box into one TimeBasis and shows beside them why a typed
// longitude was refused. The number box parses and formats through the two lambdas made in the
// constructor. Basis reads both controls at each call, so no second copy of the choice can go
// stale. Changes by the user leave as BasisChanged, while SetBasis brings a choice in without it.
std::string SeparatorOf(const QLocale& locale) { return locale.decimalPoint().toStdString(); }

}  // namespace

SolarBar::SolarBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SolarBar"));
    switch_ = new QCheckBox(QStringLiteral("True &solar time"), this);
    switch_->setObjectName(QStringLiteral("SolarSwitch"));
    switch_->setToolTip(
        QStringLiteral("Periods by the sun at a longitude instead of by the clock; "
                       "the main window keeps the clock time"));

    const auto read = [this](const QString& text) -> NumberReading {
        const LongitudeEntry entry = ReadLongitude(text.toStdString(), SeparatorOf(locale()));
        return {entry.Degrees, QString::fromStdString(entry.Problem)};
    };
    const auto write = [this](double degrees) {
        return QString::fromStdString(LongitudeEntryText(degrees, SeparatorOf(locale())));
    };
    // From a typed 13.4 a step up lands on the quarter grid: (round(13.4 / 0.25) + 1) * 0.25 = (54
    // + 1) * 0.25 = 13.75.
    longitude_ = new CheckedNumberBox(read, write, 0.25, this);
    longitude_->setObjectName(QStringLiteral("SolarLongitude"));
    longitude_->setAccessibleName(QStringLiteral("Longitude"));
    longitude_->SetDescription(
        QStringLiteral("Degrees of longitude, east positive, west negative (or E and W)"));
    longitude_->SetWidestText(write(-179.75));
    // The box starts at 0.0 but without text; this writes the text, before the connections below
    // exist.
    longitude_->SetValue(0.0);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("SolarLongitudeMessage"));
    // The reason may quote the typed text, so it must not be read as markup.
    message_->setTextFormat(Qt::PlainText);
    message_->hide();

    auto* label = new QLabel(QStringLiteral("&Longitude:"), this);
    label->setBuddy(longitude_);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(switch_);
    layout->addWidget(label);
    layout->addWidget(longitude_);
    layout->addWidget(message_);

    connect(switch_, &QCheckBox::toggled, this, [this] { emit BasisChanged(Basis()); });
    connect(longitude_, &CheckedNumberBox::ValueChanged, this, [this] {
        if (switch_->isChecked()) {
            emit BasisChanged(Basis());
        }
    });
    connect(longitude_, &CheckedNumberBox::ProblemChanged, this, [this](const QString& problem) {
        // Value() is still the last good longitude here, since a refused text does not replace it.
        message_->setText(problem.isEmpty()
                              ? QString()
                              : problem + QStringLiteral("; the periods keep ") +
                                    QString::fromStdString(LongitudeText(longitude_->Value())) +
                                    u'.');
        message_->setVisible(!problem.isEmpty());
    });
}

TimeBasis SolarBar::Basis() const { return {switch_->isChecked(), longitude_->Value()}; }

void SolarBar::SetBasis(const TimeBasis& basis) {
    // Only the check box needs blocking: SetValue emits no ValueChanged. Its ProblemChanged still
    // gets through and hides an old refusal message.
    const QSignalBlocker quietSwitch(switch_);
    switch_->setChecked(basis.Solar);
    longitude_->SetValue(basis.Longitude);
}

}  // namespace kelvaro
