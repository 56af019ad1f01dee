// Labels and meridians come from the core's tables; the filter is Qt's own
// completer, matching anywhere in an entry, so a meridian's name finds its
// five points too.
#include "PointChooser.h"

#include <QCompleter>
#include <QFocusEvent>
#include <QLineEdit>

#include "CoreTerms.h"
#include "CoreText.h"
#include "PlannerDates.h"
#include "PointLabels.h"

namespace kelvaro {

namespace {

constexpr int PointCount = 60;

}  // namespace

PointChooser::PointChooser(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    for (int point = 0; point < PointCount; ++point) {
        // The point's number rides along as the item's data, so SetPoint can find the entry
        // whatever its text. The label must stay first and be followed by a space, since Point()
        // cuts the text there.
        addItem(
            TextOf(LabelOf(point)) + QStringLiteral(" - ") + MeridianText(MeridianOfPoint(point)),
            point);
    }
    completer()->setFilterMode(Qt::MatchContains);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    lineEdit()->setPlaceholderText(tr("Point, such as F3"));
    connect(this, &QComboBox::editTextChanged, this, &PointChooser::PointChanged);
    connect(lineEdit(), &QLineEdit::returnPressed, this, &PointChooser::NameTypedPoint);
}

// Reads the text, not the current index: "f3 - anything" is cut at the first space to "f3" and
// looked up as a label. Blank text or an unknown label gives no point.
std::optional<int> PointChooser::Point() const {
    const QString label = currentText().trimmed().section(u' ', 0, 0);
    if (label.isEmpty()) {
        return std::nullopt;
    }
    const auto point = PointOfLabel(label.toStdString());
    if (!point) {
        return std::nullopt;
    }
    return *point;
}

// A number outside the list changes nothing.
void PointChooser::SetPoint(int point) {
    const int index = findData(point);
    if (index >= 0) {
        setCurrentIndex(index);
        setEditText(itemText(index));
    }
}

void PointChooser::NameTypedPoint() {
    const auto point = Point();
    // Text that names no point stays as typed, and an entry already shown in full is not set
    // again.
    if (point && currentText() != itemText(findData(*point))) {
        SetPoint(*point);
    }
}

void PointChooser::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Focus that moves to a popup does not end the typing, so the text is left as it is.
    if (event->reason() != Qt::PopupFocusReason) {
        NameTypedPoint();
    }
}

void PointChooser::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    // A click keeps the cursor where it was put, and focus coming back from a popup must not
    // select half-typed text, which the next key would replace.
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason &&
        lineEdit() != nullptr) {
        lineEdit()->selectAll();
    }
}

}  // namespace kelvaro
