// The classic light system colours that the windows were designed with. The
// windows mix fixed colours (their backgrounds, black captions) with system
// colours (window text, tooltip base, button face); taken from a dark desktop
// theme, those would be light text on the light fixed backgrounds. So every
// window is built on this palette whatever the desktop theme is, and the
// system colour names stand for its colours.
#pragma once

#include <QPalette>

namespace kelvaro {

// Every role of every colour group is set, so nothing of the desktop's
// palette shows through in a window built on it.
QPalette ClassicPalette();

}  // namespace kelvaro
