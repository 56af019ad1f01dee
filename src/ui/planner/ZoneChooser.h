// The Planner's place: an editable list of the zones of the system's zone
// table, the system zone first; typing filters the list anywhere in a name
// ("berl" finds Europe/Berlin). Only a listed zone is ever chosen: a typed
// name the list does not hold goes back to the zone in use when the typing
// ends.
#pragma once

#include <QComboBox>

namespace kelvaro {

class ZoneChooser : public QComboBox {
    Q_OBJECT

 public:
    // `systemZone` leads the list; the zone table's names follow.
    explicit ZoneChooser(const QString& systemZone, QWidget* parent = nullptr);

    // The zone in use.
    QString Zone() const { return zone_; }
    // Shows a listed zone without signalling; false, and nothing changed,
    // for a name the list does not hold.
    bool SetZone(const QString& name);

 signals:
    void ZoneChosen(const QString& name);

 protected:
    void focusOutEvent(QFocusEvent* event) override;

 private:
    // Takes the typed or picked name when the list holds it, else shows the
    // zone in use again.
    void Choose(const QString& typed);

    QString zone_;
};

}  // namespace kelvaro
