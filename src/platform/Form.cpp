// TForm. Activation is posted from the show event so that it runs as an
// ordinary handler inside whatever event loop shows the window (the modal
// loop for ShowModal), and an exception in it leaves the window open.
#include "Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

#include "Application.h"

namespace kelvaro {

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {}

TForm::~TForm() {
    if (modalLoop_ != nullptr) {
        modalLoop_->quit();
    }
}

void TForm::SetOuterSize(int width, int height) {
    resize(width - FrameWidth, height - FrameHeight);
}

void TForm::SetColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    setAutoFillBackground(true);
}

QColor TForm::Color() const { return palette().color(QPalette::Window); }

void TForm::CenterOnScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    // The real frame once the desktop has framed the window, else the
    // classic one.
    QSize outer = frameGeometry().size();
    if (outer == size()) {
        outer += QSize(FrameWidth, FrameHeight);
    }
    const QRect available = screen->availableGeometry();
    move(available.center() - QPoint(outer.width() / 2, outer.height() / 2) + QPoint(1, 1));
}

void TForm::CenterWhenShown() {
    if (isVisible()) {
        CenterOnScreen();
    } else {
        centerWhenShown_ = true;
    }
}

void TForm::ShowModal() {
    if (isVisible()) {
        return;
    }
    BeforeShowing();
    const QPointer<TForm> opener = Application() ? Application()->ActiveForm() : nullptr;
    const QPointer<TForm> self(this);
    QEventLoop loop;
    modalLoop_ = &loop;
    setWindowModality(Qt::ApplicationModal);
    // Every window shown modally centres itself when it is activated; placing
    // it there before it is mapped keeps it from flashing at its old place.
    CenterOnScreen();
    show();
    raise();
    activateWindow();
    if (isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    if (self.isNull()) {
        return;
    }
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
    if (!opener.isNull() && opener != this && opener->isVisible()) {
        opener->activateWindow();
        opener->Activate();
    }
}

void TForm::Close() { close(); }

void TForm::Activate() {
    if (Application() != nullptr) {
        Application()->SetActiveForm(this);
    }
    RunHandler([this] { FormActivate(); });
}

void TForm::AddDefaultButton(QPushButton* button) { defaultButtons_.emplace_back(button); }

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) {
        return;  // restored by the desktop: not a new showing
    }
    if (centerWhenShown_) {
        centerWhenShown_ = false;
        CenterOnScreen();
    }
    if (focusWidget() == nullptr) {
        focusNextPrevChild(true);
    }
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<TForm>(this)] {
            if (!self.isNull() && self->isVisible()) {
                self->Activate();
            }
        },
        Qt::QueuedConnection);
}

void TForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) {
        return;  // minimised: the showing goes on
    }
    if (modalLoop_ != nullptr) {
        modalLoop_->quit();
    }
}

void TForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        emit Closed();
    }
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (const QPointer<QPushButton>& button : defaultButtons_) {
            if (!button.isNull() && button->isEnabled() && button->isVisibleTo(this)) {
                event->accept();
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kelvaro
