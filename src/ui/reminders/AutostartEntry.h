// Starting with the desktop: the user's XDG autostart entry
// $XDG_CONFIG_HOME/autostart/<app id>.desktop (~/.config/autostart without
// an absolute XDG_CONFIG_HOME), which runs `kelvaro --tray` at login. An
// entry of the same name in a system folder ($XDG_CONFIG_DIRS/autostart)
// is overridden by the user's, so switching off where one exists writes a
// hidden entry rather than removing the user's file.
#pragma once

#include <QByteArray>
#include <QString>

namespace kelvaro {

// The file's name: the installed desktop entry's id and ".desktop".
QString AutostartFileName();
// The user's entry, in the folder XDG_CONFIG_HOME names.
QString AutostartPath();

// Whether the desktop starts Kelvaro at login: the user's entry decides
// (unless hidden or switched off), and without one the system's.
bool StartsWithDesktop();

// Writes (whole, through a temporary file) or removes the user's entry; the
// reason it could not, or empty.
QString SetStartsWithDesktop(bool on);

// The entry as written for `on`.
QByteArray AutostartEntryText(bool on);

}  // namespace kelvaro
