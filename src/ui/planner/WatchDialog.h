// The watch list's dialog, reached from the Planner's bar: the points and
// meridians to be reminded of, for whom and how many minutes before.
#pragma once

#include <QDialog>
#include <vector>

#include "WatchList.h"

class QComboBox;
class QListWidget;
class QSpinBox;

namespace kelvaro {

class WatchDialog : public QDialog {
    Q_OBJECT

 public:
    WatchDialog(std::vector<WatchItem> items, QWidget* parent = nullptr);

    const std::vector<WatchItem>& Items() const { return items_; }
    // Adds the entry the fields describe; the Add button calls it.
    void AddEntered();
    void RemoveSelected();

    QComboBox* What() const { return what_; }
    QComboBox* Who() const { return who_; }
    QSpinBox* Minutes() const { return minutes_; }
    QListWidget* List() const { return list_; }

 private:
    void Fill();

    std::vector<WatchItem> items_;
    QComboBox* what_;
    QComboBox* who_;
    QSpinBox* minutes_;
    QListWidget* list_;
};

}  // namespace kelvaro
