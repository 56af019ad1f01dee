// The names come from zone1970.tab through the interchange layer, so the
// list holds only zones the zone reader can open; a name matches whatever
// its case, as people type "europe/berlin".
#include "ZoneChooser.h"

#include <QAbstractItemView>

#include <QCompleter>
#include <QFocusEvent>
#include <QLineEdit>

#include "CoreText.h"
#include "SystemTimeZone.h"

namespace kelvaro {

ZoneChooser::ZoneChooser(const QString& systemZone, QWidget* parent)
    : QComboBox(parent), zone_(systemZone) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItem(systemZone);
    for (const ZonePlace& place : ZonePlaces()) {
        const QString name = TextOf(place.Name);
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
    if (!SetZone(typed.trimmed())) {
        SetZone(before);
        return;
    }
    if (zone_ != before) {
        emit ZoneChosen(zone_);
    }
}

void ZoneChooser::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) {
        Choose(currentText());
    }
}

}  // namespace kelvaro
