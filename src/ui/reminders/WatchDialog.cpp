// The choice of points lists the sixty labels in table order, each with its
// meridian and the side of the fingers it is on (the hand follows the day:
// a point comes on either hand), then the twelve meridians; its item data is
// the point number, or -1 - meridian. The Add button is the dialog's
// default, so Enter in the fields adds rather than closing the dialog.
#include "WatchDialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "ActivePoint.h"
#include "CoreTerms.h"
#include "CoreText.h"
#include "CycleCodes.h"
#include "PlannerDates.h"
#include "PointLabels.h"

namespace kelvaro {

namespace {

constexpr int Points = 60;
constexpr int Meridians = 12;

// The side of the fingers a point is on, from an hour that opens it.
QString FaceOfPoint(int point) {
    for (std::int32_t hour = 0; hour < CycleLength; ++hour) {
        if (PointOfHourEntry(hour) == point) {
            return FaceWordsText(ActivePointOf(0, hour, false));
        }
    }
    return {};
}

// "F3 (Small Intestine, back of the fingers, either hand)".
QString PointEntryText(int point) {
    const QString face = FaceOfPoint(point);
    const QString meridian = MeridianText(MeridianOfPoint(point));
    return face.isEmpty() ? WatchDialog::tr("%1 (%2)").arg(TextOf(LabelOf(point)), meridian)
                          : WatchDialog::tr("%1 (%2, %3, either hand)")
                                .arg(TextOf(LabelOf(point)), meridian, face);
}

}  // namespace

WatchDialog::WatchDialog(std::vector<WatchItem> items, QWidget* parent)
    : QDialog(parent), items_(std::move(items)) {
    setObjectName(QStringLiteral("WatchDialog"));
    setWindowTitle(tr("Reminders"));
    // Made in the order Tab goes through them.
    CreatePointField();
    CreatePersonAndTime();
    auto* add = new QPushButton(tr("&Add"), this);
    add->setObjectName(QStringLiteral("WatchAdd"));
    add->setDefault(true);
    connect(add, &QPushButton::clicked, this, &WatchDialog::AddEntered);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("WatchList"));
    list_->setAccessibleName(tr("Reminders"));
    auto* remove = new QPushButton(tr("&Remove"), this);
    connect(remove, &QPushButton::clicked, this, &WatchDialog::RemoveSelected);
    LayOut(add, remove, CreateDialogButtons());
    Fill();
}

// Every point and meridian, typed in part anywhere in the entry: "f3",
// "intestine", "palm".
void WatchDialog::CreatePointField() {
    what_ = new QComboBox(this);
    what_->setObjectName(QStringLiteral("WatchWhat"));
    what_->setEditable(true);
    what_->setInsertPolicy(QComboBox::NoInsert);
    for (int point = 0; point < Points; ++point) {
        what_->addItem(PointEntryText(point), point);
    }
    for (int meridian = 0; meridian < Meridians; ++meridian) {
        what_->addItem(tr("Meridian: %1").arg(MeridianText(meridian)), -1 - meridian);
    }
    what_->completer()->setCompletionMode(QCompleter::PopupCompletion);
    what_->completer()->setFilterMode(Qt::MatchContains);
    what_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    what_->lineEdit()->setPlaceholderText(tr("A point such as F3, or a meridian"));
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("WatchProblem"));
    problem_->setTextFormat(Qt::PlainText);
    problem_->hide();
    connect(what_->lineEdit(), &QLineEdit::textEdited, problem_, &QLabel::hide);
}

void WatchDialog::CreatePersonAndTime() {
    who_ = new QComboBox(this);
    who_->setObjectName(QStringLiteral("WatchWho"));
    who_->addItems({tr("Woman"), tr("Man"), tr("Both")});
    minutes_ = new QSpinBox(this);
    minutes_->setObjectName(QStringLiteral("WatchMinutes"));
    minutes_->setRange(0, LongestReminderMinutes);
    minutes_->setValue(DefaultReminderMinutes);
    minutes_->setSuffix(tr(" min before"));
}

// Enter adds; OK is clicked, or reached with Tab.
QDialogButtonBox* WatchDialog::CreateDialogButtons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton* button : buttons->buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

void WatchDialog::LayOut(QPushButton* add, QPushButton* remove, QDialogButtonBox* buttons) {
    auto* entry = new QFormLayout;
    entry->addRow(tr("&Point:"), what_);
    entry->addRow(QString(), problem_);
    entry->addRow(tr("&For:"), who_);
    entry->addRow(tr("&Time:"), minutes_);
    auto* entryButtons = new QHBoxLayout;
    entryButtons->addStretch(1);
    entryButtons->addWidget(add);
    entryButtons->addWidget(remove);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("A desktop notification before each point opens, while Kelvaro runs."), this));
    layout->addLayout(entry);
    layout->addLayout(entryButtons);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

std::optional<int> WatchDialog::Chosen() const {
    const QString typed = what_->currentText().trimmed();
    // A whole entry of the list, as chosen or completed.
    const int index = what_->findText(typed, Qt::MatchFixedString);
    if (index >= 0) {
        return what_->itemData(index).toInt();
    }
    // A label as typed ("f3"), or the start of an entry ("f3 (sm").
    const QString label = typed.section(u' ', 0, 0).section(u'(', 0, 0);
    if (const std::optional<std::int32_t> point = PointOfLabel(label.toStdString())) {
        return *point;
    }
    // A meridian by its name alone, in the user's language or in English.
    for (int meridian = 0; meridian < Meridians; ++meridian) {
        if (typed.compare(MeridianText(meridian), Qt::CaseInsensitive) == 0 ||
            typed.compare(TextOf(MeridianName(meridian)), Qt::CaseInsensitive) == 0) {
            return -1 - meridian;
        }
    }
    return std::nullopt;
}

bool WatchDialog::AddEntered() {
    const std::optional<int> chosen = Chosen();
    if (!chosen) {
        problem_->setText(tr("No point or meridian is called \"%1\".").arg(what_->currentText()));
        problem_->show();
        what_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    problem_->hide();
    WatchItem item;
    const int what = *chosen;
    if (what < 0) {
        item.Meridian = -1 - what;
    } else {
        item.Point = what;
    }
    item.Woman = who_->currentIndex() != 1;
    item.Man = who_->currentIndex() != 0;
    item.MinutesAhead = minutes_->value();
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) {
        items_.push_back(item);
        Fill();
    }
    return true;
}

void WatchDialog::RemoveSelected() {
    const int row = list_->currentRow();
    if (row >= 0 && row < static_cast<int>(items_.size())) {
        items_.erase(items_.begin() + row);
        Fill();
    }
}

void WatchDialog::Fill() {
    list_->clear();
    for (const WatchItem& item : items_) {
        list_->addItem(WatchItemDescription(item));
    }
}

}  // namespace kelvaro
