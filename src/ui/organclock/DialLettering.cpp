// Each kind of line takes one size on the whole dial, the largest at which
// it fits every sector of a whole period's width, so the sectors read
// alike; a narrow part of a period (by the sun) fits its own lines as it can.
#include "DialLettering.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>

#include "CalendarDate.h"
#include "ClassicalPoints.h"
#include "CoreTerms.h"
#include "CoreText.h"
#include "DialTexts.h"
#include "MeridianColors.h"

namespace kelvaro {
namespace {

// The four fonts FontsFor settles once per painting and hands to both sector painters, so a narrow
// sector starts from the sizes chosen for the wide ones.
struct SectorFonts {
    QFont Time, Code, Meridian, Point;
};

// A sector's text and its softer lines (time and code).
struct SectorInk {
    QColor Text, Soft;
};

// Splits the sectors in two: from NarrowSpan upwards they take part in sizing, carry the classical
// ring and go to PaintWholeSector; below it they have no say in the shared sizes and go to
// PaintNarrowSector.
bool Wide(const Sector& sector) { return sector.Span >= NarrowSpan; }

// Text on a sector fill: the palette's own text where it reads well enough,
// otherwise black or white.
SectorInk InkOn(const QColor& fill, const QPalette& palette) {
    const QColor own = palette.color(QPalette::WindowText);
    SectorInk ink;
    // The test uses the opaque colour; a contrast of exactly 4.5 still keeps the palette's own
    // text.
    ink.Text = ContrastRatio(fill, own) >= 4.5 ? own : MeridianTextColor(fill);
    ink.Soft = ink.Text;
    ink.Soft.setAlphaF(0.85f);
    return ink;
}

// One size for all names: the largest at which each fits on one line or
// on two, but not below a size that stays easy to read; a name that
// does not fit then takes its short form in its own sector.
double MeridianSize(const QFont& base, const Dial& dial, const std::vector<Sector>& sectors,
                    double padding, double least) {
    const double r = dial.Radius;
    // The search starts at 0.062 of the radius and goes down in half pixels while it is above
    // 0.054 of it, with both ends raised to `least`. At radius 200 and least 10 it tries 12.4,
    // 11.9, 11.4 and 10.9, then stops at 10.4, which is returned untested.
    double size = std::max(least, r * 0.062);
    for (; size > std::max(least, r * 0.054); size -= 0.5) {
        const QFont font = SizedFont(base, size);
        const bool fits = std::all_of(sectors.begin(), sectors.end(), [&](const Sector& sector) {
            if (!Wide(sector)) return true;
            const std::vector<LabelForm> forms = MeridianForms(sector.Period->Meridian);
            // The last form is the short name, and leaving it out keeps a size from passing merely
            // because the abbreviation fits. This needs MeridianForms to give at least one form,
            // or `end() - 1` is invalid.
            return std::any_of(forms.begin(), forms.end() - 1, [&](const LabelForm& form) {
                // The font's own pixel size goes in as the limit, so the trial is about this size
                // and not a smaller one.
                return FontFitting(font, form, Radii.Meridian * r, sector.Span, padding,
                                   font.pixelSize())
                    .has_value();
            });
        });
        if (fits) break;
    }
    // The last half-pixel step can land below `least`: at radius 165 and least 10 the size goes
    // from 10.23 to 9.73 and is raised back to 10.
    return std::max(size, least);
}

SectorFonts FontsFor(const QFont& base, const Dial& dial, const OrganClockContent& content,
                     const std::vector<Sector>& sectors, const std::vector<QString>& times,
                     const LabelRules& rules) {
    const double r = dial.Radius;
    std::vector<SectorLine> timeLines, codeLines, pointLines;
    // `times` and `sectors` are read by the same index, so both must come from the same content in
    // the same order.
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const Sector& sector = sectors[i];
        if (!Wide(sector)) continue;
        // A period that a switch of the clocks cuts into runs ("01:00-02:59,
        // 02:00-02:59") has a label of its own length, written in its own
        // form rather than shrinking every sector's time with it.
        if (!times[i].contains(u',')) timeLines.push_back({times[i], Radii.Time * r, sector.Span});
        codeLines.push_back({TextOf(sector.Period->HourCode), Radii.Code * r, sector.Span});
        // The point is measured with its side, as in "K34 L", so the shared size suits the full
        // form and not just the bare label.
        pointLines.push_back(
            {ShortPoint(sector.Period->For(content.IsMan)), Radii.Point * r, sector.Span});
    }
    // Gives one font for a kind of line, starting at its share of the radius and going no lower
    // than rules.Least. At radius 250 a share of 0.064 starts at 16 pixels; at radius 150 it gives
    // 9.6, so with a least of 11 the start and the floor are both 11. The weight is passed for
    // measuring as well as for the result, because bold text is wider.
    const auto sized = [&](double share, const std::vector<SectorLine>& lines, bool bold) {
        return SizedFont(base,
                         FittingSize(SizedFont(base, 1, bold), std::max(rules.Least, r * share),
                                     rules.Least, rules.Padding, lines),
                         bold);
    };
    // The order must follow the fields of SectorFonts, since this is aggregate initialisation and
    // all four have the same type.
    return {sized(0.064, timeLines, false), sized(0.062, codeLines, false),
            SizedFont(base, MeridianSize(base, dial, sectors, rules.Padding, rules.Least)),
            sized(0.088, pointLines, true)};
}

// A narrow part of a period (by the sun): its point above all, across the
// sector where it fits, else along its radius; the other lines only where
// they fit whole.
void PaintNarrowSector(QPainter& painter, const Dial& dial, const Sector& sector,
                       const QString& time, const SectorFonts& fonts, const SectorInk& ink,
                       const OrganClockContent& content, const LabelRules& rules) {
    // The period is dereferenced without a test, although PaintSectors allows for a null one;
    // PaintOverFace and CutSectorLabels ask HasDate before any labels are painted.
    const PeriodPoints& period = *sector.Period;
    const double r = dial.Radius;
    const auto at = [&](double radius) {
        return LabelPlace{sector.Middle(), radius * r, sector.Span};
    };
    const std::vector<LabelForm> pointForms = PointForms(period.For(content.IsMan));
    painter.setPen(ink.Text);
    painter.setFont(fonts.Point);
    // DrawLabel gives the index of the form it drew, or a negative number when none fitted. A
    // point written along the radius runs through the room of the other lines, so they are left
    // out.
    if (DrawLabel(painter, dial, at(Radii.Point), pointForms, rules) < 0) {
        DrawAlongRadius(painter, dial, at(Radii.Point), pointForms, rules);
        return;
    }
    painter.setPen(ink.Soft);
    painter.setFont(fonts.Time);
    // The results of this and the next two calls are dropped: a line missing from a narrow sector
    // is not added to Cut here, unlike in PaintWholeSector.
    DrawLabel(painter, dial, at(Radii.Time), TimeForms(time), rules);
    painter.setFont(fonts.Code);
    DrawLabel(painter, dial, at(Radii.Code), {{{TextOf(period.HourCode)}, false}}, rules);
    painter.setPen(ink.Text);
    painter.setFont(fonts.Meridian);
    DrawLabel(painter, dial, at(Radii.Meridian), MeridianForms(period.Meridian), rules);
}

// A whole period's sector: a line not drawn in full is counted, except a
// name in its short form.
void PaintWholeSector(QPainter& painter, const Dial& dial, const Sector& sector,
                      const QString& time, const SectorFonts& fonts, const SectorInk& ink,
                      const OrganClockContent& content, const LabelRules& rules) {
    const PeriodPoints& period = *sector.Period;
    const double r = dial.Radius;
    const auto at = [&](double radius) {
        return LabelPlace{sector.Middle(), radius * r, sector.Span};
    };
    // Adds one to the tally when no form was drawn or when the caller judges the drawn one
    // shortened. Counted is null when the dial is painted for real, and then nothing is counted.
    const auto count = [&rules](int drawn, bool cut) {
        if (rules.Counted != nullptr && (drawn < 0 || cut)) ++rules.Counted->Cut;
    };
    painter.setPen(ink.Soft);
    painter.setFont(fonts.Time);
    const std::vector<LabelForm> timeForms = TimeForms(time);
    const int drawnTime = DrawLabel(painter, dial, at(Radii.Time), timeForms, rules);
    // The check for a negative index comes first because it guards the lookup in timeForms.
    count(drawnTime, drawnTime >= 0 && timeForms[static_cast<std::size_t>(drawnTime)].Short);
    painter.setFont(fonts.Code);
    // The code has a single form, so it is either drawn whole or missing.
    count(DrawLabel(painter, dial, at(Radii.Code), {{{TextOf(period.HourCode)}, false}}, rules),
          false);
    painter.setPen(ink.Text);
    painter.setFont(fonts.Meridian);
    // Passing false lets a short meridian name go uncounted; only a name that is not drawn at all
    // adds to Cut.
    count(DrawLabel(painter, dial, at(Radii.Meridian), MeridianForms(period.Meridian), rules),
          false);
    painter.setFont(fonts.Point);
    const int point =
        DrawLabel(painter, dial, at(Radii.Point), PointForms(period.For(content.IsMan)), rules);
    // The forms run from full to short, so any index above 0 means the point lost something, such
    // as the side in "K34" for "K34 L".
    count(point, point > 0);
}

// The one source of the ring's font for both ClassicalFits and PaintClassicalRing, so what is
// measured is what is drawn. The size is 0.036 of the radius or the least size, whichever is
// larger: with 8 points at 96 dpi, about 10.7 pixels, it only starts to grow past a radius of
// about 296.
QFont ClassicalFont(const QPainter& painter, const Dial& dial, double leastPoints) {
    QFont font = SizedFont(painter.font(),
                           std::max(PixelsOfPoints(painter, leastPoints), dial.Radius * 0.036));
    font.setItalic(true);
    return font;
}

// Whether every classical line of the whole periods' sectors fits the ring.
bool ClassicalFits(const QPainter& painter, const Dial& dial, const OrganClockContent& content,
                   double leastPoints) {
    const double r = dial.Radius;
    const QFont font = ClassicalFont(painter, dial, leastPoints);
    for (const Sector& sector : SectorsOf(content)) {
        if (!Wide(sector)) continue;
        const ClassicalPoints points = ClassicalPointsOf(sector.Period->Meridian);
        // The two lines lie at different radii, so each is tested on the arc it will be drawn on.
        for (const auto& [text, radius] :
             {std::pair{ClassicalOwnText(points), ClassicalOwnRadius},
              std::pair{ClassicalBeforeText(points), ClassicalBeforeRadius}}) {
            // The font may not shrink here, and one line that does not fit is enough to drop the
            // whole ring.
            if (!FontFitting(font, {{text}, false}, radius * r, sector.Span, LabelPadding(dial),
                             font.pixelSize())) {
                return false;
            }
        }
    }
    // With no wide sector nothing is tested and the answer is true.
    return true;
}

// The centre's texts, never cut: at the least size a text may reach past
// the disc's inner room.
struct CentreTexts {
    QString Date, Weekday, DayCode;
    QFont DateFont, SmallFont;
    // The width shared by the three texts; it starts as a part of the disc's width and grows if a
    // text needs more.
    double Room = 0;
};

CentreTexts CentreTextsOf(const QFont& base, const Dial& dial, const OrganClockContent& content,
                          double least) {
    const double r = dial.Radius;
    // The room starts at 78% of the inner diameter, so an inner radius of 100 gives 156 pixels.
    CentreTexts texts{IsoDateText(content.Schedule.Date),
                      WeekdayText(WeekdayOf(content.Schedule.Date)),
                      DayCodeText(content.Schedule),
                      SizedFont(base, std::max(least, r * 0.068), true),
                      {},
                      2 * dial.Inner() * 0.78};
    const double dateWidth = QFontMetricsF(texts.DateFont).horizontalAdvance(texts.Date);
    if (dateWidth > texts.Room) {
        // Text width grows about in step with font size, so one scaling is enough: a date 195
        // pixels wide at size 20 in a room of 156 becomes size 16, unless `least` is larger.
        texts.DateFont = SizedFont(
            base, std::max(least, texts.DateFont.pixelSize() * texts.Room / dateWidth), true);
    }
    // This has to follow the date's shrinking, as the small font is held to 90% of the date's
    // size. At radius 250 it is 14 beside a date of 17, but 12.6 once the date has shrunk to 14.
    texts.SmallFont =
        SizedFont(base, std::max(least, std::min(r * 0.056, texts.DateFont.pixelSize() * 0.9)));
    for (const auto& [text, font] :
         {std::pair{texts.Date, texts.DateFont}, std::pair{texts.Weekday, texts.SmallFont},
          std::pair{texts.DayCode, texts.SmallFont}}) {
        // QPainter clips text to its rectangle by default, so the room is widened to the longest
        // text, with 2 pixels to spare for rounding.
        texts.Room = std::max(texts.Room, QFontMetricsF(font).horizontalAdvance(text) + 2);
    }
    return texts;
}

// The weekday, the date and the day code, one under the other; returns
// where the next line would go.
double PaintCentreTexts(QPainter& painter, const Dial& dial, const CentreTexts& texts,
                        const QPalette& palette, Tally* tally) {
    const double dateHeight = QFontMetricsF(texts.DateFont).height();
    const double smallHeight = QFontMetricsF(texts.SmallFont).height();
    // The three lines are centred as a block: heights of 15, 20 and 15 start 25 pixels above the
    // centre and end 25 below it. The ring note is not part of this sum and hangs below the block.
    const double top = dial.Centre.y() - (dateHeight + 2 * smallHeight) / 2;
    const double left = dial.Centre.x() - texts.Room / 2;
    QColor soft = palette.color(QPalette::Text);
    soft.setAlphaF(0.75f);
    painter.setPen(soft);
    painter.setFont(texts.SmallFont);
    painter.drawText(QRectF(left, top, texts.Room, smallHeight), Qt::AlignCenter, texts.Weekday);
    painter.setPen(palette.color(QPalette::Text));
    painter.setFont(texts.DateFont);
    painter.drawText(QRectF(left, top + smallHeight, texts.Room, dateHeight), Qt::AlignCenter,
                     texts.Date);
    painter.setPen(soft);
    painter.setFont(texts.SmallFont);
    painter.drawText(QRectF(left, top + smallHeight + dateHeight, texts.Room, smallHeight),
                     Qt::AlignCenter, texts.DayCode);
    if (tally != nullptr) {
        tally->Drawn(texts.Weekday, texts.SmallFont);
        tally->Drawn(texts.Date, texts.DateFont);
        tally->Drawn(texts.DayCode, texts.SmallFont);
    }
    return top + 2 * smallHeight + dateHeight;
}

}  // namespace

void PaintSectorLabels(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                       const QPalette& palette, double leastPoints, Tally* tally) {
    // The painter's font on entry is the base of every size, and it is put back at the end because
    // the later layers read their own base from the painter.
    const QFont base = painter.font();
    const LabelRules rules{LabelPadding(dial), PixelsOfPoints(painter, leastPoints), tally};
    const std::vector<Sector> sectors = SectorsOf(content);
    const std::vector<QString> times = SectorTimes(content);
    const SectorFonts fonts = FontsFor(base, dial, content, sectors, times, rules);
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const Sector& sector = sectors[i];
        // A sliver gets no label at all, and nothing is tallied for it.
        if (sector.Span < SliverSpan) continue;
        // MeridianColor is also what PaintSectors fills the sector with, so the contrast is judged
        // against the colour really under the text.
        const SectorInk ink = InkOn(MeridianColor(sector.Period->Meridian, palette), palette);
        if (Wide(sector)) {
            PaintWholeSector(painter, dial, sector, times[i], fonts, ink, content, rules);
        } else {
            PaintNarrowSector(painter, dial, sector, times[i], fonts, ink, content, rules);
        }
    }
    painter.setFont(base);
}

void PaintClassicalRing(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                        const QPalette& palette, double leastPoints, Tally* tally) {
    // This is asked before anything is drawn, so no empty band is left on the dial when the texts
    // do not fit.
    if (!ClassicalFits(painter, dial, content, leastPoints)) return;
    const double r = dial.Radius;
    QColor band = palette.color(QPalette::Base);
    band.setAlphaF(0.82f);
    // Both circles go into one path, whose default odd-even fill colours only the band between
    // them and leaves the centre open.
    QPainterPath ring;
    ring.addEllipse(dial.Circle(ClassicalOuter * r));
    ring.addEllipse(dial.Circle(dial.Inner()));
    painter.setPen(QPen(palette.color(QPalette::Mid), std::max(1.0, r * 0.004), Qt::DashLine));
    painter.setBrush(band);
    painter.drawPath(ring);
    const LabelRules rules{LabelPadding(dial), PixelsOfPoints(painter, leastPoints), tally};
    const QFont base = painter.font();
    painter.setFont(ClassicalFont(painter, dial, leastPoints));
    painter.setPen(palette.color(QPalette::Text));
    for (const Sector& sector : SectorsOf(content)) {
        // The same sectors are skipped as in ClassicalFits, so each line drawn here was tested
        // there.
        if (!Wide(sector)) continue;
        const ClassicalPoints points = ClassicalPointsOf(sector.Period->Meridian);
        DrawLabel(painter, dial, {sector.Middle(), ClassicalOwnRadius * r, sector.Span},
                  {{{ClassicalOwnText(points)}, false}}, rules);
        DrawLabel(painter, dial, {sector.Middle(), ClassicalBeforeRadius * r, sector.Span},
                  {{{ClassicalBeforeText(points)}, false}}, rules);
    }
    painter.setFont(base);
}

void PaintCentre(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                 const QPalette& palette, double leastPoints, Tally* tally) {
    const double r = dial.Radius;
    painter.setPen(QPen(palette.color(QPalette::Mid), std::max(1.0, r * 0.006)));
    painter.setBrush(palette.color(QPalette::Base));
    // The disc is a little smaller than the sectors' inner edge, by 3 pixels at radius 250 and at
    // least 1, which leaves a gap between them.
    painter.drawEllipse(dial.Circle(dial.Inner() - std::max(1.0, r * 0.012)));
    if (!HasDate(content)) return;
    const QFont base = painter.font();
    const CentreTexts texts =
        CentreTextsOf(base, dial, content, PixelsOfPoints(painter, leastPoints));
    const double below = PaintCentreTexts(painter, dial, texts, palette, tally);
    // The note repeats the conditions under which the ring is painted, so it does not speak of a
    // ring that was left out.
    if (content.Classical && ClassicalFits(painter, dial, content, leastPoints)) {
        QFont note = texts.SmallFont;
        note.setItalic(true);
        painter.setFont(note);
        const QString ring = RingNoteText();
        // The note was not part of the room's measure, so its rectangle is widened here if it is
        // longer than the other texts.
        const double width = std::max(texts.Room, QFontMetricsF(note).horizontalAdvance(ring) + 2);
        painter.drawText(QRectF(dial.Centre.x() - width / 2, below, width,
                                QFontMetricsF(texts.SmallFont).height()),
                         Qt::AlignCenter, ring);
        if (tally != nullptr) tally->Drawn(ring, note);
    }
    painter.setFont(base);
}

}  // namespace kelvaro
