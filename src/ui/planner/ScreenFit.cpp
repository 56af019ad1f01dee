// The frame is not known before the window manager has framed the window,
// so a fixed allowance stands for it.
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kelvaro {

namespace {

// A title bar above, borders on the other sides.
constexpr QMargins FrameAllowance(12, 40, 12, 24);

}  // namespace

QRect FitWithin(const QRect& window, const QRect& area) {
    const QSize size = window.size().boundedTo(area.size()).expandedTo(QSize(0, 0));
    const int x = std::clamp(window.x(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(window.y(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(x, y), size};
}

QRect UsableArea(const QRect& available) { return available.marginsRemoved(FrameAllowance); }

void KeepOnScreen(QWidget* window) {
    // The layout may still grow the window to its minimum: it does so first.
    if (window->layout() != nullptr) {
        window->layout()->activate();
    }
    QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect fitted = FitWithin(window->geometry(), UsableArea(screen->availableGeometry()));
    if (fitted != window->geometry()) {
        window->setGeometry(fitted);
    }
}

}  // namespace kelvaro
