// An exclusive button group keeps exactly one person chosen.
#include "PersonSwitch.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

namespace kelvaro {

namespace {

// An ampersand in the text marks the letter that presses the button together with Alt.
QToolButton* MakePersonButton(QWidget* parent, const char* name, const QString& text,
                              const QString& description) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::StrongFocus);
    // The mark is taken out of a copy, so "&Woman" is announced as "Woman".
    button->setAccessibleName(QString(text).remove(u'&'));
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    return button;
}

}  // namespace

PersonSwitch::PersonSwitch(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PersonSwitch"));
    setAccessibleName(tr("Person"));
    woman_ = MakePersonButton(this, "WomanSwitch", tr("&Woman"),
                              tr("Show the points for a woman (Alt+W)"));
    man_ = MakePersonButton(this, "ManSwitch", tr("&Man"), tr("Show the points for a man (Alt+M)"));
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(woman_);
    group->addButton(man_);
    // Chosen before the connection below, so building the switch signals nothing.
    woman_->setChecked(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(woman_);
    layout->addWidget(man_);
    // A change toggles both buttons; listening to one gives a single signal, and its checked state
    // is already the isMan argument.
    connect(man_, &QToolButton::toggled, this, &PersonSwitch::PersonChanged);
}

bool PersonSwitch::IsMan() const { return man_->isChecked(); }

// Checks the wanted button and lets the group release the other, since an exclusive group does not
// let its checked button be unchecked directly. Choosing the same person again signals nothing.
void PersonSwitch::SetMan(bool isMan) { (isMan ? man_ : woman_)->setChecked(true); }

}  // namespace kelvaro
