// Where a window may stand: wholly on one screen that exists, with room
// left for the window manager's frame. Saved geometry comes from another
// session, perhaps another monitor or scale, or a hand-edited file, so it
// is brought onto today's screens before the window is first shown.
#pragma once

#include <QRect>

class QWidget;

namespace kelvaro {

// `window` moved, and shrunk where it must be, to lie within `area`.
QRect FitWithin(const QRect& window, const QRect& area);

// The part of a screen's available area a window's inside may use.
QRect UsableArea(const QRect& available);

// Moves and shrinks `window` (not yet shown) onto the screen under its
// middle, or the primary screen when none is.
void KeepOnScreen(QWidget* window);

}  // namespace kelvaro
