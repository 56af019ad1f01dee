// Button and picture controls.
#include "Controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kelvaro {

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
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

void TImage::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (scaled_.isNull()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    painter.drawImage(QPoint(0, 0), scaled_);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

}  // namespace kelvaro
