// The watch list's dialog, reached from the Planner's bar and the tray: the
// points and meridians to be reminded of, for whom and how many minutes
// before. The point is chosen from the list or typed ("f3", a meridian's
// name), completed as typed; Enter adds the entry, OK keeps the list.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "WatchList.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace kelvaro {

class WatchDialog : public QDialog {
    Q_OBJECT

 public:
    WatchDialog(std::vector<WatchItem> items, QWidget* parent = nullptr);

    const std::vector<WatchItem>& Items() const { return items_; }
    // Adds the entry the fields describe; the Add button and Enter call it.
    // False, with the reason beside the field, when the typed point is none.
    bool AddEntered();
    void RemoveSelected();

    QComboBox* What() const { return what_; }
    QComboBox* Who() const { return who_; }
    QSpinBox* Minutes() const { return minutes_; }
    QListWidget* List() const { return list_; }
    QLabel* Problem() const { return problem_; }

 private:
    void CreatePointField();
    void CreatePersonAndTime();
    QDialogButtonBox* CreateDialogButtons();
    void LayOut(QPushButton* add, QPushButton* remove, QDialogButtonBox* buttons);
    void Fill();
    // The item data of the typed or chosen point: the point number, or
    // -1 - meridian; none when the text names neither.
    std::optional<int> Chosen() const;

    std::vector<WatchItem> items_;
    QComboBox* what_;
    QComboBox* who_;
    QSpinBox* minutes_;
    QListWidget* list_;
    QLabel* problem_;
};

}  // namespace kelvaro
