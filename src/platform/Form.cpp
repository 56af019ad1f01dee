// TForm. Activation is posted from the show event so that it runs as an
// ordinary handler inside whatever event loop shows the window (the modal
// loop for ShowModal), and an exception in it leaves the window open.
#include "Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

#include "Application.h"
#include "ClassicPalette.h"
#include "Controls.h"

namespace kelvaro {

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) { setPalette(ClassicPalette()); }

void TForm::BelongTo(QWidget* mainWindow) {
    // A dialog's frame without a minimise button: a modal window minimised
    // by itself would leave the main window looking normal but deaf.
    setParent(mainWindow, ModalFrameFlags() | Qt::WindowMaximizeButtonHint);
}

TForm::~TForm() {
    // Closing the window moves the focus while it is being taken down.
    disconnect(focusWatch_);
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
    // classic one until it has.
    QSize outer = frameGeometry().size();
    centerWhenFramed_ = outer == size();
    if (centerWhenFramed_) {
        outer += QSize(FrameWidth, FrameHeight);
    }
    const QRect available = screen->availableGeometry();
    move(available.center() - QPoint(outer.width() / 2, outer.height() / 2) + QPoint(1, 1));
}

// Placed now: the position of a hidden window is that of its frame, which
// the desktop puts there when it maps the window; the real frame then
// corrects it (see event).
void TForm::CenterWhenShown() { CenterOnScreen(); }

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
    // The desktop frames a window after it is mapped, and may tell no move
    // when it does: by the activation the frame is known.
    if (centerWhenFramed_ && frameGeometry().size() != size()) {
        CenterOnScreen();
    }
    if (Application() != nullptr) {
        Application()->SetActiveForm(this);
    }
    RunHandler([this] { FormActivate(); });
}

void TForm::AddDefaultButton(QPushButton* button) {
    if (defaultButtons_.empty()) {
        focusWatch_ =
            connect(qApp, &QApplication::focusChanged, this, [this] { MarkDefaultButton(); });
    }
    defaultButtons_.emplace_back(button);
    button->installEventFilter(this);
    MarkDefaultButton();
}

QPushButton* TForm::EnterButton() const {
    // The focus chain runs on into the windows that belong to this one.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused != nullptr && focused->window() == this && focused->isEnabled()) {
        return focused;
    }
    for (const QPointer<QPushButton>& button : defaultButtons_) {
        if (!button.isNull() && button->isEnabled() && button->isVisibleTo(this)) {
            return button.data();
        }
    }
    return nullptr;
}

void TForm::MarkDefaultButton() {
    // The style draws the button that Enter would press with its default
    // frame, and no other. Only the button marked last can hold that frame,
    // so only it is cleared: walking the window's children instead would
    // reach into a window that belongs to this one while it is being taken
    // down, as the focus leaves its dying button.
    QPushButton* const pressed = EnterButton();
    if (!markedDefault_.isNull() && markedDefault_.data() != pressed) {
        markedDefault_->setDefault(false);
    }
    markedDefault_ = pressed;
    if (pressed != nullptr && !pressed->isDefault()) {
        pressed->setDefault(true);
    }
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ShowToParent ||
        event->type() == QEvent::HideToParent) {
        MarkDefaultButton();
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && centerWhenFramed_ &&
        isVisible() && frameGeometry().size() != size()) {
        CenterOnScreen();
    }
    return handled;
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) {
        return;  // restored by the desktop: not a new showing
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
    centerWhenFramed_ = false;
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
    if (IsPlainEnter(event)) {
        if (QPushButton* button = EnterButton()) {
            event->accept();
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kelvaro
