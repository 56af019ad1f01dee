// The Planner's choice of place and of clock or sun: the zone whose clock
// the periods are read in, a "True solar time" check box and the longitude
// (east positive, -180 to 180), typed as the user writes numbers, stepped by
// a quarter degree or taken from the place: a city of the world typed in the
// zone box, else the zone's principal city. A longitude the
// box cannot read is refused with a message beside it, never changed into
// another. The window hands the remembered choice in and passes every
// change on to the views; steps held down reach them once they pause.
#pragma once

#include <QWidget>
#include <optional>

#include "PlaceSearch.h"
#include "PlannerTime.h"

class QCheckBox;
class QLabel;
class QTimer;
class QToolButton;

namespace kelvaro {

class CheckedNumberBox;
class ZoneChooser;

class PlaceBar : public QWidget {
    Q_OBJECT

 public:
    // How long steps of the longitude wait for the next before the views
    // follow them.
    static constexpr int SettleMilliseconds = 300;

    // `systemZone` is the zone shown first and chosen by default.
    explicit PlaceBar(const QString& systemZone, QWidget* parent = nullptr);

    TimeBasis Basis() const;
    // Sets both controls without signalling.
    void SetBasis(const TimeBasis& basis);

    QCheckBox* Switch() const { return switch_; }
    CheckedNumberBox* Longitude() const { return longitude_; }
    ZoneChooser* Zone() const { return zone_; }
    // Fills the longitude from the city typed, else the zone's principal city.
    QToolButton* PlaceLongitude() const { return placeLongitude_; }
    // Steps of the longitude not yet passed on.
    QTimer* SettleTimer() const { return settle_; }
    // Why the typed longitude was refused; hidden while it is good.
    QLabel* Message() const { return message_; }
    // Why a typed zone was not taken; hidden while none is refused.
    QLabel* ZoneMessage() const { return zoneMessage_; }

 signals:
    void BasisChanged(const TimeBasis& basis);
    void ZoneChanged(const QString& name);

 private:
    QCheckBox* switch_;
    CheckedNumberBox* longitude_;
    QLabel* message_;
    QLabel* zoneMessage_;
    QWidget* messages_ = nullptr;  // the strip that holds both messages
    ZoneChooser* zone_;
    QToolButton* placeLongitude_;
    QTimer* settle_;
    // The city typed in the zone box, while its zone is in use.
    std::optional<FoundPlace> city_;

    // The constructor's steps, in the order the bar is built.
    void CreateZoneChooser(const QString& systemZone);
    QWidget* CreateMessageStrip();
    void CreateSolarControls();
    void CreateLongitudeMessage(QWidget* messages);
    void LayOut(QLabel* zoneLabel, QLabel* longitudeLabel, QWidget* messages);
    void ConnectControls();

    // Sets a message, shown while it has text, with the strip around it.
    void ShowMessage(QLabel* label, const QString& text);
    void UsePlaceLongitude();
    void EnablePlaceLongitude();
    void TakeCity(const FoundPlace& city, int others);
    // The place's longitude and how the button names it, if it has one.
    std::optional<std::pair<double, QString>> PlaceLongitudeOf() const;
};

}  // namespace kelvaro
