// MessageBeep: the short alert sound that the selection, ABOUT and the About
// window's OK make. It goes through the application object's beep sink.
#pragma once

namespace kelvaro {

// The two kinds the program sounds, as the numbers the beep sink hears.
inline constexpr unsigned AboutBeep = 1;        // ABOUT and the About window's OK
inline constexpr unsigned SelectionBeep = 100;  // a point handed to its picture window

void MessageBeep(unsigned type);

}  // namespace kelvaro
