// The two message boxes of the program: the range message of an entry step
// (information, OK, "Kelvaro", no owner, the main window stays enabled) and
// the standard error box (critical, OK, the application's title).
#pragma once

#include <QString>

namespace kelvaro {

inline constexpr char RangeBoxTitle[] = "Kelvaro";

// The application's title, shown on the error box. It is not given to Qt as
// the display name, which Qt would append to every window caption.
inline constexpr char ApplicationTitle[] = "Kelvaro";

// Returns when the box has been closed.
void ShowRangeMessage(const QString& message);

// Application-modal; returns when the box has been closed.
void ShowErrorBox(const QString& message);

// The error box's text: a full stop is added when the last character's code
// is above that of ".", so "...", "!" and ")" endings stay as they are.
QString WithFullStop(const QString& message);

}  // namespace kelvaro
