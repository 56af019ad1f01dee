// Selection of the point that is active for the entered day and hour and the
// chosen person: hand, side of the fingers, point, its picture position and
// the texts that the picture window shows. Window-free: the caller beeps,
// writes the hand-over into the chosen window and shows it.
#pragma once

#include "CalculationState.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kelvaro {

// Picture windows by number: 2 left back, 3 right back, 4 left palm, 5 right palm.
enum class PictureWindow : std::int32_t {
    LeftBack = 2,
    RightBack = 3,
    LeftPalm = 4,
    RightPalm = 5
};

// Everything the Woman or Man button hands over to the picture window.
struct PointHandOver {
    PictureWindow Window = PictureWindow::LeftBack;
    std::int32_t PointX = 0;   // Edit1, as decimal text
    std::int32_t PointY = 0;   // Edit2, as decimal text
    std::string LabelLine;     // StaticText3: "kelvaro - " and the three-character label
    std::string MeridianLine;  // StaticText2: "meridian - " and the organ
    std::string MarkerFlag;    // Edit3: "1" puts the marker's tail right of the point
    // Whose point and when, for the window's title: "Woman — 2003-12-06
    // 14:05"; empty where the opener does not say.
    std::string Subject;
};

// Thrown when the day or hour code is not one of the tables' (nothing entered yet).
class NoMomentError : public std::logic_error {
 public:
    using std::logic_error::logic_error;
};

// The selection for the current IsMan from the stored day pair and hour code:
// ActivePointOf's rule, stored in SideFace, PointIndex, PointX and PointY;
// LineBuffer holds the meridian line afterwards, as it always has.
PointHandOver SelectActivePoint(CalculationState& state);

// The same selection as a value, from table entries alone; for schedules,
// searches and benchmarks.
struct ActivePoint {
    PictureWindow Window = PictureWindow::LeftBack;
    char Side = 'L';  // 'L' or 'R'
    bool Palm = false;
    std::int32_t PointIndex = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool TailRight = false;
};
ActivePoint ActivePointOf(std::int32_t dayEntry, std::int32_t hourEntry, bool isMan);

// The point of an hour entry (the same for both persons).
std::int32_t PointOfHourEntry(std::int32_t hourEntry);

// The two halves that choose hand and side: the stems A D E H L | B C F G K
// and the branches a d e h l i | b c f g k j. An hour branch in the first
// half shows the palm; a day stem and an hour branch in the same half give a
// man the left hand and a woman the right.
bool DayStemInFirstHalf(std::int32_t dayEntry);
bool HourBranchInFirstHalf(std::int32_t hourEntry);

// What Woman or Man would hand over to the picture window for that point:
// the same texts and values as SelectActivePoint, so a schedule can open a
// point's picture exactly as the main window does.
PointHandOver HandOverOf(const ActivePoint& point);

}  // namespace kelvaro
