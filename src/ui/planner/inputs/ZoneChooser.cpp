// The names come from the interchange's list of the zone data, so the list
// holds every name kelvaro-calc --zone accepts; a chosen name is opened by
// ZoneNamed before it is taken, so a name the reader cannot open is refused
// here in words instead of failing later in the window.
#include "ZoneChooser.h"

#include <QAbstractItemView>

#include <QCompleter>
#include <QFocusEvent>
#include <QLineEdit>

#include "CoreText.h"
#include "SystemTimeZone.h"

namespace kelvaro {

namespace {

// A name as people say it: "Lord Howe" for Lord_Howe, in lower case.
QString Spoken(const QString& text) { return text.trimmed().replace(u'_', u' ').toLower(); }

QString City(const QString& name) { return name.mid(name.lastIndexOf(u'/') + 1); }

}  // namespace

ZoneChooser::ZoneChooser(const QString& systemZone, QWidget* parent)
    : QComboBox(parent), zone_(systemZone) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItem(systemZone);
    for (const std::string& zone : ZoneNames()) {
        const QString name = TextOf(zone);
        if (name != systemZone) {
            addItem(name);
        }
    }
    if (findText(QStringLiteral("UTC"), Qt::MatchFixedString) < 0) {
        addItem(QStringLiteral("UTC"));
    }
    setCurrentIndex(0);
    setMaxVisibleItems(16);
    // As wide as a usual zone name, not the longest of the list, so the bar
    // does not widen the whole window; the list itself shows names whole.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    view()->setTextElideMode(Qt::ElideNone);
    completer()->setFilterMode(Qt::MatchContains);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    connect(this, &QComboBox::activated, this, [this](int index) { Choose(itemText(index)); });
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] { Choose(currentText()); });
    // A refusal stands until the name is typed anew: Enter and the popup
    // both ask again with the zone in use, which must not hide it.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit Problem({}); });
}

QStringList ZoneChooser::Names() const {
    QStringList names;
    names.reserve(count());
    for (int i = 0; i < count(); ++i) names << itemText(i);
    return names;
}

QStringList ZoneChooser::Matches(const QString& typed, const QStringList& names) {
    const QString wanted = typed.trimmed();
    if (wanted.isEmpty()) return {};
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return {name};
    }
    const QString spoken = Spoken(wanted);
    QStringList cities;
    for (const QString& name : names) {
        if (Spoken(City(name)) == spoken || Spoken(name) == spoken) cities << name;
    }
    if (!cities.isEmpty()) return cities;
    QStringList containing;
    for (const QString& name : names) {
        if (Spoken(name).contains(spoken)) containing << name;
    }
    return containing;
}

bool ZoneChooser::SetZone(const QString& name) {
    const int index = findText(name, Qt::MatchFixedString);
    if (index < 0) {
        return false;
    }
    zone_ = itemText(index);
    setCurrentIndex(index);
    setEditText(zone_);
    return true;
}

void ZoneChooser::Choose(const QString& typed) {
    const QString before = zone_;
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        SetZone(before);  // nothing typed: nothing refused
        return;
    }
    QStringList matches = Matches(text, Names());
    if (matches.isEmpty()) {
        const std::vector<FoundPlace> places = FindPlaces(text);
        if (!places.empty() && Names().contains(places.front().Zone)) {
            if (Take(places.front().Zone, before)) {
                emit PlaceFound(places.front(), static_cast<int>(places.size()) - 1);
            }
            return;
        }
    }
    // A city that kept its name through a move of its zone is listed twice
    // (America/Indianapolis, America/Indiana/Indianapolis): the zone table's
    // own name settles it.
    if (matches.size() > 1) {
        QStringList principal;
        for (const ZonePlace& place : ZonePlaces()) {
            if (matches.contains(TextOf(place.Name))) principal << TextOf(place.Name);
        }
        if (principal.size() == 1) matches = principal;
    }
    if (matches.size() != 1) {
        emit Problem(
            matches.isEmpty()
                ? tr("No zone or city is called “%1”; the periods keep %2.").arg(text, before)
                : tr("“%1” fits %2 zones (%3…); type more of the name.")
                      .arg(text)
                      .arg(matches.size())
                      .arg(matches.mid(0, 3).join(QStringLiteral(", "))));
        SetZone(before);
        return;
    }
    Take(matches.front(), before);
}

bool ZoneChooser::Take(const QString& name, const QString& before) {
    // The system's own zone, first in the list, was read when the window
    // opened and may be a POSIX rule, which is no zone name.
    const ZoneChoice opened =
        name == itemText(0) ? ZoneChoice{UtcZone(), {}} : ZoneNamed(name.toStdString());
    if (!opened.Zone) {
        // A name of the list whose file cannot be read: said in the user's
        // language, where the zone reader's reason is English.
        emit Problem(
            tr("The system's zone data cannot read %1; the periods keep %2.").arg(name, before));
        SetZone(before);
        return false;
    }
    SetZone(name);
    if (zone_ != before) {
        emit Problem({});
        emit ZoneChosen(zone_);
    }
    return true;
}

void ZoneChooser::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) {
        Choose(currentText());
    }
}

}  // namespace kelvaro
