// The dial is laid out in fractions of its radius, so the screen, a printer
// and a picture export all get the same drawing at any size; fonts follow
// the radius too and shrink only where a sector is too narrow for them.
#include "OrganClock.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "CalendarDate.h"
#include "ClassicalPoints.h"
#include "CoreTerms.h"
#include "CoreText.h"
#include "CycleCodes.h"
#include "MeridianColors.h"
#include "MomentQuery.h"
#include "PointLabels.h"

namespace kelvaro {
namespace {

constexpr double SectorSpan = 360.0 / PeriodsPerDay;
constexpr double InnerFraction = 0.28;   // the centre disc with the date
constexpr double OuterFraction = 0.925;  // sectors end here; the ticks run to the rim
constexpr double TickFraction = 0.945;

struct Dial {
    QPointF Centre;
    double Radius = 0;

    double Inner() const { return InnerFraction * Radius; }
    double Outer() const { return OuterFraction * Radius; }

    // A point at `radius` from the centre, `angle` degrees clockwise from the top.
    QPointF At(double angle, double radius) const {
        const double a = angle * std::numbers::pi / 180.0;
        return Centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
    }
    QRectF Circle(double radius) const {
        return {Centre.x() - radius, Centre.y() - radius, 2 * radius, 2 * radius};
    }
};

// Room is left round the face for the focus frame and the pen of the rim.
Dial DialIn(const QRectF& area) {
    const double side = std::min(area.width(), area.height());
    const double margin = std::max(3.0, 0.025 * side);
    return {area.center(), std::max(0.0, side / 2 - margin)};
}

double AngleOfMinute(double minute) { return minute * 360.0 / MinutesPerDay; }

double StartAngle(int doubleHour) { return AngleOfMinute(PeriodStartMinute(doubleHour)); }

bool HasDate(const OrganClockContent& content) { return !content.Schedule.Rows.empty(); }

bool IsPeriod(int doubleHour) { return doubleHour >= 0 && doubleHour < PeriodsPerDay; }

const PeriodPoints& PeriodAtHour(const OrganClockContent& content, int doubleHour) {
    return content.Schedule.Periods[static_cast<std::size_t>(doubleHour)];
}

// One coloured sector: a period by the clock, a row of the table by the sun.
struct Sector {
    double Start = 0;  // degrees clockwise from midnight at the top
    double Span = SectorSpan;
    const PeriodPoints* Period = nullptr;
    QString Time;

    double Middle() const { return Start + Span / 2; }
};

bool ByRows(const OrganClockContent& content) {
    return std::any_of(content.Schedule.Rows.begin(), content.Schedule.Rows.end(),
                       [](const ScheduleRow& row) { return row.Solar; });
}

// The sector of the current and of the selected period or row, or -1.
int HighlightedSector(const OrganClockContent& content) {
    return ByRows(content) ? content.HighlightedRow : content.HighlightedPeriod;
}
int SelectedSector(const OrganClockContent& content) {
    return ByRows(content) ? content.SelectedRow : content.SelectedPeriod;
}

// By the sun the dial runs in real time from the date's first clock minute
// to its last, so a day the clocks switch is 23 or 25 hours round and a
// repeated hour gets its own arc; an ordinary day is the clock's 24 hours.
struct RealDay {
    UtcMinute First = 0;
    double Length = MinutesPerDay;

    double Angle(UtcMinute instant) const { return (instant - First) * 360.0 / Length; }
};

RealDay RealDayOf(const DaySchedule& schedule) {
    const ScheduleRow& first = schedule.Rows.front();
    const ScheduleRow& last = schedule.Rows.back();
    const UtcMinute start = first.Start - first.Interval.First;
    const UtcMinute end = last.End + (MinutesPerDay - 1 - last.Interval.Last);
    return {start, static_cast<double>(std::max<UtcMinute>(1, end - start))};
}

std::vector<Sector> SectorsOf(const OrganClockContent& content) {
    std::vector<Sector> sectors;
    if (!HasDate(content)) {
        for (int h = 0; h < PeriodsPerDay; ++h)
            sectors.push_back({StartAngle(h), SectorSpan, nullptr, {}});
        return sectors;
    }
    const DaySchedule& schedule = content.Schedule;
    if (!ByRows(content)) {
        for (int h = 0; h < PeriodsPerDay; ++h) {
            sectors.push_back({StartAngle(h), SectorSpan, &PeriodAtHour(content, h),
                               OrganClock::SectorSpan(schedule, h)});
        }
        return sectors;
    }
    const RealDay day = RealDayOf(schedule);
    for (const ScheduleRow& row : schedule.Rows) {
        const double start = day.Angle(row.Start);
        sectors.push_back(
            {start, day.Angle(row.End) - start, &row.Period, IntervalText(row.Interval)});
    }
    return sectors;
}

// The angle of a clock minute of the shown date: the hand's place.
double AngleOfClockMinute(const OrganClockContent& content, int minute) {
    const int clamped = std::clamp(minute, 0, MinutesPerDay - 1);
    if (!HasDate(content) || !ByRows(content)) return AngleOfMinute(clamped);
    const int row = content.Schedule.RowAt(clamped);
    if (row < 0) return AngleOfMinute(clamped);
    const ScheduleRow& at = content.Schedule.Rows[static_cast<std::size_t>(row)];
    return RealDayOf(content.Schedule).Angle(at.Start + (clamped - at.Interval.First));
}

QPainterPath SectorPath(const Dial& dial, const Sector& sector, double inner, double outer) {
    const double start = sector.Start;
    // QPainterPath counts degrees counter-clockwise from three o'clock.
    QPainterPath path;
    path.moveTo(dial.At(start, outer));
    path.arcTo(dial.Circle(outer), 90 - start, -sector.Span);
    path.lineTo(dial.At(start + sector.Span, inner));
    path.arcTo(dial.Circle(inner), 90 - start - sector.Span, sector.Span);
    path.closeSubpath();
    return path;
}

// The dial's label: the period as one span of the clock, 23:00-00:59 for Zi.
QString SpanText(int doubleHour) {
    return MinuteText(PeriodStartMinute(doubleHour)) + u'-' +
           MinuteText(PeriodLastMinute(doubleHour));
}

// A sector's time: the Zi period opens and closes the same calendar day, so
// it has two intervals.
QString IntervalsText(const DaySchedule& schedule, int doubleHour) {
    const QString own = OwnIntervalsText(schedule, doubleHour);
    return own.isEmpty() ? SpanText(doubleHour) : own;
}

// The meridians' short forms, as acupuncture writes them, in the order of
// MeridianNames.
QString MeridianShortName(int meridian) {
    static const char* const names[] = {QT_TRANSLATE_NOOP("kelvaro::OrganClock", "LU"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "SP"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "HT"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "KI"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "LR"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "PC"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "LI"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "ST"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "SI"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "BL"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "GB"),
                                        QT_TRANSLATE_NOOP("kelvaro::OrganClock", "TE")};
    return meridian >= 0 && meridian < 12 ? OrganClock::tr(names[meridian]) : QString();
}

QString ShortPoint(const ActivePoint& point) {
    return TextOf(LabelOf(point.PointIndex)) + QLatin1Char(' ') + QLatin1Char(point.Side);
}

// Text on a sector fill: the palette's own text where it reads well enough,
// otherwise black or white.
QColor TextOn(const QColor& fill, const QPalette& palette) {
    const QColor text = palette.color(QPalette::WindowText);
    return ContrastRatio(fill, text) >= 4.5 ? text : MeridianTextColor(fill);
}

// One line of a sector, centred on the sector's middle at `radius` and turned
// along the rim; the lower half is turned the other way so no text stands on
// its head.
struct SectorLine {
    QString Text;
    double Radius = 0;
    double Span = SectorSpan;
};

bool Turned(double angle) { return angle > 90.0 && angle < 270.0; }

double Rotation(double angle) { return Turned(angle) ? angle + 180.0 : angle; }

// The widest a line of `height` may be at `radius` inside a sector.
double RoomAt(double radius, double height, double padding, double span = SectorSpan) {
    // Past a quarter of the dial the chord is no longer what limits a line.
    const double halfSpan = std::min(span, 90.0) / 2 * std::numbers::pi / 180.0;
    return std::max(0.0, 2 * (radius - height / 2) * std::tan(halfSpan) - 2 * padding);
}

// The largest pixel size up to `preferred` at which every line fits its room.
double FittingSize(const QFont& font, double preferred, double minimum, double padding,
                   const std::vector<SectorLine>& lines) {
    double size = preferred;
    for (const SectorLine& line : lines) {
        QFont probe = font;
        probe.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
        const QFontMetricsF metrics(probe);
        const double width = metrics.horizontalAdvance(line.Text);
        const double room = RoomAt(line.Radius, metrics.height(), padding, line.Span);
        if (width > room && width > 0) size = std::max(minimum, size * room / width);
    }
    return size;
}

QFont SizedFont(QFont font, double pixels, bool bold = false) {
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels))));
    font.setBold(bold);
    return font;
}

// The painter's device's pixels for a size in points: what no label of
// the dial goes under, on the screen as on paper.
double PixelsOfPoints(const QPainter& painter, double points) {
    const QPaintDevice* device = painter.device();
    const int dpi = device != nullptr && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    return std::ceil(points * dpi / 72.0 - 0.01);
}

// What the labels of one drawing came to.
struct Tally {
    int Cut = 0;         // lines of a whole period's sector not drawn in full
    int ShortForms = 0;  // lines drawn in a short form
    double SmallestPixels = 0;
    QStringList Texts;

    void Drawn(const QString& text, const QFont& font) {
        Texts << text;
        const double pixels = font.pixelSize();
        if (SmallestPixels == 0 || pixels < SmallestPixels) SmallestPixels = pixels;
    }
};

// One way to write a label: its lines, innermost last on the upper half of
// the dial, and whether it is a short form of the label.
struct LabelForm {
    QStringList Lines;
    bool Short = false;
};

// The font, no smaller than `least` pixels and no larger than `font`, at
// which every line of `form` fits its room around `radius`; none if even
// `least` is too large.
std::optional<QFont> FontFitting(QFont font, const LabelForm& form, double radius, double span,
                                 double padding, double least) {
    for (;;) {
        const QFontMetricsF metrics(font);
        const double height = metrics.height() * (form.Lines.size() > 1 ? 0.92 : 1.0);
        double worst = 1.0;  // the share of its room the widest line takes
        for (qsizetype i = 0; i < form.Lines.size(); ++i) {
            const double shift = (static_cast<double>(i) - (form.Lines.size() - 1) / 2.0) * height;
            const double room = RoomAt(radius + std::abs(shift), metrics.height(), padding, span);
            const double width = metrics.horizontalAdvance(form.Lines[i]);
            worst = std::max(worst, room > 0 ? width / room : 1e9);
        }
        if (worst <= 1.0) return font;
        const int smaller =
            std::min(font.pixelSize() - 1, static_cast<int>(std::floor(font.pixelSize() / worst)));
        if (smaller < least) return std::nullopt;
        font.setPixelSize(smaller);
    }
}

void DrawTurned(QPainter& painter, const Dial& dial, double angle, double radius,
                const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    painter.save();
    painter.setFont(font);
    painter.translate(dial.At(angle, radius));
    painter.rotate(Rotation(angle));
    painter.drawText(QRectF(-width / 2 - 1, -metrics.height() / 2, width + 2, metrics.height()),
                     Qt::AlignCenter, text);
    painter.restore();
}

// Draws a label whole, never under `least` pixels: the first of its full
// forms that fits at the painter's font, else the first that fits smaller,
// else a short form. Returns the form drawn, or -1 where none fits and
// nothing is drawn.
int DrawLabel(QPainter& painter, const Dial& dial, double angle, double radius, double span,
              const std::vector<LabelForm>& forms, double padding, double least, Tally* tally) {
    std::size_t f = 0;
    std::optional<QFont> font;
    for (const int pass : {0, 1, 2}) {
        for (f = 0; f < forms.size() && !font; ++f) {
            if (forms[f].Short != (pass == 2)) continue;
            font = FontFitting(painter.font(), forms[f], radius, span, padding,
                               pass == 0 ? painter.font().pixelSize() : least);
            if (font) break;
        }
        if (font) break;
    }
    if (font) {
        const LabelForm& form = forms[f];
        const double height = QFontMetricsF(*font).height() * (form.Lines.size() > 1 ? 0.92 : 1.0);
        for (qsizetype i = 0; i < form.Lines.size(); ++i) {
            // On the turned lower half the first line is the inner one.
            double shift = (static_cast<double>(i) - (form.Lines.size() - 1) / 2.0) * height;
            if (Turned(angle)) shift = -shift;
            DrawTurned(painter, dial, angle, radius - shift, form.Lines[i], *font);
            if (tally != nullptr) tally->Drawn(form.Lines[i], *font);
        }
        if (tally != nullptr && form.Short) ++tally->ShortForms;
        return static_cast<int>(f);
    }
    return -1;
}

// A label along the radius, for a sector too narrow to hold it across: it
// reads outwards on the right half and inwards on the left; false where it
// does not fit there either.
bool DrawAlongRadius(QPainter& painter, const Dial& dial, double angle, double span,
                     const std::vector<LabelForm>& forms, double padding, double least,
                     Tally* tally) {
    const double halfSpan = std::min(span, 90.0) / 2 * std::numbers::pi / 180.0;
    for (const LabelForm& form : forms) {
        const QString text = form.Lines.join(u' ');
        QFont font = painter.font();
        for (; font.pixelSize() >= least; font.setPixelSize(font.pixelSize() - 1)) {
            const QFontMetricsF metrics(font);
            const double width = metrics.horizontalAdvance(text);
            const double outer = dial.Outer() - padding;
            const double inner = outer - width;
            if (inner < dial.Inner() + padding) continue;
            if (2 * inner * std::tan(halfSpan) - 2 * padding < metrics.height()) continue;
            painter.save();
            painter.setFont(font);
            painter.translate(dial.At(angle, (inner + outer) / 2));
            painter.rotate(angle + (angle < 180.0 ? -90.0 : 90.0));
            painter.drawText(
                QRectF(-width / 2 - 1, -metrics.height() / 2, width + 2, metrics.height()),
                Qt::AlignCenter, text);
            painter.restore();
            if (tally != nullptr) {
                tally->Drawn(text, font);
                if (form.Short) ++tally->ShortForms;
            }
            return true;
        }
    }
    return false;
}

// The meridian's name on one line, else its words on two lines, else its
// short form ("GB").
std::vector<LabelForm> MeridianForms(int meridian) {
    const QString name = MeridianText(meridian);
    std::vector<LabelForm> forms{{{name}, false}};
    if (const qsizetype space = name.indexOf(u' '); space > 0) {
        forms.push_back({{name.left(space), name.mid(space + 1)}, false});
    }
    forms.push_back({{MeridianShortName(meridian)}, true});
    return forms;
}

// A sector's time on one line; a time of several runs (a switch of the
// clocks) also a run to a line; else the first reading to the last.
std::vector<LabelForm> TimeForms(const QString& time) {
    std::vector<LabelForm> forms{{{time}, false}};
    const QStringList runs = time.split(QStringLiteral(", "));
    if (runs.size() > 1) {
        forms.push_back({runs, false});
        forms.push_back(
            {{runs.first().section(u'-', 0, 0) + u'-' + runs.last().section(u'-', 1)}, true});
    }
    return forms;
}

// "K34 L", else the label alone.
std::vector<LabelForm> PointForms(const ActivePoint& point) {
    return {{{ShortPoint(point)}, false}, {{TextOf(LabelOf(point.PointIndex))}, true}};
}

// By the sun a period cut by midnight or by a switch of the clocks leaves
// narrow parts; their text shrinks on its own, and the dial's sizes and
// legibility are taken from the sectors of a whole period's width.
constexpr double NarrowSpan = SectorSpan * 0.75;
// Too narrow for any text at all: a few minutes of a period.
constexpr double SliverSpan = SectorSpan / 8;

struct Layout {
    double Time, Code, Meridian, Point;
};
constexpr Layout Radii{0.86, 0.765, 0.645, 0.455};

void PaintSectors(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                  const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const double r = dial.Radius;
    const std::vector<Sector> sectors = SectorsOf(content);
    const int highlighted = HighlightedSector(content);
    // The current sector is lifted to the rim and drawn last so its outline
    // lies on top of its neighbours.
    std::vector<int> order(sectors.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    if (highlighted >= 0 && highlighted < static_cast<int>(order.size())) {
        std::swap(order[static_cast<std::size_t>(highlighted)], order.back());
    }
    for (const int i : order) {
        const Sector& sector = sectors[static_cast<std::size_t>(i)];
        const bool current = i == highlighted;
        const QPainterPath path =
            SectorPath(dial, sector, dial.Inner(), current ? r * 0.995 : dial.Outer());
        const QColor fill = sector.Period != nullptr
                                ? MeridianColor(sector.Period->Meridian, palette)
                                : palette.color(QPalette::Button);
        painter.setPen(current ? QPen(palette.color(QPalette::WindowText), std::max(2.0, r * 0.014),
                                      Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                               : QPen(window, std::max(1.0, r * 0.008)));
        painter.setBrush(fill);
        painter.drawPath(path);
    }
}

void PaintTicks(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                const QPalette& palette) {
    const double r = dial.Radius;
    QColor tick = palette.color(QPalette::WindowText);
    for (const auto& [hour, angle] : OrganClock::HourTicks(content)) {
        // The odd hours are the periods' boundaries and get the long ticks.
        const bool boundary = hour % 2 == 1;
        tick.setAlphaF(boundary ? 0.9f : 0.55f);
        painter.setPen(
            QPen(tick, std::max(1.0, r * (boundary ? 0.012 : 0.008)), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(dial.At(angle, r * (boundary ? TickFraction : 0.965)), dial.At(angle, r));
    }
}

// `tally`, when given, counts what the labels came to.
void PaintLabels(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                 const QPalette& palette, double leastPoints, Tally* tally = nullptr) {
    const double r = dial.Radius;
    const double padding = std::max(1.5, r * 0.012);
    const QFont base = painter.font();
    const double least = PixelsOfPoints(painter, leastPoints);

    const std::vector<Sector> sectors = SectorsOf(content);
    const auto wide = [](const Sector& sector) { return sector.Span >= NarrowSpan; };
    std::vector<SectorLine> times, codes, points;
    for (const Sector& sector : sectors) {
        if (!wide(sector)) continue;
        // A period that a switch of the clocks cuts into runs ("01:00-02:59,
        // 02:00-02:59") has a label of its own length, written in its own
        // form rather than shrinking every sector's time with it.
        if (!sector.Time.contains(u','))
            times.push_back({sector.Time, Radii.Time * r, sector.Span});
        codes.push_back({TextOf(sector.Period->HourCode), Radii.Code * r, sector.Span});
        points.push_back(
            {ShortPoint(sector.Period->For(content.IsMan)), Radii.Point * r, sector.Span});
    }
    const auto sized = [&](double share, const std::vector<SectorLine>& lines, bool bold) {
        return SizedFont(base,
                         FittingSize(SizedFont(base, 1, bold), std::max(least, r * share), least,
                                     padding, lines),
                         bold);
    };
    const QFont timeFont = sized(0.064, times, false);
    const QFont codeFont = sized(0.062, codes, false);
    const QFont pointFont = sized(0.088, points, true);

    // One size for all names: the largest at which each fits on one line or
    // on two, but not below a size that stays easy to read; a name that
    // does not fit then takes its short form in its own sector.
    double meridianSize = std::max(least, r * 0.062);
    for (; meridianSize > std::max(least, r * 0.054); meridianSize -= 0.5) {
        const QFont font = SizedFont(base, meridianSize);
        bool fits = true;
        for (std::size_t i = 0; i < sectors.size() && fits; ++i) {
            const Sector& sector = sectors[i];
            if (!wide(sector)) continue;
            const std::vector<LabelForm> forms = MeridianForms(sector.Period->Meridian);
            fits = std::any_of(forms.begin(), forms.end() - 1, [&](const LabelForm& form) {
                return FontFitting(font, form, Radii.Meridian * r, sector.Span, padding,
                                   font.pixelSize())
                    .has_value();
            });
        }
        if (fits) break;
    }
    const QFont meridianFont = SizedFont(base, std::max(meridianSize, least));

    for (const Sector& sector : sectors) {
        if (sector.Span < SliverSpan) continue;
        const PeriodPoints& period = *sector.Period;
        const double angle = sector.Middle();
        const QColor text = TextOn(MeridianColor(period.Meridian, palette), palette);
        QColor soft = text;
        soft.setAlphaF(0.85f);
        const std::vector<LabelForm> pointForms = PointForms(period.For(content.IsMan));
        if (!wide(sector)) {
            // A narrow part of a period (by the sun): its point above all,
            // across the sector where it fits, else along its radius; the
            // other lines only where they fit whole.
            painter.setPen(text);
            painter.setFont(pointFont);
            if (DrawLabel(painter, dial, angle, Radii.Point * r, sector.Span, pointForms, padding,
                          least, tally) < 0) {
                DrawAlongRadius(painter, dial, angle, sector.Span, pointForms, padding, least,
                                tally);
                continue;
            }
            painter.setPen(soft);
            painter.setFont(timeFont);
            DrawLabel(painter, dial, angle, Radii.Time * r, sector.Span, TimeForms(sector.Time),
                      padding, least, tally);
            painter.setFont(codeFont);
            DrawLabel(painter, dial, angle, Radii.Code * r, sector.Span,
                      {{{TextOf(period.HourCode)}, false}}, padding, least, tally);
            painter.setPen(text);
            painter.setFont(meridianFont);
            DrawLabel(painter, dial, angle, Radii.Meridian * r, sector.Span,
                      MeridianForms(period.Meridian), padding, least, tally);
            continue;
        }
        // A whole period's sector: a line not drawn in full is counted,
        // except a name in its short form.
        const auto count = [tally](int drawn, bool cut) {
            if (tally != nullptr && (drawn < 0 || cut)) ++tally->Cut;
        };
        painter.setPen(soft);
        painter.setFont(timeFont);
        const std::vector<LabelForm> timeForms = TimeForms(sector.Time);
        const int time = DrawLabel(painter, dial, angle, Radii.Time * r, sector.Span, timeForms,
                                   padding, least, tally);
        count(time, time >= 0 && timeForms[static_cast<std::size_t>(time)].Short);
        painter.setFont(codeFont);
        count(DrawLabel(painter, dial, angle, Radii.Code * r, sector.Span,
                        {{{TextOf(period.HourCode)}, false}}, padding, least, tally),
              false);
        painter.setPen(text);
        painter.setFont(meridianFont);
        count(DrawLabel(painter, dial, angle, Radii.Meridian * r, sector.Span,
                        MeridianForms(period.Meridian), padding, least, tally),
              false);
        painter.setFont(pointFont);
        const int point = DrawLabel(painter, dial, angle, Radii.Point * r, sector.Span, pointForms,
                                    padding, least, tally);
        count(point, point > 0);
    }
    painter.setFont(base);
}

// The classical points on a pale ring between the centre disc and the
// active point, in italics: points on the body, kept apart from the point
// on the fingers. Drawn only where the ring holds them at a legible size;
// the table's column has them always.
constexpr double ClassicalOuter = 0.395;
constexpr double ClassicalOwnRadius = 0.355;
constexpr double ClassicalBeforeRadius = 0.315;

QString ClassicalOwnText(const ClassicalPoints& points) {
    return OrganClock::tr("H %1  S %2").arg(TextOf(points.Own.Horary), TextOf(points.Own.Sedation));
}

QString ClassicalBeforeText(const ClassicalPoints& points) {
    return OrganClock::tr("T %1").arg(TextOf(points.Before.Tonification));
}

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
    const double padding = std::max(1.5, r * 0.012);
    const QFont font = ClassicalFont(painter, dial, leastPoints);
    for (const Sector& sector : SectorsOf(content)) {
        if (sector.Span < NarrowSpan) continue;
        const ClassicalPoints points = ClassicalPointsOf(sector.Period->Meridian);
        for (const auto& [text, radius] :
             {std::pair{ClassicalOwnText(points), ClassicalOwnRadius},
              std::pair{ClassicalBeforeText(points), ClassicalBeforeRadius}}) {
            if (!FontFitting(font, {{text}, false}, radius * r, sector.Span, padding,
                             font.pixelSize())) {
                return false;
            }
        }
    }
    return true;
}

void PaintClassical(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                    const QPalette& palette, double leastPoints, Tally* tally = nullptr) {
    if (!ClassicalFits(painter, dial, content, leastPoints)) return;
    const double r = dial.Radius;
    QColor band = palette.color(QPalette::Base);
    band.setAlphaF(0.82f);
    QPainterPath ring;
    ring.addEllipse(dial.Circle(ClassicalOuter * r));
    ring.addEllipse(dial.Circle(dial.Inner()));
    painter.setPen(QPen(palette.color(QPalette::Mid), std::max(1.0, r * 0.004), Qt::DashLine));
    painter.setBrush(band);
    painter.drawPath(ring);
    const double padding = std::max(1.5, r * 0.012);
    const double least = PixelsOfPoints(painter, leastPoints);
    const QFont base = painter.font();
    painter.setFont(ClassicalFont(painter, dial, leastPoints));
    painter.setPen(palette.color(QPalette::Text));
    for (const Sector& sector : SectorsOf(content)) {
        if (sector.Span < NarrowSpan) continue;
        const ClassicalPoints points = ClassicalPointsOf(sector.Period->Meridian);
        DrawLabel(painter, dial, sector.Middle(), ClassicalOwnRadius * r, sector.Span,
                  {{{ClassicalOwnText(points)}, false}}, padding, least, tally);
        DrawLabel(painter, dial, sector.Middle(), ClassicalBeforeRadius * r, sector.Span,
                  {{{ClassicalBeforeText(points)}, false}}, padding, least, tally);
    }
    painter.setFont(base);
}

void PaintSelection(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                    const QPalette& palette) {
    const std::vector<Sector> sectors = SectorsOf(content);
    const int selected = SelectedSector(content);
    if (selected < 0 || selected >= static_cast<int>(sectors.size())) return;
    const Sector& sector = sectors[static_cast<std::size_t>(selected)];
    const double r = dial.Radius;
    const double width = std::max(2.5, r * 0.022);
    const bool current = selected == HighlightedSector(content);
    // Drawn inside the sector's edge, so it stays clear of the current
    // period's outline when both mark the same sector.
    const double inset = width / 2 + (current ? std::max(2.0, r * 0.014) : 0.0);
    const double outer = (current ? r * 0.995 : dial.Outer()) - inset;
    const double inner = dial.Inner() + inset;
    const double start = sector.Start;
    const double span = sector.Span;
    const double slip =
        std::min(span / 4, inset / ((inner + outer) / 2) * 180.0 / std::numbers::pi);
    QPainterPath path;
    path.moveTo(dial.At(start + slip, outer));
    path.arcTo(dial.Circle(outer), 90 - start - slip, -(span - 2 * slip));
    path.lineTo(dial.At(start + span - slip, inner));
    path.arcTo(dial.Circle(inner), 90 - start - span + slip, span - 2 * slip);
    path.closeSubpath();
    painter.setPen(
        QPen(palette.color(QPalette::Highlight), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void PaintCentre(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                 const QPalette& palette, double leastPoints, Tally* tally) {
    const double r = dial.Radius;
    painter.setPen(QPen(palette.color(QPalette::Mid), std::max(1.0, r * 0.006)));
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawEllipse(dial.Circle(dial.Inner() - std::max(1.0, r * 0.012)));
    if (!HasDate(content)) return;
    const QFont base = painter.font();
    const double least = PixelsOfPoints(painter, leastPoints);
    const QString date = IsoDateText(content.Schedule.Date);
    const QString weekday = WeekdayText(WeekdayOf(content.Schedule.Date));
    const QString dayCode =
        OrganClock::tr("Day %1").arg(TextOf(DayPairAt(content.Schedule.DayEntry)));
    double room = 2 * dial.Inner() * 0.78;
    QFont dateFont = SizedFont(base, std::max(least, r * 0.068), true);
    const double dateWidth = QFontMetricsF(dateFont).horizontalAdvance(date);
    if (dateWidth > room) {
        dateFont = SizedFont(base, std::max(least, dateFont.pixelSize() * room / dateWidth), true);
    }
    const QFont smallFont =
        SizedFont(base, std::max(least, std::min(r * 0.056, dateFont.pixelSize() * 0.9)));
    // Never cut: at the least size a text may reach past the disc's inner room.
    for (const auto& [text, font] : {std::pair{date, dateFont}, std::pair{weekday, smallFont},
                                     std::pair{dayCode, smallFont}}) {
        room = std::max(room, QFontMetricsF(font).horizontalAdvance(text) + 2);
    }
    const double dateHeight = QFontMetricsF(dateFont).height();
    const double smallHeight = QFontMetricsF(smallFont).height();
    const double top = dial.Centre.y() - (dateHeight + 2 * smallHeight) / 2;
    const double left = dial.Centre.x() - room / 2;
    QColor soft = palette.color(QPalette::Text);
    soft.setAlphaF(0.75f);
    painter.setPen(soft);
    painter.setFont(smallFont);
    painter.drawText(QRectF(left, top, room, smallHeight), Qt::AlignCenter, weekday);
    painter.setPen(palette.color(QPalette::Text));
    painter.setFont(dateFont);
    painter.drawText(QRectF(left, top + smallHeight, room, dateHeight), Qt::AlignCenter, date);
    painter.setPen(soft);
    painter.setFont(smallFont);
    painter.drawText(QRectF(left, top + smallHeight + dateHeight, room, smallHeight),
                     Qt::AlignCenter, dayCode);
    if (tally != nullptr) {
        tally->Drawn(weekday, smallFont);
        tally->Drawn(date, dateFont);
        tally->Drawn(dayCode, smallFont);
    }
    if (content.Classical && ClassicalFits(painter, dial, content, leastPoints)) {
        QFont note = smallFont;
        note.setItalic(true);
        painter.setFont(note);
        const QString ring = OrganClock::tr("ring: on the body");
        const double width = std::max(room, QFontMetricsF(note).horizontalAdvance(ring) + 2);
        painter.drawText(QRectF(dial.Centre.x() - width / 2, top + 2 * smallHeight + dateHeight,
                                width, smallHeight),
                         Qt::AlignCenter, ring);
        if (tally != nullptr) tally->Drawn(ring, note);
    }
    painter.setFont(base);
}

// The hand keeps off the sector's text, which is what the current period is
// read for: a needle through the rim, where the lifted sector has no text,
// and a notch on the centre disc on the same line.
void PaintHand(QPainter& painter, const Dial& dial, double angle, const QPalette& palette) {
    const double r = dial.Radius;
    const double width = std::max(2.0, r * 0.018);
    const QColor halo = palette.color(QPalette::Window);
    const QColor hand = palette.color(QPalette::WindowText);
    const QPointF tip = dial.At(angle, r * 0.90);
    const QPointF head = dial.At(angle, r * 1.0);
    painter.setPen(QPen(halo, width * 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(tip, head);
    painter.setPen(QPen(hand, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(tip, head);
    painter.setPen(QPen(halo, width * 0.6));
    painter.setBrush(hand);
    painter.drawEllipse(head, width * 1.6, width * 1.6);

    const double inner = dial.Inner();
    const double side = std::max(3.0, r * 0.035);
    const double spread = side / inner * 180.0 / std::numbers::pi;
    const QPolygonF notch{dial.At(angle, inner + side * 0.9), dial.At(angle - spread, inner - side),
                          dial.At(angle + spread, inner - side)};
    painter.setPen(
        QPen(halo, std::max(1.0, width * 0.4), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolygon(notch);
}

// The sectors and the ticks: everything that does not change with the time.
void PaintFace(QPainter& painter, const Dial& dial, const OrganClockContent& content,
               const QPalette& palette) {
    PaintSectors(painter, dial, content, palette);
    PaintTicks(painter, dial, content, palette);
}

// The labels, the selection, the centre and the hand, over the face.
void PaintOverFace(QPainter& painter, const Dial& dial, const OrganClockContent& content,
                   const QPalette& palette, double leastPoints, Tally* tally = nullptr) {
    if (HasDate(content)) PaintLabels(painter, dial, content, palette, leastPoints, tally);
    if (HasDate(content) && content.Classical)
        PaintClassical(painter, dial, content, palette, leastPoints, tally);
    PaintSelection(painter, dial, content, palette);
    PaintCentre(painter, dial, content, palette, leastPoints, tally);
    if (content.NowMinute)
        PaintHand(painter, dial, AngleOfClockMinute(content, *content.NowMinute), palette);
}

void SetClockHints(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

std::vector<QString> SpansOf(const OrganClockContent& content) {
    std::vector<QString> spans;
    for (const Sector& sector : SectorsOf(content)) {
        if (HasDate(content)) spans.push_back(sector.Time);
    }
    return spans;
}

}  // namespace

OrganClock::OrganClock(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(tr("Organ clock"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleDescription(Description(content_));
}

void OrganClock::SetContent(const OrganClockContent& content) {
    const LegibleKey key{content.Schedule.Date, content.IsMan, SpansOf(content)};
    if (!(key == legibleKey_)) {
        legibleKey_ = key;
        legibleSide_ = -1;
        updateGeometry();
    }
    content_ = content;
    setAccessibleDescription(Description(content_));
    update();
}

const OrganClockContent& OrganClock::Content() const { return content_; }

void OrganClock::Paint(QPainter& painter, const QRectF& area, const OrganClockContent& content,
                       const QPalette& palette, double leastPoints) {
    const Dial dial = DialIn(area);
    if (dial.Radius < 8) return;
    painter.save();
    SetClockHints(painter);
    PaintFace(painter, dial, content, palette);
    PaintOverFace(painter, dial, content, palette, leastPoints);
    painter.restore();
}

namespace {

// The angle from 12 o'clock, clockwise in degrees, of a point on the ring
// of sectors; none off the ring.
std::optional<double> AngleOnRing(const QRectF& area, const QPointF& position) {
    const Dial dial = DialIn(area);
    const QPointF offset = position - dial.Centre;
    const double distance = std::hypot(offset.x(), offset.y());
    if (dial.Radius <= 0 || distance < dial.Inner() || distance > dial.Radius) return std::nullopt;
    const double angle = std::atan2(offset.x(), -offset.y()) * 180.0 / std::numbers::pi;
    return angle < 0 ? angle + 360.0 : angle;
}

}  // namespace

int OrganClock::PeriodAt(const QRectF& area, const QPointF& position) {
    const std::optional<double> angle = AngleOnRing(area, position);
    if (!angle) return -1;
    const int minute =
        std::min(MinutesPerDay - 1, static_cast<int>(*angle * MinutesPerDay / 360.0));
    return DoubleHourOf(minute);
}

int OrganClock::PeriodAt(const QPointF& position) const {
    return PeriodAt(QRectF(rect()), position);
}

int OrganClock::SectorAt(const QRectF& area, const OrganClockContent& content,
                         const QPointF& position) {
    if (!ByRows(content)) return PeriodAt(area, position);
    const std::optional<double> onRing = AngleOnRing(area, position);
    if (!onRing) return -1;
    const double angle = *onRing;
    const std::vector<Sector> sectors = SectorsOf(content);
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        if (angle >= sectors[i].Start && angle < sectors[i].Start + sectors[i].Span)
            return static_cast<int>(i);
    }
    return -1;
}

bool OrganClock::ShowsRows(const OrganClockContent& content) { return ByRows(content); }

std::vector<std::pair<double, double>> OrganClock::SectorArcs(const OrganClockContent& content) {
    std::vector<std::pair<double, double>> arcs;
    for (const Sector& sector : SectorsOf(content)) arcs.emplace_back(sector.Start, sector.Span);
    return arcs;
}

// By the sun the dial runs in real time, so an hour's tick stands where the
// hand stands at that reading: on a switch day the hours move with the
// sectors, and a skipped hour has no tick.
std::vector<std::pair<int, double>> OrganClock::HourTicks(const OrganClockContent& content) {
    std::vector<std::pair<int, double>> ticks;
    const bool byRows = HasDate(content) && ByRows(content);
    for (int hour = 0; hour < 24; ++hour) {
        if (byRows && content.Schedule.RowAt(hour * 60) < 0) continue;
        ticks.emplace_back(hour, AngleOfClockMinute(content, hour * 60));
    }
    return ticks;
}

QString OrganClock::Description(const OrganClockContent& content) {
    if (!HasDate(content)) return tr("No date shown.");
    const DaySchedule& schedule = content.Schedule;
    const QString person = content.IsMan ? tr("man") : tr("woman");
    const auto period = [&](int doubleHour) {
        const PeriodPoints& p = PeriodAtHour(content, doubleHour);
        QString said =
            tr("%1, hour code %2, %3 meridian, %4: %5")
                .arg(IntervalsText(schedule, doubleHour), TextOf(p.HourCode),
                     MeridianText(p.Meridian), person, PointSummaryText(p.For(content.IsMan)));
        if (content.Classical) {
            const ClassicalPoints points = ClassicalPointsOf(p.Meridian);
            said +=
                QLatin1String("; ") +
                tr("classical points on the body: horary %1, sedation %2, tonification of "
                   "%3 %4")
                    .arg(TextOf(points.Own.Horary), TextOf(points.Own.Sedation),
                         MeridianTextOf(points.Before.Organ), TextOf(points.Before.Tonification));
        }
        return said;
    };
    QString text = tr("%1, %2, day code %3.")
                       .arg(IsoDateText(schedule.Date), WeekdayText(WeekdayOf(schedule.Date)),
                            TextOf(DayPairAt(schedule.DayEntry)));
    if (content.NowMinute) {
        text += QLatin1Char(' ') + tr("Time %1.").arg(MinuteText(*content.NowMinute));
    }
    if (IsPeriod(content.HighlightedPeriod)) {
        text += QLatin1Char(' ') + tr("Current period: %1.").arg(period(content.HighlightedPeriod));
    }
    if (IsPeriod(content.SelectedPeriod)) {
        text += QLatin1Char(' ') + tr("Selected period: %1.").arg(period(content.SelectedPeriod));
    }
    return text;
}

QString OrganClock::SectorSpan(const DaySchedule& schedule, int doubleHour) {
    std::vector<TimelineInterval> own;
    for (const ScheduleRow& row : schedule.Rows) {
        if (row.Period.DoubleHour == doubleHour && row.CodeDate == schedule.Date)
            own.push_back(row);
    }
    const std::vector<PeriodSpan> periods = PeriodsOf(own);
    if (periods.empty()) return SpanText(doubleHour);
    // The Zi period, cut by midnight into the morning's part and the
    // evening's, which runs to the date's end: as the dial runs, from the
    // evening to the morning. A switch of the clocks only cuts a period
    // into pieces that follow one another in real time, one period still.
    const PeriodSpan& morning = periods.front();
    const PeriodSpan& evening = periods.back();
    if (periods.size() == 2 && evening.ClockLast.Minute == MinutesPerDay - 1) {
        return MinuteText(evening.ClockFirst.Minute) + u'-' + MinuteText(morning.ClockLast.Minute);
    }
    // Otherwise each run of readings that follow one another on the clock,
    // in real time: a switch back gives "01:00-02:59, 02:00-02:59".
    QStringList runs;
    int first = -1;
    int last = -1;
    for (const PeriodSpan& period : periods) {
        for (const TimelineInterval& piece : period.Pieces) {
            if (first >= 0 && piece.ClockFirst.Minute == last + 1) {
                last = piece.ClockLast.Minute;
                continue;
            }
            if (first >= 0) runs << MinuteText(first) + u'-' + MinuteText(last);
            first = piece.ClockFirst.Minute;
            last = piece.ClockLast.Minute;
        }
    }
    runs << MinuteText(first) + u'-' + MinuteText(last);
    return runs.join(QStringLiteral(", "));
}

QSize OrganClock::sizeHint() const { return {360, 360}; }

OrganClockLabels OrganClock::LabelsIn(const QRectF& area, const OrganClockContent& content,
                                      const QFont& font, double leastPoints) {
    OrganClockLabels labels;
    const Dial dial = DialIn(area);
    if (dial.Radius < 8) return labels;
    QPicture picture;
    QPainter painter(&picture);
    painter.setFont(font);
    Tally tally;
    PaintOverFace(painter, dial, content, QPalette(), leastPoints, &tally);
    labels.Cut = tally.Cut;
    labels.ShortForms = tally.ShortForms;
    labels.SmallestPoints = tally.SmallestPixels * 72.0 / picture.logicalDpiY();
    labels.Texts = tally.Texts;
    return labels;
}

int OrganClock::ElidedLabels(const QRectF& area, const OrganClockContent& content,
                             const QFont& font) {
    if (!HasDate(content)) return 0;
    QPicture picture;
    QPainter painter(&picture);
    painter.setFont(font);
    Tally tally;
    PaintLabels(painter, DialIn(area), content, QPalette(), LeastLabelPoints, &tally);
    return tally.Cut;
}

int OrganClock::LegibleSide(const OrganClockContent& content, const QFont& font) {
    // Bisection over whole pixels: a handful of dry runs per date.
    int low = SmallestSide;
    int high = LargestLeastSide;
    if (ElidedLabels(QRectF(0, 0, low, low), content, font) == 0) return low;
    if (ElidedLabels(QRectF(0, 0, high, high), content, font) > 0) return high;
    while (high - low > 4) {
        const int middle = (low + high) / 2;
        (ElidedLabels(QRectF(0, 0, middle, middle), content, font) == 0 ? high : low) = middle;
    }
    return high;
}

QSize OrganClock::minimumSizeHint() const {
    if (legibleSide_ < 0) legibleSide_ = LegibleSide(content_, font());
    return {legibleSide_, legibleSide_};
}

bool OrganClock::hasHeightForWidth() const { return true; }

int OrganClock::heightForWidth(int width) const { return width; }

void OrganClock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Dial dial = DialIn(QRectF(rect()));
    if (dial.Radius < 8) return;
    FaceKey key{size(), devicePixelRatioF(), palette().cacheKey(), HighlightedSector(content_), {}};
    for (const Sector& sector : SectorsOf(content_)) {
        // The arcs in tenths of a degree and the colour in one number.
        key.Sectors.push_back(static_cast<int>(std::lround(sector.Start * 10)) * 1000 +
                              (sector.Period != nullptr ? sector.Period->Meridian + 1 : 0));
    }
    if (face_.isNull() || !(key == faceKey_)) {
        face_ = QPixmap(size() * key.PixelRatio);
        face_.setDevicePixelRatio(key.PixelRatio);
        face_.fill(Qt::transparent);
        QPainter facePainter(&face_);
        SetClockHints(facePainter);
        PaintFace(facePainter, dial, content_, palette());
        faceKey_ = key;
    }
    painter.drawPixmap(0, 0, face_);
    SetClockHints(painter);
    PaintOverFace(painter, dial, content_, palette(), LeastLabelPoints);
    if (hasFocus()) {
        // Dashed, so it is not taken for the selection's solid outline.
        const Dial dial = DialIn(QRectF(rect()));
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(palette().color(QPalette::Highlight), 1.5, Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const double gap = std::min(2.5, (std::min(width(), height()) / 2.0 - dial.Radius) / 2);
        painter.drawEllipse(dial.Circle(dial.Radius + gap));
    }
}

void OrganClock::mousePressEvent(QMouseEvent* event) {
    // The context menu acts on the sector under the pointer, so a right
    // press selects it before the menu opens.
    if (event->button() == Qt::RightButton) {
        const int sector = SectorAt(QRectF(rect()), content_, event->position());
        if (sector >= 0) Select(sector);
    }
    pressedPeriod_ = event->button() == Qt::LeftButton
                         ? SectorAt(QRectF(rect()), content_, event->position())
                         : -1;
    QWidget::mousePressEvent(event);
}

void OrganClock::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged onto another sector selects nothing, as with buttons.
    const int period = event->button() == Qt::LeftButton
                           ? SectorAt(QRectF(rect()), content_, event->position())
                           : -1;
    const bool clicked = period >= 0 && period == pressedPeriod_;
    pressedPeriod_ = -1;
    if (clicked) Select(period);
    QWidget::mouseReleaseEvent(event);
}

void OrganClock::mouseMoveEvent(QMouseEvent* event) {
    if (PeriodAt(event->position()) >= 0) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    QWidget::mouseMoveEvent(event);
}

void OrganClock::keyPressEvent(QKeyEvent* event) {
    const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (step == 0 || event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (ByRows(content_)) {
        // By the sun, one row of the table after the other.
        const int count = static_cast<int>(content_.Schedule.Rows.size());
        if (count == 0) return;
        const int from = content_.SelectedRow;
        const int start = content_.HighlightedRow >= 0 ? content_.HighlightedRow : 0;
        Select(from < 0 || from >= count ? start : (from + step + count) % count);
        event->accept();
        return;
    }
    // Right goes clockwise, one period later in the day.
    int from = content_.SelectedPeriod;
    if (!IsPeriod(from)) {
        from = IsPeriod(content_.HighlightedPeriod) ? content_.HighlightedPeriod : ZiPeriod;
        Select(from);
    } else {
        Select((from + step + PeriodsPerDay) % PeriodsPerDay);
    }
    event->accept();
}

void OrganClock::Select(int sector) {
    if (ByRows(content_)) {
        content_.SelectedRow = sector;
        content_.SelectedPeriod =
            content_.Schedule.Rows[static_cast<std::size_t>(sector)].Period.DoubleHour;
        setAccessibleDescription(Description(content_));
        update();
        emit RowClicked(sector);
        return;
    }
    content_.SelectedPeriod = sector;
    setAccessibleDescription(Description(content_));
    update();
    emit PeriodClicked(sector);
}

}  // namespace kelvaro
