// Where everything on the organ clock's dial lies, as pure arithmetic: the
// dial in an area, the angle of a reading, the sectors' arcs, the hour
// ticks, the radii the labels sit on, the room a line has in a sector and
// which sector lies under a point. The painting draws from these values and
// the widget hit-tests with them, so both agree by construction; nothing
// here paints or needs a widget.
#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <optional>
#include <utility>
#include <vector>

#include "OrganClockContent.h"

namespace kelvaro {

// The degrees of one two-hour period.
inline constexpr double PeriodDegrees = 360.0 / PeriodsPerDay;

// By the sun a period cut by midnight or by a switch of the clocks leaves
// narrow parts; their text shrinks on its own, and the dial's sizes and
// legibility are taken from the sectors of a whole period's width.
inline constexpr double NarrowSpan = PeriodDegrees * 0.75;
// Too narrow for any text at all: a few minutes of a period.
inline constexpr double SliverSpan = PeriodDegrees / 8;

// The radii of a sector's lines, in fractions of the dial's radius.
struct LabelRadii {
    double Time, Code, Meridian, Point;
};
inline constexpr LabelRadii Radii{0.86, 0.765, 0.645, 0.455};

// The classical points' pale ring between the centre disc and the active point.
inline constexpr double ClassicalOuter = 0.395;
inline constexpr double ClassicalOwnRadius = 0.355;
inline constexpr double ClassicalBeforeRadius = 0.315;

// The dial is laid out in fractions of its radius, so the screen, a printer
// and a picture export all get the same drawing at any size.
struct Dial {
    QPointF Centre;
    double Radius = 0;

    double Inner() const;   // the centre disc with the date
    double Outer() const;   // sectors end here; the ticks run to the rim
    double Lifted() const;  // the current sector reaches out to here
    // A point at `radius` from the centre, `angle` degrees clockwise from the top.
    QPointF At(double angle, double radius) const;
    QRectF Circle(double radius) const;
};

// The dial drawn into `area`: round and centred, with room left round the
// face for the focus frame and the pen of the rim.
Dial DialIn(const QRectF& area);

// The angle of a minute of the clock's 24 hours, clockwise from midnight at the top.
double AngleOfMinute(double minute);

// One coloured sector: a period by the clock, a row of the table by the sun.
struct Sector {
    double Start = 0;  // degrees clockwise from midnight at the top
    double Span = PeriodDegrees;
    const PeriodPoints* Period = nullptr;  // none before a date is shown

    double Middle() const { return Start + Span / 2; }
};

bool HasDate(const OrganClockContent& content);
// Whether the sectors are the schedule's rows (by the sun) rather than the twelve periods.
bool ShowsRows(const OrganClockContent& content);
// The sector of the current and of the selected period or row, or -1.
int HighlightedSector(const OrganClockContent& content);
int SelectedSector(const OrganClockContent& content);

// The sectors in the order of the periods, or by the sun of the rows.
std::vector<Sector> SectorsOf(const OrganClockContent& content);
// The angle of a clock minute of the shown date: the hand's place.
double AngleOfClockMinute(const OrganClockContent& content, int minute);
// The hour ticks: the hour and its angle.
std::vector<std::pair<int, double>> HourTicksOf(const OrganClockContent& content);
// An hour's tick from its inner end to the rim; the odd hours, the periods'
// boundaries, get the long ones.
QLineF TickLine(const Dial& dial, int hour, double angle);

// The ring between `inner` and `outer` from `start` over `span` degrees.
QPainterPath RingPath(const Dial& dial, double start, double span, double inner, double outer);

// The angle from 12 o'clock, clockwise in degrees, of a point on the ring
// of sectors of the dial in `area`; none off the ring.
std::optional<double> AngleOnRing(const QRectF& area, const QPointF& position);
// The double hour under a point of `area`, or -1.
int PeriodAtPoint(const QRectF& area, const QPointF& position);
// The sector under a point: a double hour, or by the sun a row; -1 none.
int SectorAtPoint(const QRectF& area, const OrganClockContent& content, const QPointF& position);

// Whether a line at `angle` lies on the lower half, turned so no text stands on its head.
bool Turned(double angle);
// The rotation of a line at `angle` across its sector.
double Rotation(double angle);
// The widest a line of `height` may be at `radius` inside a sector of `span` degrees.
double RoomAt(double radius, double height, double padding, double span = PeriodDegrees);
// The room kept between a label and its sector's edges.
double LabelPadding(const Dial& dial);

}  // namespace kelvaro
