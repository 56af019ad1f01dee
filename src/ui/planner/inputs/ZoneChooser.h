// The Planner's place: an editable list of every zone the system's zone data
// names, links included, the system zone first; typing filters the list
// anywhere in a name ("berl" finds Europe/Berlin). Enter takes the zone a
// typed text names: a whole name in any case, a city ("lord howe" for
// Australia/Lord_Howe) or the one name the filter leaves; else a city of the
// world ("Graz", "Springfield, Illinois") takes its zone and is handed on as
// the place. A text that names nothing, or several zones, keeps the zone in
// use and says why through Problem(), never by quietly showing the old name
// again.
#pragma once

#include <QComboBox>
#include <QStringList>

#include "PlaceSearch.h"

namespace kelvaro {

class ZoneChooser : public QComboBox {
    Q_OBJECT

 public:
    // `systemZone` leads the list; the zone data's names follow.
    explicit ZoneChooser(const QString& systemZone, QWidget* parent = nullptr);

    // The zone in use.
    QString Zone() const { return zone_; }
    // Shows a listed zone without signalling; false, and nothing changed,
    // for a name the list does not hold.
    bool SetZone(const QString& name);

    // The zones a typed text names among `names`: the one name equal to it
    // whatever the case, else those whose city (the last part, spaces for
    // underscores) or whole name it is, else those holding it anywhere.
    static QStringList Matches(const QString& typed, const QStringList& names);

 signals:
    void ZoneChosen(const QString& name);
    // A city of the world was typed: its zone is in use now (ZoneChosen
    // came first when that changed the zone). `others` counts the other
    // places of its name.
    void PlaceFound(const FoundPlace& place, int others);
    // Why a typed text was not taken; empty once a zone is taken.
    void Problem(const QString& problem);

 protected:
    void focusOutEvent(QFocusEvent* event) override;

 private:
    // Takes the zone the typed or picked text names, else keeps the zone in
    // use and says why.
    void Choose(const QString& typed);
    // Opens a listed zone and takes it; false, said through Problem(), where
    // the zone data cannot read it.
    bool Take(const QString& name, const QString& before);
    QStringList Names() const;

    QString zone_;
};

}  // namespace kelvaro
