// The lines come whole from the core; the window only shows and copies them.
#include "WhyDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CoreText.h"

namespace kelvaro {

// Joins the explanation's lines into one read-only text, one line per step, which Text hands back
// whole to the Copy button and to callers.
WhyDialog::WhyDialog(const Explanation& explanation, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WhyDialog"));
    setWindowTitle(tr("Why this point?"));
    QStringList lines;
    for (const std::string& line : ExplanationLines(explanation)) {
        lines << TextOf(line);
    }
    text_ = new QPlainTextEdit(lines.join(u'\n'), this);
    text_->setReadOnly(true);
    // Wrapping is for the screen only: toPlainText adds no line breaks for it, so a copy keeps the
    // lines as they were joined.
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setAccessibleName(tr("Steps from the clock to the point"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role keeps the dialog open after a click.
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("CopyWhy"));
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(Text()); });
    // Close has the reject role, so this is the signal it sends.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(720, 460);
}

QString WhyDialog::Text() const { return text_->toPlainText(); }

}  // namespace kelvaro
