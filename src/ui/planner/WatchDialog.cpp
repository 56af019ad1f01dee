// The choice of points lists the sixty labels in table order, then the
// twelve meridians; its item data is the point number, or -1 - meridian.
#include "WatchDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "CoreTerms.h"
#include "CoreText.h"
#include "PlannerDates.h"
#include "PointLabels.h"

namespace kelvaro {

namespace {

// Edits the dialog's own list of reminders: the entry fields are turned into a WatchItem, which is
// added to items_ or, by row, erased from it, and Fill then rebuilds the visible list. Row n of
// the list widget stands for items_[n], so a change to the vector must be followed by Fill. OK and
// Cancel only set the dialog's result and leave items_ as edited, so a caller that honours Cancel
// must check the result before taking Items().
constexpr int Points = 60;
constexpr int Meridians = 12;

}  // namespace

WatchDialog::WatchDialog(std::vector<WatchItem> items, QWidget* parent)
    : QDialog(parent), items_(std::move(items)) {
    setObjectName(QStringLiteral("WatchDialog"));
    setWindowTitle(tr("Reminders"));
    what_ = new QComboBox(this);
    what_->setObjectName(QStringLiteral("WatchWhat"));
    for (int point = 0; point < Points; ++point) {
        what_->addItem(TextOf(LabelOf(point)), point);
    }
    for (int meridian = 0; meridian < Meridians; ++meridian) {
        // Meridians 0 to 11 become -1 to -12; a plain minus sign would leave meridian 0 with the
        // same data as point 0.
        what_->addItem(tr("Meridian: %1").arg(MeridianText(meridian)), -1 - meridian);
    }
    who_ = new QComboBox(this);
    who_->setObjectName(QStringLiteral("WatchWho"));
    // AddEntered decodes these by index, so their order must stay as it is.
    who_->addItems({tr("Woman"), tr("Man"), tr("Both")});
    minutes_ = new QSpinBox(this);
    minutes_->setObjectName(QStringLiteral("WatchMinutes"));
    minutes_->setRange(0, LongestReminderMinutes);
    // Set after the range, because a spin box clamps a value to the range it has at that moment.
    minutes_->setValue(DefaultReminderMinutes);
    minutes_->setSuffix(tr(" min before"));
    auto* add = new QPushButton(tr("&Add"), this);
    connect(add, &QPushButton::clicked, this, &WatchDialog::AddEntered);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("WatchList"));
    list_->setAccessibleName(tr("Reminders"));
    auto* remove = new QPushButton(tr("&Remove"), this);
    connect(remove, &QPushButton::clicked, this, &WatchDialog::RemoveSelected);

    auto* entry = new QFormLayout;
    entry->addRow(tr("&Point:"), what_);
    entry->addRow(tr("&For:"), who_);
    entry->addRow(tr("&Time:"), minutes_);
    auto* entryButtons = new QHBoxLayout;
    entryButtons->addStretch(1);
    entryButtons->addWidget(add);
    entryButtons->addWidget(remove);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("A desktop notification before each point opens, while Kelvaro runs."), this));
    layout->addLayout(entry);
    layout->addLayout(entryButtons);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    Fill();
}

void WatchDialog::AddEntered() {
    WatchItem item;
    const int what = what_->currentData().toInt();
    if (what < 0) {
        item.Meridian = -1 - what;
    } else {
        item.Point = what;
    }
    // Index 0 gives the woman only, 1 the man only, and 2 passes both tests and gives both.
    item.Woman = who_->currentIndex() != 1;
    item.Man = who_->currentIndex() != 0;
    item.MinutesAhead = minutes_->value();
    // An entry equal to one already listed is dropped without a message.
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) {
        items_.push_back(item);
        Fill();
    }
}

void WatchDialog::RemoveSelected() {
    const int row = list_->currentRow();
    // The current row is -1 when the list has none, as when it is empty.
    if (row >= 0 && row < static_cast<int>(items_.size())) {
        items_.erase(items_.begin() + row);
        Fill();
    }
}

// Clearing also loses the current row, so after a removal another one does nothing until the list
// has a current row again.
void WatchDialog::Fill() {
    list_->clear();
    for (const WatchItem& item : items_) {
        list_->addItem(WatchItemDescription(item));
    }
}

}  // namespace kelvaro
