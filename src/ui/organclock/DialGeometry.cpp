// By the sun the dial runs in real time, so its arcs follow the readings of
// the shown date rather than the clock's fixed twelfths; everything else is
// the same circle in fractions of its radius.
#include "DialGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvaro {
namespace {

constexpr double InnerFraction = 0.28;
constexpr double OuterFraction = 0.925;
constexpr double LiftedFraction = 0.995;
constexpr double TickFraction = 0.945;
constexpr double ShortTickFraction = 0.965;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double StartAngle(int doubleHour) { return AngleOfMinute(PeriodStartMinute(doubleHour)); }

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

}  // namespace

double Dial::Inner() const { return InnerFraction * Radius; }

double Dial::Outer() const { return OuterFraction * Radius; }

double Dial::Lifted() const { return LiftedFraction * Radius; }

QPointF Dial::At(double angle, double radius) const {
    const double a = Radians(angle);
    return Centre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

QRectF Dial::Circle(double radius) const {
    return {Centre.x() - radius, Centre.y() - radius, 2 * radius, 2 * radius};
}

Dial DialIn(const QRectF& area) {
    const double side = std::min(area.width(), area.height());
    const double margin = std::max(3.0, 0.025 * side);
    return {area.center(), std::max(0.0, side / 2 - margin)};
}

double AngleOfMinute(double minute) { return minute * 360.0 / MinutesPerDay; }

bool HasDate(const OrganClockContent& content) { return !content.Schedule.Rows.empty(); }

bool ShowsRows(const OrganClockContent& content) {
    return std::any_of(content.Schedule.Rows.begin(), content.Schedule.Rows.end(),
                       [](const ScheduleRow& row) { return row.Solar; });
}

int HighlightedSector(const OrganClockContent& content) {
    return ShowsRows(content) ? content.HighlightedRow : content.HighlightedPeriod;
}

int SelectedSector(const OrganClockContent& content) {
    return ShowsRows(content) ? content.SelectedRow : content.SelectedPeriod;
}

std::vector<Sector> SectorsOf(const OrganClockContent& content) {
    std::vector<Sector> sectors;
    if (!HasDate(content) || !ShowsRows(content)) {
        for (int h = 0; h < PeriodsPerDay; ++h) {
            const PeriodPoints* period =
                HasDate(content) ? &content.Schedule.Periods[static_cast<std::size_t>(h)] : nullptr;
            sectors.push_back({StartAngle(h), PeriodDegrees, period});
        }
        return sectors;
    }
    const RealDay day = RealDayOf(content.Schedule);
    for (const ScheduleRow& row : content.Schedule.Rows) {
        const double start = day.Angle(row.Start);
        sectors.push_back({start, day.Angle(row.End) - start, &row.Period});
    }
    return sectors;
}

double AngleOfClockMinute(const OrganClockContent& content, int minute) {
    const int clamped = std::clamp(minute, 0, MinutesPerDay - 1);
    if (!HasDate(content) || !ShowsRows(content)) return AngleOfMinute(clamped);
    const int row = content.Schedule.RowAt(clamped);
    if (row < 0) return AngleOfMinute(clamped);
    const ScheduleRow& at = content.Schedule.Rows[static_cast<std::size_t>(row)];
    return RealDayOf(content.Schedule).Angle(at.Start + (clamped - at.Interval.First));
}

// By the sun the dial runs in real time, so an hour's tick stands where the
// hand stands at that reading: on a switch day the hours move with the
// sectors, and a skipped hour has no tick.
std::vector<std::pair<int, double>> HourTicksOf(const OrganClockContent& content) {
    std::vector<std::pair<int, double>> ticks;
    const bool byRows = HasDate(content) && ShowsRows(content);
    for (int hour = 0; hour < 24; ++hour) {
        if (byRows && content.Schedule.RowAt(hour * 60) < 0) continue;
        ticks.emplace_back(hour, AngleOfClockMinute(content, hour * 60));
    }
    return ticks;
}

QLineF TickLine(const Dial& dial, int hour, double angle) {
    const double from = hour % 2 == 1 ? TickFraction : ShortTickFraction;
    return {dial.At(angle, dial.Radius * from), dial.At(angle, dial.Radius)};
}

QPainterPath RingPath(const Dial& dial, double start, double span, double inner, double outer) {
    // QPainterPath counts degrees counter-clockwise from three o'clock.
    QPainterPath path;
    path.moveTo(dial.At(start, outer));
    path.arcTo(dial.Circle(outer), 90 - start, -span);
    path.lineTo(dial.At(start + span, inner));
    path.arcTo(dial.Circle(inner), 90 - start - span, span);
    path.closeSubpath();
    return path;
}

std::optional<double> AngleOnRing(const QRectF& area, const QPointF& position) {
    const Dial dial = DialIn(area);
    const QPointF offset = position - dial.Centre;
    const double distance = std::hypot(offset.x(), offset.y());
    if (dial.Radius <= 0 || distance < dial.Inner() || distance > dial.Radius) return std::nullopt;
    const double angle = std::atan2(offset.x(), -offset.y()) * 180.0 / std::numbers::pi;
    return angle < 0 ? angle + 360.0 : angle;
}

int PeriodAtPoint(const QRectF& area, const QPointF& position) {
    const std::optional<double> angle = AngleOnRing(area, position);
    if (!angle) return -1;
    const int minute =
        std::min(MinutesPerDay - 1, static_cast<int>(*angle * MinutesPerDay / 360.0));
    return DoubleHourOf(minute);
}

int SectorAtPoint(const QRectF& area, const OrganClockContent& content, const QPointF& position) {
    if (!ShowsRows(content)) return PeriodAtPoint(area, position);
    const std::optional<double> angle = AngleOnRing(area, position);
    if (!angle) return -1;
    const std::vector<Sector> sectors = SectorsOf(content);
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        if (*angle >= sectors[i].Start && *angle < sectors[i].Start + sectors[i].Span)
            return static_cast<int>(i);
    }
    return -1;
}

bool Turned(double angle) { return angle > 90.0 && angle < 270.0; }

double Rotation(double angle) { return Turned(angle) ? angle + 180.0 : angle; }

double RoomAt(double radius, double height, double padding, double span) {
    // Past a quarter of the dial the chord is no longer what limits a line.
    const double halfSpan = Radians(std::min(span, 90.0) / 2);
    return std::max(0.0, 2 * (radius - height / 2) * std::tan(halfSpan) - 2 * padding);
}

double LabelPadding(const Dial& dial) { return std::max(1.5, dial.Radius * 0.012); }

}  // namespace kelvaro
