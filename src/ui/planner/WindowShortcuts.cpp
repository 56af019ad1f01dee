// Qt asks the focus widget first (ShortcutOverride) whether it wants a key
// for itself; that question is answered here for the window's own keys, so
// the field never sees it and the shortcut map fires the action.
#include "WindowShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kelvaro {

WindowShortcuts::WindowShortcuts(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

bool WindowShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != window_) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : window_->actions()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            event->ignore();  // not the field's: the shortcut map takes it
            return true;
        }
    }
    return false;
}

}  // namespace kelvaro
