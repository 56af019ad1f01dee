// Showing a point on its photograph: the one path by which the main window's
// Woman and Man and the Planner hand a selected point to a picture window.
// The caller selects the point; this hands it to the window as a value and
// shows the window modally until BACK.
#pragma once

#include "ActivePoint.h"

class QWidget;

namespace kelvaro {

class TPictureForm;
struct PicturePoint;

// Form2..Form5 for the window a hand-over names; null when it does not exist.
TPictureForm* PictureFormOf(PictureWindow window);

// The hand-over as its picture window takes it: the tail points right only
// for the flag 1. A flag that is not an integer raises EConvertError, so a
// bad hand-over is refused once instead of failing at every tick.
PicturePoint PicturePointOf(const PointHandOver& handOver);

// Beeps, gives the hand-over's window its point and shows it modally. With `above`, the picture
// stays above that window while shown and activation returns to it afterwards; without, the window
// that was active before gets it back, as always.
void ShowPointPicture(const PointHandOver& handOver, QWidget* above = nullptr);

}  // namespace kelvaro
