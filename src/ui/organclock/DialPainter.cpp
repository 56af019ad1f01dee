// The current sector is lifted to the rim and the hand keeps to the rim and
// the centre disc, so neither covers the text the current period is read for.
#include "DialPainter.h"

#include <QPainter>
#include <QPalette>
#include <QPicture>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "DialLettering.h"
#include "MeridianColors.h"

namespace kelvaro {
namespace {

// A dial smaller than this has no room for anything worth drawing.
constexpr double SmallestRadius = 8;

// Fills the ring sector by sector; the current one gets a text-coloured outline and reaches out to
// dial.Lifted(), the others get a thin edge in the window's colour that looks like a gap.
void PaintSectors(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                  const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const double r = dial.Radius;
    const std::vector<Sector> sectors = SectorsOf(content);
    const int highlighted = HighlightedSector(content);
    // The current sector is drawn last so its outline lies on top of its
    // neighbours.
    std::vector<int> order(sectors.size());
    std::iota(order.begin(), order.end(), 0);
    // A swap is enough, since only the last place matters: with 12 sectors and sector 4 current,
    // 11 is drawn in place of 4, and 4 comes last. A negative or too large index leaves the order
    // alone, which also covers an empty list.
    if (highlighted >= 0 && highlighted < static_cast<int>(order.size())) {
        std::swap(order[static_cast<std::size_t>(highlighted)], order.back());
    }
    for (const int i : order) {
        const Sector& sector = sectors[static_cast<std::size_t>(i)];
        const bool current = i == highlighted;
        // A sector without a period has no meridian to colour it, so it takes the neutral button
        // colour.
        const QColor fill = sector.Period != nullptr
                                ? MeridianColor(sector.Period->Meridian, palette)
                                : palette.color(QPalette::Button);
        painter.setPen(current ? QPen(palette.color(QPalette::WindowText), std::max(2.0, r * 0.014),
                                      Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                               : QPen(window, std::max(1.0, r * 0.008)));
        painter.setBrush(fill);
        painter.drawPath(RingPath(dial, sector.Start, sector.Span, dial.Inner(),
                                  current ? dial.Lifted() : dial.Outer()));
    }
}

void PaintTicks(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                const QPalette& palette) {
    QColor tick = palette.color(QPalette::WindowText);
    for (const auto& [hour, angle] : HourTicksOf(content)) {
        // Double hours begin at odd clock hours (23:00, 01:00, 03:00), so those ticks are stronger
        // and thicker than the ones in mid-period.
        const bool boundary = hour % 2 == 1;
        tick.setAlphaF(boundary ? 0.9f : 0.55f);
        painter.setPen(QPen(tick, std::max(1.0, dial.Radius * (boundary ? 0.012 : 0.008)),
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(TickLine(dial, hour, angle));
    }
}

void PaintSelection(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                    const QPalette& palette) {
    const std::vector<Sector> sectors = SectorsOf(content);
    const int selected = SelectedSector(content);
    // The index may be negative or lie outside the present sectors, and then no selection is
    // drawn.
    if (selected < 0 || selected >= static_cast<int>(sectors.size())) return;
    const Sector& sector = sectors[static_cast<std::size_t>(selected)];
    const double r = dial.Radius;
    const double width = std::max(2.5, r * 0.022);
    const bool current = selected == HighlightedSector(content);
    // Drawn inside the sector's edge, so it stays clear of the current
    // period's outline when both mark the same sector.
    const double inset = width / 2 + (current ? std::max(2.0, r * 0.014) : 0.0);
    const double outer = (current ? dial.Lifted() : dial.Outer()) - inset;
    const double inner = dial.Inner() + inset;
    // Turns the inset into degrees at the middle radius, so the side edges move in about as far as
    // the arcs: 2.75 pixels at radius 150 is about 1.05 degrees. The limit of a quarter span
    // leaves at least half of a very thin sector instead of turning it inside out.
    const double slip =
        std::min(sector.Span / 4, inset / ((inner + outer) / 2) * 180.0 / std::numbers::pi);
    painter.setPen(
        QPen(palette.color(QPalette::Highlight), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(RingPath(dial, sector.Start + slip, sector.Span - 2 * slip, inner, outer));
}

// The hand: a needle through the rim, where the lifted sector has no text,
// and a notch on the centre disc on the same line.
void PaintHand(QPainter& painter, const Dial& dial, double angle, const QPalette& palette) {
    const double r = dial.Radius;
    const double width = std::max(2.0, r * 0.018);
    const QColor halo = palette.color(QPalette::Window);
    const QColor hand = palette.color(QPalette::WindowText);
    const QPointF tip = dial.At(angle, r * 0.90);
    const QPointF head = dial.At(angle, r * 1.0);
    // The wider halo goes under the needle on the same line and shows by 0.6 of the width on each
    // side, which sets the hand off from any sector colour.
    painter.setPen(QPen(halo, width * 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(tip, head);
    painter.setPen(QPen(hand, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(tip, head);
    painter.setPen(QPen(halo, width * 0.6));
    painter.setBrush(hand);
    painter.drawEllipse(head, width * 1.6, width * 1.6);

    const double inner = dial.Inner();
    const double side = std::max(3.0, r * 0.035);
    // The angle whose arc at the inner radius is `side` long, in degrees: 8.75 pixels at radius
    // 100 is about 5. The notch's base reaches that far to either side of the hand, and its tip
    // points outwards across the disc's edge.
    const double spread = side / inner * 180.0 / std::numbers::pi;
    const QPolygonF notch{dial.At(angle, inner + side * 0.9), dial.At(angle - spread, inner - side),
                          dial.At(angle + spread, inner - side)};
    painter.setPen(
        QPen(halo, std::max(1.0, width * 0.4), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The fill is still the hand's colour set for the head; only the pen has changed.
    painter.drawPolygon(notch);
}

void PaintOverFace(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                   const QPalette& palette, double leastPoints, Tally* tally) {
    // The order here is the stacking: the ring's band goes over the sectors, the selection over
    // the band, and the hand comes last because its notch lies on the centre disc.
    if (HasDate(content)) PaintSectorLabels(painter, dial, content, palette, leastPoints, tally);
    if (HasDate(content) && content.Classical)
        PaintClassicalRing(painter, dial, content, palette, leastPoints, tally);
    PaintSelection(painter, dial, content, palette);
    PaintCentre(painter, dial, content, palette, leastPoints, tally);
    if (content.NowMinute)
        PaintHand(painter, dial, AngleOfClockMinute(content, *content.NowMinute), palette);
}

}  // namespace

void PaintDial(QPainter& painter, const QRectF& area, const OrganClockContent& content,
               const QPalette& palette, double leastPoints) {
    const Dial dial = DialIn(area);
    // Returns before save(), so a dial too small to draw leaves the painter untouched.
    if (dial.Radius < SmallestRadius) return;
    // The layers change the pen, brush and render hints without putting them back, so this pair
    // keeps the caller's state.
    painter.save();
    SetDialHints(painter);
    PaintDialFace(painter, dial, content, palette);
    PaintDialOverFace(painter, dial, content, palette, leastPoints);
    painter.restore();
}

void PaintDialFace(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                   const QPalette& palette) {
    PaintSectors(painter, dial, content, palette);
    PaintTicks(painter, dial, content, palette);
}

void PaintDialOverFace(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                       const QPalette& palette, double leastPoints) {
    // Without a tally the labels are drawn but not counted; DialLabelsIn takes the same path with
    // one, so both come to the same layout rules.
    PaintOverFace(painter, dial, content, palette, leastPoints, nullptr);
}

void SetDialHints(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

// A dry run onto a picture: nothing is shown, the tally is what counts.
OrganClockLabels DialLabelsIn(const QRectF& area, const OrganClockContent& content,
                              const QFont& font, double leastPoints) {
    OrganClockLabels labels;
    const Dial dial = DialIn(area);
    if (dial.Radius < SmallestRadius) return labels;
    QPicture picture;
    QPainter painter(&picture);
    // The font must be set before painting, as each label size is derived from the painter's font.
    painter.setFont(font);
    Tally tally;
    // A default palette will do, because colours have no part in the sizes or in which form is
    // chosen.
    PaintOverFace(painter, dial, content, QPalette(), leastPoints, &tally);
    labels.Cut = tally.Cut;
    labels.ShortForms = tally.ShortForms;
    // From pixels back to points by the picture's own resolution: 12 pixels at 96 dpi are 9
    // points.
    labels.SmallestPoints = tally.SmallestPixels * 72.0 / picture.logicalDpiY();
    labels.Texts = tally.Texts;
    return labels;
}

int CutSectorLabels(const QRectF& area, const OrganClockContent& content, const QFont& font) {
    // Without a date there are no sector labels, so none can be cut.
    if (!HasDate(content)) return 0;
    QPicture picture;
    QPainter painter(&picture);
    painter.setFont(font);
    Tally tally;
    // Only the sector labels are run, which keeps the ring and the centre out of the count.
    PaintSectorLabels(painter, DialIn(area), content, QPalette(), LeastDialPoints, &tally);
    return tally.Cut;
}

}  // namespace kelvaro
