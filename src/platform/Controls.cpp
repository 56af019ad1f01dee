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
    scaled_ = picture.isNull()
                  ? QImage()
                  : picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    if (scaled_.isNull()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    if (scaled_.format() != QImage::Format_RGB888) {
        painter.drawImage(QPoint(0, 0), scaled_);
        return;
    }
    // A picture kept in three bytes a pixel (a quarter less memory) is
    // painted in bands turned into the window's four bytes a pixel: handing
    // the painter the whole picture makes it read in its general conversion
    // code, which costs more memory than the smaller picture saves. The bands
    // are whole lines from multiples of their height, so at any scale of the
    // screen they meet where they would for a repaint of the whole picture.
    constexpr int BandLines = 32;
    const QRect area = event->rect() & scaled_.rect();
    for (int top = area.top() / BandLines * BandLines; top <= area.bottom(); top += BandLines) {
        const QRect band(0, top, scaled_.width(), std::min(BandLines, scaled_.height() - top));
        painter.drawImage(band.topLeft(), scaled_.copy(band).convertToFormat(QImage::Format_RGB32));
    }
}

void TImage::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

}  // namespace kelvaro
