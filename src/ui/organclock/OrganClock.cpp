// The widget keeps the sectors and ticks as a picture and paints only the
// labels anew, and remembers its legible side per date and person: both are
// dry runs of the painting that would otherwise repeat on every event.
#include "OrganClock.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "CalendarDate.h"
#include "ClassicalPoints.h"
#include "CoreTerms.h"
#include "CoreText.h"
#include "CycleCodes.h"
#include "DialTexts.h"

namespace kelvaro {
namespace {

// The -1 that stands for no period fails this test, so callers need no separate check for it.
bool IsPeriod(int doubleHour) { return doubleHour >= 0 && doubleHour < PeriodsPerDay; }

// The index is not checked here, so callers must have passed IsPeriod first; cast to size_t, -1
// would become a huge index.
const PeriodPoints& PeriodAtHour(const OrganClockContent& content, int doubleHour) {
    return content.Schedule.Periods[static_cast<std::size_t>(doubleHour)];
}

}  // namespace

OrganClock::OrganClock(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events arrive only while a button is held, and the hand cursor set in
    // mouseMoveEvent would not follow a plain hover.
    setMouseTracking(true);
    setAccessibleName(tr("Organ clock"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleDescription(Description(content_));
}

// Emits neither RowClicked nor PeriodClicked, so a slot of those signals can call it without
// starting a loop. The costly legible side is dropped only when the date, the person or the sector
// times differ; minimumSizeHint works it out again when the layout next asks, which updateGeometry
// brings about.
void OrganClock::SetContent(const OrganClockContent& content) {
    const LegibleKey key{content.Schedule.Date, content.IsMan, SectorTimes(content)};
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

// Draws straight to the painter and bypasses the face_ pixmap of paintEvent, so a vector device
// gets shapes rather than a scaled picture.
void OrganClock::Paint(QPainter& painter, const QRectF& area, const OrganClockContent& content,
                       const QPalette& palette, double leastPoints) {
    PaintDial(painter, area, content, palette, leastPoints);
}

int OrganClock::PeriodAt(const QRectF& area, const QPointF& position) {
    return PeriodAtPoint(area, position);
}

// Uses the whole rect(), the same area paintEvent hands to DialIn, so the hit test and the drawing
// agree.
int OrganClock::PeriodAt(const QPointF& position) const {
    return PeriodAtPoint(QRectF(rect()), position);
}

int OrganClock::SectorAt(const QRectF& area, const OrganClockContent& content,
                         const QPointF& position) {
    return SectorAtPoint(area, content, position);
}

// The kelvaro:: is needed: inside the class the plain name finds this very member, which would
// call itself without end.
bool OrganClock::ShowsRows(const OrganClockContent& content) { return kelvaro::ShowsRows(content); }

std::vector<std::pair<double, double>> OrganClock::SectorArcs(const OrganClockContent& content) {
    std::vector<std::pair<double, double>> arcs;
    for (const Sector& sector : SectorsOf(content)) arcs.emplace_back(sector.Start, sector.Span);
    return arcs;
}

std::vector<std::pair<int, double>> OrganClock::HourTicks(const OrganClockContent& content) {
    return HourTicksOf(content);
}

// The constructor, SetContent and Select each store this text again, so what a screen reader gets
// keeps up with content_. Parts that are not set are left out, and without a date one short
// sentence replaces everything.
QString OrganClock::Description(const OrganClockContent& content) {
    if (!HasDate(content)) return tr("No date shown.");
    const DaySchedule& schedule = content.Schedule;
    const QString person = content.IsMan ? tr("man") : tr("woman");
    const auto period = [&](int doubleHour) {
        const PeriodPoints& p = PeriodAtHour(content, doubleHour);
        // One arg call with all the strings fills the places in a single pass, so a percent sign
        // inside an inserted text is not taken for a place mark.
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
    // Tests whether a minute is present, not its value, so minute 0, midnight, is still spoken.
    if (content.NowMinute) {
        text += QLatin1Char(' ') + tr("Time %1.").arg(MinuteText(*content.NowMinute));
    }
    if (IsPeriod(content.HighlightedPeriod)) {
        text += QLatin1Char(' ') + tr("Current period: %1.").arg(period(content.HighlightedPeriod));
    }
    // This also works by the sun, because Select stores the double hour of the chosen row in
    // SelectedPeriod.
    if (IsPeriod(content.SelectedPeriod)) {
        text += QLatin1Char(' ') + tr("Selected period: %1.").arg(period(content.SelectedPeriod));
    }
    return text;
}

QString OrganClock::SectorSpan(const DaySchedule& schedule, int doubleHour) {
    return SectorSpanText(schedule, doubleHour);
}

OrganClockLabels OrganClock::LabelsIn(const QRectF& area, const OrganClockContent& content,
                                      const QFont& font, double leastPoints) {
    return DialLabelsIn(area, content, font, leastPoints);
}

int OrganClock::ElidedLabels(const QRectF& area, const OrganClockContent& content,
                             const QFont& font) {
    return CutSectorLabels(area, content, font);
}

// Relies on labels that fit at one side also fitting at any larger one. The result lies in
// 200..480, so it never collides with the -1 that marks legibleSide_ as unknown.
int OrganClock::LegibleSide(const OrganClockContent& content, const QFont& font) {
    // Bisection over whole pixels: a handful of dry runs per date.
    int low = SmallestSide;
    int high = LargestLeastSide;
    if (ElidedLabels(QRectF(0, 0, low, low), content, font) == 0) return low;
    // The upper limit wins over legibility: 480 is returned even though some labels are still cut
    // there.
    if (ElidedLabels(QRectF(0, 0, high, high), content, font) > 0) return high;
    // At each turn low is a side that cuts labels and high one that cuts none, so the high
    // returned has been tried and is at most 4 pixels above low. The gap of 280 shrinks to 140,
    // 70, 35, about 18, 9 and then 4 or 5, so seven turns are enough.
    while (high - low > 4) {
        // The conditional below yields low or high itself, so the assignment moves one end only: a
        // middle of 340 becomes high if nothing is cut there, otherwise low.
        const int middle = (low + high) / 2;
        (ElidedLabels(QRectF(0, 0, middle, middle), content, font) == 0 ? high : low) = middle;
    }
    return high;
}

QSize OrganClock::sizeHint() const { return {360, 360}; }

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
    // A start of 22.5 degrees with meridian 4 gives 225 * 1000 + 5 = 225005. The + 1 keeps
    // meridian 0 apart from a sector without a period, which adds 0.
    for (const Sector& sector : SectorsOf(content_)) {
        // The arcs in tenths of a degree and the colour in one number.
        key.Sectors.push_back(static_cast<int>(std::lround(sector.Start * 10)) * 1000 +
                              (sector.Period != nullptr ? sector.Period->Meridian + 1 : 0));
    }
    if (face_.isNull() || !(key == faceKey_)) {
        // The pixmap is sized in device pixels, 720 for a side of 360 at ratio 2. Setting the
        // ratio on it lets the same dial, in logical coordinates, serve both painters.
        face_ = QPixmap(size() * key.PixelRatio);
        face_.setDevicePixelRatio(key.PixelRatio);
        // A new pixmap has undefined contents, so it must be cleared before anything is drawn on
        // it.
        face_.fill(Qt::transparent);
        // This painter ends with the block, before face_ is itself drawn on the widget below.
        QPainter facePainter(&face_);
        SetDialHints(facePainter);
        PaintDialFace(facePainter, dial, content_, palette());
        faceKey_ = key;
    }
    painter.drawPixmap(0, 0, face_);
    SetDialHints(painter);
    PaintDialOverFace(painter, dial, content_, palette(), LeastLabelPoints);
    if (hasFocus()) PaintFocusFrame(painter, dial);
}

// Dashed, so it is not taken for the selection's solid outline.
void OrganClock::PaintFocusFrame(QPainter& painter, const Dial& dial) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // Half the room between the dial and the widget's edge, at most 2.5, keeps the frame inside
    // the widget. With a side of 360 and a radius of 177 the room is 3 and the gap 1.5; with a
    // radius of 174 it is capped at 2.5.
    const double gap = std::min(2.5, (std::min(width(), height()) / 2.0 - dial.Radius) / 2);
    painter.drawEllipse(dial.Circle(dial.Radius + gap));
}

void OrganClock::mousePressEvent(QMouseEvent* event) {
    // The context menu acts on the sector under the pointer, so a right
    // press selects it before the menu opens.
    if (event->button() == Qt::RightButton) {
        const int sector = SectorAt(QRectF(rect()), content_, event->position());
        if (sector >= 0) Select(sector);
    }
    // Any other button overwrites a pending left press with -1, so the left release that follows
    // selects nothing.
    pressedSector_ = event->button() == Qt::LeftButton
                         ? SectorAt(QRectF(rect()), content_, event->position())
                         : -1;
    QWidget::mousePressEvent(event);
}

void OrganClock::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged onto another sector selects nothing, as with buttons.
    const int sector = event->button() == Qt::LeftButton
                           ? SectorAt(QRectF(rect()), content_, event->position())
                           : -1;
    // Without the first test, a press and a release both off the sectors would match as -1 == -1
    // and pass -1 to Select.
    const bool clicked = sector >= 0 && sector == pressedSector_;
    pressedSector_ = -1;
    if (clicked) Select(sector);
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
    // Arrows with Alt or Ctrl go to the base class; DateStepper uses Alt+Left and Alt+Right to
    // change the date.
    if (step == 0 || event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (kelvaro::ShowsRows(content_)) {
        // By the sun, one row of the table after the other.
        const int count = static_cast<int>(content_.Schedule.Rows.size());
        // Also keeps the remainder below from dividing by zero.
        if (count == 0) return;
        const int from = content_.SelectedRow;
        const int start = content_.HighlightedRow >= 0 ? content_.HighlightedRow : 0;
        // With no valid row selected, the first arrow lands on the current row, or row 0, without
        // stepping. Adding count keeps the left operand from going negative: from row 0 of 13,
        // Left gives (0 - 1 + 13) % 13 = 12.
        Select(from < 0 || from >= count ? start : (from + step + count) % count);
        event->accept();
        return;
    }
    // Right goes clockwise, one period later in the day.
    const int from = content_.SelectedPeriod;
    if (!IsPeriod(from)) {
        Select(IsPeriod(content_.HighlightedPeriod) ? content_.HighlightedPeriod : ZiPeriod);
    } else {
        // Wraps both ways round the day: 0 to the left gives 11, and 11 to the right gives 24 % 12
        // = 0.
        Select((from + step + PeriodsPerDay) % PeriodsPerDay);
    }
    event->accept();
}

// The sector must be a valid row or double hour, since it is used as an index unchecked. The
// signal goes out last, so a slot that reads Content() sees the new selection, and one that calls
// SetContent has the final word. Choosing the selected sector again emits again.
void OrganClock::Select(int sector) {
    if (kelvaro::ShowsRows(content_)) {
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
