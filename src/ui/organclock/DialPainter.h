// Draws an organ clock onto any QPainter: the widget, the printer and the
// PNG/SVG picture all come here with an area, the content and a palette,
// so they share one drawing, vector where the device is. Where things lie
// comes from DialGeometry; this adds the colours, the pens and the texts.
#pragma once

#include <QFont>
#include <QRectF>

#include "DialGeometry.h"

class QPainter;
class QPalette;

namespace kelvaro {

// No text of the dial is drawn smaller than this, on the screen; a label
// that does not fit takes a short form ("GB" for Gall Bladder, "K34" for
// "K34 L"), or in a narrow part of a period lies along its radius.
inline constexpr double LeastDialPoints = 8.0;

// Paints the whole clock into `area`; no text goes under `leastPoints`
// points of the painter's device.
void PaintDial(QPainter& painter, const QRectF& area, const OrganClockContent& content,
               const QPalette& palette, double leastPoints = LeastDialPoints);

// The two layers of PaintDial, for a widget that keeps the face as a picture:
// the sectors and ticks, which stay the same from date to date (a period's
// meridian is the period's own), and the labels, selection, centre and hand.
void PaintDialFace(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                   const QPalette& palette);
void PaintDialOverFace(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                       const QPalette& palette, double leastPoints);
// The render hints every layer is drawn with.
void SetDialHints(QPainter& painter);

// What PaintDial's labels come to in `area` with `font`, on the screen.
OrganClockLabels DialLabelsIn(const QRectF& area, const OrganClockContent& content,
                              const QFont& font, double leastPoints = LeastDialPoints);
// How many lines of the sectors PaintDial would not draw whole in `area` with `font`.
int CutSectorLabels(const QRectF& area, const OrganClockContent& content, const QFont& font);

}  // namespace kelvaro
