// The steps come as facts from the core and are worded here, in the
// user's language; the window shows and copies them.
#include "WhyDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CoreTerms.h"

namespace kelvaro {

// Turns an explanation into one line of text per step and shows the lines in a read-only editor,
// whose content is also what the Copy button puts on the clipboard. ShowWhy is the way in from a
// start minute: it asks for the explanation first and builds a window only when there is one.
// MakeWhyAction supplies the action for menus and keyboard, which does nothing until its caller
// connects it.
WhyDialog::WhyDialog(const Explanation& explanation, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WhyDialog"));
    setWindowTitle(tr("Why this point?"));
    QStringList lines;
    for (const ExplanationStep& step : ExplanationSteps(explanation)) {
        lines << ExplanationStepText(step);
    }
    text_ = new QPlainTextEdit(lines.join(u'\n'), this);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setAccessibleName(tr("Steps from the clock to the point"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("CopyWhy"));
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(Text()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(720, 460);
}

QString WhyDialog::Text() const { return text_->toPlainText(); }

QAction* MakeWhyAction(const QString& objectName, QWidget* owner) {
    auto* why = new QAction(WhyDialog::tr("Why this point?"), owner);
    why->setObjectName(objectName);
    why->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    why->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Adding the action to the owner puts the shortcut in force there; being its parent does not.
    owner->addAction(why);
    return why;
}

void ShowWhy(UtcMinute start, const PlanTime& time, QWidget* parent) {
    const ExplanationResult result = ExplainInstant(start, time.Zone, time.Basis);
    if (!result.Value) return;
    auto* dialog = new WhyDialog(*result.Value, parent);
    // The dialog outlives this call, as show returns at once, so closing it has to free it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

}  // namespace kelvaro
