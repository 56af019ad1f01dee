// The Planner's place: an editable list of every zone the system's zone data
// names, links included, the system zone first; typing filters the list
// anywhere in a name ("berl" finds Europe/Berlin). Enter takes the zone a
// typed text names: a whole name in any case, a city ("lord howe" for
// Australia/Lord_Howe) or the one name the filter leaves. A text that names
// no zone, or several, keeps the zone in use and says why through Problem(),
// never by quietly showing the old name again.
#pragma once

#include <QComboBox>
#include <QStringList>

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
    // Why a typed text was not taken; empty once a zone is taken.
    void Problem(const QString& problem);

 protected:
    void focusOutEvent(QFocusEvent* event) override;

 private:
    // Takes the zone the typed or picked text names, else keeps the zone in
    // use and says why.
    void Choose(const QString& typed);
    QStringList Names() const;

    QString zone_;
};

}  // namespace kelvaro
