// The colours of everything that leaves the screen (paper, PDF, pictures):
// the Planner's light palette, black on white, whatever the desktop's theme,
// so a plan printed from a dark desktop does not come out as a black page.
#pragma once

#include <QPalette>

namespace kelvaro {

QPalette PaperPalette();

}  // namespace kelvaro
