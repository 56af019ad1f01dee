// The texts over the dial's sectors: each sector's time, hour code,
// meridian and point, the classical points' ring and the date on the centre
// disc. Sizes come from the dial's radius and shrink only where a sector is
// too narrow; `tally`, when given, counts what the labels came to.
#pragma once

#include "DialLabels.h"

class QPainter;
class QPalette;

namespace kelvaro {

void PaintSectorLabels(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                       const QPalette& palette, double leastPoints, Tally* tally = nullptr);
// Drawn only where the ring holds every line at a legible size; the table's
// column has the classical points always.
void PaintClassicalRing(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                        const QPalette& palette, double leastPoints, Tally* tally = nullptr);
// The centre disc, and on it the date, its weekday and day code.
void PaintCentre(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                 const QPalette& palette, double leastPoints, Tally* tally = nullptr);

}  // namespace kelvaro
