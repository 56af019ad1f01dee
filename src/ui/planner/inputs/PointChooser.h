// The point chooser of Find: an editable list of the sixty labels, each with
// its meridian ("F3 - Small Intestine"); typing filters the list, and the
// point is read from the label at the start of the text, so "f3" chooses F3
// before the list is even opened.
#pragma once

#include <QComboBox>
#include <optional>

namespace kelvaro {

class PointChooser : public QComboBox {
    Q_OBJECT

 public:
    explicit PointChooser(QWidget* parent = nullptr);

    // The point the text names, if any.
    std::optional<int> Point() const;
    void SetPoint(int point);

 signals:
    void PointChanged();

 protected:
    // Reached by the keyboard, the whole text is selected, so that a typed
    // label replaces the point shown rather than trailing after it.
    void focusInEvent(QFocusEvent* event) override;
    // Done typing (Return, or the focus moves on), a label typed in ("f3")
    // becomes its entry, so the box names the point as the list does.
    void focusOutEvent(QFocusEvent* event) override;

 private:
    void NameTypedPoint();
};

}  // namespace kelvaro
