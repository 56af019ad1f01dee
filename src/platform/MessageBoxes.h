// The two message boxes of the program: the range message of an entry step
// (information, OK, "Kelvaro", modal to the window whose step it belongs to
// and centred on it) and the standard error box (critical, OK, the
// application's title, application-modal). Both belong to a window of the
// program, so the desktop keeps them above it, and both fit the screen.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace kelvaro {

inline constexpr char RangeBoxTitle[] = "Kelvaro";

// The application's title, shown on the error box. It is not given to Qt as
// the display name, which Qt would append to every window caption.
inline constexpr char ApplicationTitle[] = "Kelvaro";

// Returns when the box has been closed; `owner` takes no input meanwhile.
void ShowRangeMessage(const QString& message, QWidget* owner);

// Application-modal; returns when the box has been closed.
void ShowErrorBox(const QString& message);

// The error box's text: a full stop is added when the last character's code
// is above that of ".", so "...", "!" and ")" endings stay as they are.
QString WithFullStop(const QString& message);

// The message as it stands when it takes at most half the height of the
// screen area `available` in `font`; otherwise shortened in the middle with
// an ellipsis until it does, so its start and its end stay readable.
QString FittedMessage(const QString& message, const QFont& font, const QRect& available);

}  // namespace kelvaro
