// The organ clock: a round 24-hour dial of the twelve two-hour periods of
// one date, each sector in its meridian's colour with its clock time, hour
// code, meridian and the chosen person's point. By the sun it shows what the
// Day table shows: a sector for every row, on the row's own arc.
// This widget is the interaction: clicks, arrow keys, the pointer, what a
// screen reader is told and the size it asks for. Where things lie is
// DialGeometry's, the drawing DialPainter's; its static functions stay
// here for the Planner, the printer and the picture export.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <utility>
#include <vector>

#include "DialPainter.h"
#include "OrganClockContent.h"

class QPainter;

namespace kelvaro {

class OrganClock : public QWidget {
    Q_OBJECT
 public:
    // No text of the dial is drawn smaller than this, on the screen.
    static constexpr double LeastLabelPoints = LeastDialPoints;

    explicit OrganClock(QWidget* parent = nullptr);
    void SetContent(const OrganClockContent& content);
    const OrganClockContent& Content() const;
    // Paints the whole clock into `area` of any painter (screen, printer, PDF, SVG, image),
    // so print and picture export share the drawing; vector where the device is.
    // No text goes under `leastPoints` points of the painter's device.
    static void Paint(QPainter& painter, const QRectF& area, const OrganClockContent& content,
                      const QPalette& palette, double leastPoints = LeastLabelPoints);
    // The double hour under a point of `area` as Paint draws it, or -1.
    static int PeriodAt(const QRectF& area, const QPointF& position);
    // The double hour under a point of the widget, or -1 (centre, outside the face).
    int PeriodAt(const QPointF& position) const;
    // The sector under a point: a double hour, or by the sun a row; -1 none.
    static int SectorAt(const QRectF& area, const OrganClockContent& content,
                        const QPointF& position);
    // Whether the sectors are the schedule's rows (by the sun) rather than
    // the twelve periods.
    static bool ShowsRows(const OrganClockContent& content);
    // Each sector's arc as Paint lays it out: start and span in degrees
    // clockwise from the top, by period or by row.
    static std::vector<std::pair<double, double>> SectorArcs(const OrganClockContent& content);
    // The hour ticks as Paint lays them out: the hour and its angle.
    static std::vector<std::pair<int, double>> HourTicks(const OrganClockContent& content);
    // What a screen reader reads: the date, the current and the selected period.
    static QString Description(const OrganClockContent& content);
    // A sector's label: its period's span of the clock on the shown date,
    // "03:00-04:59", the Zi period "23:00-00:59"; by the sun, the shifted
    // span of the rows that carry the date's own codes.
    static QString SectorSpan(const DaySchedule& schedule, int doubleHour);

    // What Paint's labels come to in `area` with `font`, on the screen.
    static OrganClockLabels LabelsIn(const QRectF& area, const OrganClockContent& content,
                                     const QFont& font, double leastPoints = LeastLabelPoints);
    // How many of the labels Paint would not draw whole in `area` with
    // `font`: LabelsIn(...).Cut.
    static int ElidedLabels(const QRectF& area, const OrganClockContent& content,
                            const QFont& font);
    // The least side at which every label is drawn whole (within a few
    // pixels), from 200 up to 480.
    static int LegibleSide(const OrganClockContent& content, const QFont& font);

    QSize sizeHint() const override;  // about 360 x 360
    // The legible side of the shown date: the clock is never squeezed until
    // its labels are cut.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

 signals:
    void PeriodClicked(int doubleHour);
    // By the sun: a row's sector was clicked or stepped to.
    void RowClicked(int row);

 protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

 private:
    // A double hour, or by the sun a row.
    void Select(int sector);
    void PaintFocusFrame(QPainter& painter, const Dial& dial) const;

    // What the coloured sectors and the ticks depend on. They stay the same
    // from date to date (a period's meridian is the period's own), so the
    // widget paints them once into a picture and only the labels anew.
    struct FaceKey {
        QSize Size;
        qreal PixelRatio = 0;
        qint64 Palette = 0;
        int Highlighted = -1;
        std::vector<int> Sectors;
        friend bool operator==(const FaceKey&, const FaceKey&) = default;
    };

    static constexpr int SmallestSide = 200;
    static constexpr int LargestLeastSide = 480;

    // What the labels' widths depend on.
    struct LegibleKey {
        CalendarDate Date;
        bool IsMan = false;
        std::vector<QString> Spans;
        friend bool operator==(const LegibleKey&, const LegibleKey&) = default;
    };

    OrganClockContent content_;
    LegibleKey legibleKey_;
    mutable int legibleSide_ = -1;
    int pressedSector_ = -1;  // under a left press, -1 none
    QPixmap face_;
    FaceKey faceKey_;
};

}  // namespace kelvaro
