// Keeps a window's own shortcuts (its actions' keys: Ctrl+E, Ctrl+P, ...)
// working wherever the keyboard is in it. A text field claims the keys it
// edits with, and on X11 that includes Ctrl+E (end of line) and others of
// the Emacs kind; the window's action wins over the field for those keys.
#pragma once

#include <QObject>

class QWidget;

namespace kelvaro {

class WindowShortcuts : public QObject {
    Q_OBJECT

 public:
    // Watches the application's key events for `window`, and lives as long.
    explicit WindowShortcuts(QWidget* window);

 protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

 private:
    QWidget* window_;
};

}  // namespace kelvaro
