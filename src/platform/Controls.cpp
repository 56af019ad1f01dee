// Button, entry box and picture controls.
#include "Controls.h"

#include <algorithm>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kelvaro {

bool IsPlainEnter(const QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad flag and nothing else.
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    return enter && others == Qt::NoModifier;
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Whatever is typed into a box the focus was moved to replaces its old
    // value. A click places the cursor where it was clicked, and a closed
    // context menu hands back a box the user never left.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) {
        selectAll();
    }
}

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    if (IsPlainEnter(event)) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TImage::TImage(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

// Only the stretched picture is kept: the decoded photograph would double the
// memory of every window for a control whose size never changes after it is
// laid out.
void TImage::SetPicture(const QImage& picture) {
    lines_ = nullptr;
    scaled_ = picture.isNull()
                  ? QImage()
                  : picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

void TImage::SetPictureLines(LineReader read) {
    scaled_ = QImage();
    lines_ = std::move(read);
    update();
}

void TImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!scaled_.isNull() && scaled_.size() != size()) {
        SetPicture(QImage(scaled_));
    }
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!scaled_.isNull()) {
        painter.drawImage(QPoint(0, 0), scaled_);
        return;
    }
    if (!lines_) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    // Each band is read, painted and let go, so painting holds one band,
    // never the picture. The bands are whole lines from multiples of their
    // height, so at any scale of the screen they meet where they would for a
    // repaint of the whole picture.
    constexpr int BandLines = 32;
    const QRect area = event->rect() & rect();
    for (int top = area.top() / BandLines * BandLines; top <= area.bottom(); top += BandLines) {
        const QImage band = lines_(top, std::min(BandLines, height() - top));
        if (band.isNull()) {
            painter.fillRect(QRect(0, top, width(), BandLines), palette().color(QPalette::Window));
        } else {
            painter.drawImage(QPoint(0, top), band);
        }
    }
}

void TImage::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

}  // namespace kelvaro
