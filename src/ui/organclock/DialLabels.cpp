// A label is never cut: it shrinks down to the least size, then takes a
// short form, and only where even that does not fit is it left out and
// counted, so the widget can ask for the room its labels need.
#include "DialLabels.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "CoreTerms.h"
#include "CoreText.h"
#include "DialTexts.h"
#include "PointLabels.h"

namespace kelvaro {
namespace {

// Lines of a label of several lines stand a little closer than the font's height.
double LineStep(const QFontMetricsF& metrics, const LabelForm& form) {
    return metrics.height() * (form.Lines.size() > 1 ? 0.92 : 1.0);
}

// How far line `i` of `count` lies from the label's middle, outwards.
double LineShift(qsizetype i, qsizetype count, double step) {
    // One line gives 0, two give -0.5 and +0.5 of a step, three give -1, 0 and +1. DrawLabel
    // subtracts the result from the radius on the upper half, so there the first line ends up
    // farthest from the centre.
    return (static_cast<double>(i) - static_cast<double>(count - 1) / 2.0) * step;
}

void DrawTurned(QPainter& painter, const Dial& dial, double angle, double radius,
                const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    // The saved state matters beyond the transform: FirstFitting reads the painter's font as the
    // starting size of the next label, so a shrunken font must not stay behind.
    painter.save();
    painter.setFont(font);
    painter.translate(dial.At(angle, radius));
    painter.rotate(Rotation(angle));
    // The rectangle is centred on the moved origin, so the text turns about its own middle; the
    // extra unit on each side is slack for a rounded advance.
    painter.drawText(QRectF(-width / 2 - 1, -metrics.height() / 2, width + 2, metrics.height()),
                     Qt::AlignCenter, text);
    painter.restore();
}

// The first form and font that fit: full forms at the painter's font, then
// full forms down to the least size, then the short forms.
std::optional<std::pair<std::size_t, QFont>> FirstFitting(const QPainter& painter,
                                                          const LabelPlace& place,
                                                          const std::vector<LabelForm>& forms,
                                                          const LabelRules& rules) {
    // In pass 0 the least size equals the painter's own, so nothing may shrink: a name on two
    // lines at full size wins over the same name on one line made smaller. Short forms wait for
    // pass 2 and start again from the full size. The painter's font has to be sized in pixels, as
    // pixelSize() is -1 for one sized in points.
    for (const int pass : {0, 1, 2}) {
        for (std::size_t f = 0; f < forms.size(); ++f) {
            if (forms[f].Short != (pass == 2)) continue;
            const std::optional<QFont> font =
                FontFitting(painter.font(), forms[f], place.Radius, place.Span, rules.Padding,
                            pass == 0 ? painter.font().pixelSize() : rules.Least);
            if (font) return std::pair{f, *font};
        }
    }
    return std::nullopt;
}

}  // namespace

void Tally::Drawn(const QString& text, const QFont& font) {
    Texts << text;
    const double pixels = font.pixelSize();
    // Zero means nothing has been drawn yet, so the first font sets the value.
    if (SmallestPixels == 0 || pixels < SmallestPixels) SmallestPixels = pixels;
}

QFont SizedFont(QFont font, double pixels, bool bold) {
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels))));
    font.setBold(bold);
    return font;
}

double PixelsOfPoints(const QPainter& painter, double points) {
    const QPaintDevice* device = painter.device();
    const int dpi = device != nullptr && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    // Rounded up so the size in points is a true lower bound: 7 points at 96 dpi are 9.33, hence
    // 10 pixels. The 0.01 keeps floating-point noise from lifting an exact 8 to 9.
    return std::ceil(points * dpi / 72.0 - 0.01);
}

double FittingSize(const QFont& font, double preferred, double minimum, double padding,
                   const std::vector<SectorLine>& lines) {
    double size = preferred;
    for (const SectorLine& line : lines) {
        QFont probe = font;
        probe.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
        const QFontMetricsF metrics(probe);
        const double width = metrics.horizontalAdvance(line.Text);
        const double room = RoomAt(line.Radius, metrics.height(), padding, line.Span);
        // Width grows roughly in step with size, so 20 pixels with a width of 100 in a room of 80
        // become 16. The size carries over to the next line and ends as one common to them all;
        // `minimum` holds even where a line is still too wide.
        if (width > room && width > 0) size = std::max(minimum, size * room / width);
    }
    return size;
}

std::optional<QFont> FontFitting(QFont font, const LabelForm& form, double radius, double span,
                                 double padding, double least) {
    for (;;) {
        const QFontMetricsF metrics(font);
        const double step = LineStep(metrics, form);
        double worst = 1.0;  // the share of its room the widest line takes
        for (qsizetype i = 0; i < form.Lines.size(); ++i) {
            const double shift = LineShift(i, form.Lines.size(), step);
            const double room = RoomAt(radius + std::abs(shift), metrics.height(), padding, span);
            const double width = metrics.horizontalAdvance(form.Lines[i]);
            // A line without room gets a huge share, which brings the next size to 0 and ends the
            // search at once instead of pixel by pixel.
            worst = std::max(worst, room > 0 ? width / room : 1e9);
        }
        if (worst <= 1.0) return font;
        // At 20 pixels a share of 1.25 leads straight to 16, which is then measured anew because
        // glyph widths do not scale exactly. Going down by at least one pixel guarantees progress.
        const int smaller =
            std::min(font.pixelSize() - 1, static_cast<int>(std::floor(font.pixelSize() / worst)));
        // `least` has to be above 0: Qt ignores a pixel size of 0, so the loop would not end.
        if (smaller < least) return std::nullopt;
        font.setPixelSize(smaller);
    }
}

int DrawLabel(QPainter& painter, const Dial& dial, const LabelPlace& place,
              const std::vector<LabelForm>& forms, const LabelRules& rules) {
    const auto fitting = FirstFitting(painter, place, forms, rules);
    // Nothing is tallied here, not even Cut; the -1 leaves that to the caller.
    if (!fitting) return -1;
    const auto& [f, font] = *fitting;
    const LabelForm& form = forms[f];
    const double step = LineStep(QFontMetricsF(font), form);
    for (qsizetype i = 0; i < form.Lines.size(); ++i) {
        // On the turned lower half the first line is the inner one.
        double shift = LineShift(i, form.Lines.size(), step);
        if (Turned(place.Angle)) shift = -shift;
        DrawTurned(painter, dial, place.Angle, place.Radius - shift, form.Lines[i], font);
        if (rules.Counted != nullptr) rules.Counted->Drawn(form.Lines[i], font);
    }
    if (rules.Counted != nullptr && form.Short) ++rules.Counted->ShortForms;
    return static_cast<int>(f);
}

bool DrawAlongRadius(QPainter& painter, const Dial& dial, const LabelPlace& place,
                     const std::vector<LabelForm>& forms, const LabelRules& rules) {
    const double halfSpan = std::min(place.Span, 90.0) / 2 * std::numbers::pi / 180.0;
    const double outer = dial.Outer() - rules.Padding;
    // Unlike DrawLabel, this shrinks each form down to the least size before trying the next, so
    // order alone decides.
    for (const LabelForm& form : forms) {
        const QString text = form.Lines.join(u' ');
        QFont font = painter.font();
        for (; font.pixelSize() >= rules.Least; font.setPixelSize(font.pixelSize() - 1)) {
            const QFontMetricsF metrics(font);
            const double width = metrics.horizontalAdvance(text);
            const double inner = outer - width;
            // The text hangs inwards from the outer edge; one too long would run into the centre
            // disc.
            if (inner < dial.Inner() + rules.Padding) continue;
            // The sector is narrowest at the text's inner end, so the height is checked there: at
            // 100 from the centre, 10 degrees give about 17.5, less the padding on both sides.
            if (2 * inner * std::tan(halfSpan) - 2 * rules.Padding < metrics.height()) continue;
            painter.save();
            painter.setFont(font);
            painter.translate(dial.At(place.Angle, (inner + outer) / 2));
            // At 90 degrees the rotation is 0 and at 270 it is 360, so text is upright on both
            // sides.
            painter.rotate(place.Angle + (place.Angle < 180.0 ? -90.0 : 90.0));
            painter.drawText(
                QRectF(-width / 2 - 1, -metrics.height() / 2, width + 2, metrics.height()),
                Qt::AlignCenter, text);
            painter.restore();
            if (rules.Counted != nullptr) {
                rules.Counted->Drawn(text, font);
                if (form.Short) ++rules.Counted->ShortForms;
            }
            return true;
        }
    }
    return false;
}

std::vector<LabelForm> MeridianForms(int meridian) {
    const QString name = MeridianText(meridian);
    std::vector<LabelForm> forms{{{name}, false}};
    // Just the first space splits the name, so any further words share the second line; a single
    // word gets no two-line form.
    if (const qsizetype space = name.indexOf(u' '); space > 0) {
        forms.push_back({{name.left(space), name.mid(space + 1)}, false});
    }
    forms.push_back({{MeridianShortName(meridian)}, true});
    return forms;
}

std::vector<LabelForm> TimeForms(const QString& time) {
    std::vector<LabelForm> forms{{{time}, false}};
    const QStringList runs = time.split(QStringLiteral(", "));
    if (runs.size() > 1) {
        forms.push_back({runs, false});
        // "00:00-00:59, 23:00-23:59" shortens to "00:00-23:59", the gap between the runs no longer
        // showing. A time of one run has no short form, so DrawLabel gives up on it once the least
        // size is too wide.
        forms.push_back(
            {{runs.first().section(u'-', 0, 0) + u'-' + runs.last().section(u'-', 1)}, true});
    }
    return forms;
}

std::vector<LabelForm> PointForms(const ActivePoint& point) {
    return {{{ShortPoint(point)}, false}, {{TextOf(LabelOf(point.PointIndex))}, true}};
}

}  // namespace kelvaro
