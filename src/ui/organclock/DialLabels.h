// One label of the dial on a painter: the ways it may be written (its
// forms), the font at which a form fits its room in a sector, and drawing
// it across the sector or along its radius. A tally, when given, counts
// what was drawn, so a dry run on a QPicture tells whether labels fit.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "DialGeometry.h"

class QPainter;

namespace kelvaro {

// What the labels of one drawing came to.
struct Tally {
    int Cut = 0;         // lines of a whole period's sector not drawn in full
    int ShortForms = 0;  // lines drawn in a short form
    double SmallestPixels = 0;
    QStringList Texts;

    void Drawn(const QString& text, const QFont& font);
};

// One way to write a label: its lines, innermost last on the upper half of
// the dial, and whether it is a short form of the label.
struct LabelForm {
    QStringList Lines;
    bool Short = false;
};

// Where a label goes: the middle of its sector, the radius of its middle
// line and the sector's span, all in degrees but the radius.
struct LabelPlace {
    double Angle = 0;
    double Radius = 0;
    double Span = PeriodDegrees;
};

// The rules every label keeps: its padding from the sector's edges, the
// least pixel size, and the tally to count into (may be null).
struct LabelRules {
    double Padding = 0;
    double Least = 0;
    Tally* Counted = nullptr;
};

// One line of a sector at `Radius` within `Span` degrees: what a common size
// of a kind of line is fitted to.
struct SectorLine {
    QString Text;
    double Radius = 0;
    double Span = PeriodDegrees;
};

QFont SizedFont(QFont font, double pixels, bool bold = false);
// The painter's device's pixels for a size in points: what no label of
// the dial goes under, on the screen as on paper.
double PixelsOfPoints(const QPainter& painter, double points);
// The largest pixel size up to `preferred` at which every line fits its room.
double FittingSize(const QFont& font, double preferred, double minimum, double padding,
                   const std::vector<SectorLine>& lines);
// The font, no smaller than `least` pixels and no larger than `font`, at
// which every line of `form` fits its room around `radius`; none if even
// `least` is too large.
std::optional<QFont> FontFitting(QFont font, const LabelForm& form, double radius, double span,
                                 double padding, double least);

// Draws a label whole, never under the least size: the first of its full
// forms that fits at the painter's font, else the first that fits smaller,
// else a short form. Returns the form drawn, or -1 where none fits and
// nothing is drawn.
int DrawLabel(QPainter& painter, const Dial& dial, const LabelPlace& place,
              const std::vector<LabelForm>& forms, const LabelRules& rules);
// A label along the radius, for a sector too narrow to hold it across: it
// reads outwards on the right half and inwards on the left; false where it
// does not fit there either.
bool DrawAlongRadius(QPainter& painter, const Dial& dial, const LabelPlace& place,
                     const std::vector<LabelForm>& forms, const LabelRules& rules);

// The meridian's name on one line, else its words on two lines, else its
// short form ("GB").
std::vector<LabelForm> MeridianForms(int meridian);
// A sector's time on one line; a time of several runs (a switch of the
// clocks) also a run to a line; else the first reading to the last.
std::vector<LabelForm> TimeForms(const QString& time);
// "K34 L", else the label alone.
std::vector<LabelForm> PointForms(const ActivePoint& point);

}  // namespace kelvaro
