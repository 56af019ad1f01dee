// What an organ clock shows and what drawing its labels came to: plain
// values, shared by the dial's geometry, its painting and the widget, and
// handed by the Planner to the screen, the printer and the picture export.
#pragma once

#include <QStringList>
#include <optional>

#include "DaySchedule.h"

namespace kelvaro {

struct OrganClockContent {
    DaySchedule Schedule;          // the shown date
    bool IsMan = false;            // whose point each sector shows
    std::optional<int> NowMinute;  // minute of the day on today's date: the hand; none otherwise
    int HighlightedPeriod = -1;    // double hour of the current period (0..11), -1 none
    int SelectedPeriod = -1;       // double hour selected in the table, -1 none
    // By the sun the sectors are the schedule's rows: the row of the current
    // moment and the selected row, -1 none.
    int HighlightedRow = -1;
    int SelectedRow = -1;
    // The classical points layer: an inner ring of each sector names its
    // organ's horary (H) and sedation (S) points and the tonification (T)
    // point of the organ before. They are on the body, not on the finger
    // photographs, so they are set apart from the active point.
    bool Classical = false;
};

// What the labels of a drawing of the dial came to.
struct OrganClockLabels {
    // Lines of a whole period's sector that could not be drawn whole at
    // the least size: a time, code or point not in full, or a meridian in
    // no form at all (its short form, "GB", counts as drawn).
    int Cut = 0;
    int ShortForms = 0;         // labels drawn in a short form, in any sector
    double SmallestPoints = 0;  // the smallest text drawn, in points; 0 none
    QStringList Texts;          // every text drawn, never cut short
};

}  // namespace kelvaro
