// MessageBeep: the short alert sound that the selection, ABOUT and the About
// window's OK make. It goes through the application object's beep sink.
#pragma once

namespace kelvaro {

void MessageBeep(unsigned type);

}  // namespace kelvaro
