// Showing a point on its photograph: the one path by which the main window's
// Woman and Man and the Planner hand a selected point to a picture window.
// The caller selects the point; this fills the window's hidden hand-over
// boxes and shows it modally until BACK.
#pragma once

#include "ActivePoint.h"

class QWidget;

namespace kelvaro {

class TPictureForm;

// Form2..Form5 for the window a hand-over names; null when it does not exist.
TPictureForm* PictureFormOf(PictureWindow window);

// Beeps, fills Edit1, Edit2, Edit3, StaticText2 and StaticText3 of the
// hand-over's window and shows it modally. With `above`, the picture stays
// above that window while shown and activation returns to it afterwards;
// without, the window that was active before gets it back, as always.
void ShowPointPicture(const PointHandOver& handOver, QWidget* above = nullptr);

}  // namespace kelvaro
