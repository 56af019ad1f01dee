// The organ clock: a round 24-hour dial of the twelve two-hour periods of
// one date, each sector in its meridian's colour with its clock time, hour
// code, meridian and the chosen person's point. By the sun it shows what the
// Day table shows: a sector for every row, on the row's own arc.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "DaySchedule.h"

class QPainter;

namespace kelvaro {

struct OrganClockContent {
    DaySchedule Schedule;          // the shown date
    bool IsMan = false;            // whose point each sector shows
    std::optional<int> NowMinute;  // minute of the day on today's date: the hand; none otherwise
    int HighlightedPeriod = -1;    // double hour of the current period (0..11), -1 none
    int SelectedPeriod = -1;       // double hour selected in the table, -1 none
    // By the sun the sectors are the schedule's rows: the row of the current
    // moment and the selected row, -1 none.
    int HighlightedRow = -1;
    int SelectedRow = -1;
    // The classical points layer: an inner ring of each sector names its
    // organ's horary (H) and sedation (S) points and the tonification (T)
    // point of the organ before. They are on the body, not on the finger
    // photographs, so they are set apart from the active point.
    bool Classical = false;
};

class OrganClock : public QWidget {
    Q_OBJECT
 public:
    explicit OrganClock(QWidget* parent = nullptr);
    void SetContent(const OrganClockContent& content);
    const OrganClockContent& Content() const;
    // Paints the whole clock into `area` of any painter (screen, printer, PDF, SVG, image),
    // so print and picture export share the drawing; vector where the device is.
    static void Paint(QPainter& painter, const QRectF& area, const OrganClockContent& content,
                      const QPalette& palette);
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

    // How many of the labels Paint would cut short in `area` with `font`;
    // a label is cut only where even the smallest text does not fit.
    static int ElidedLabels(const QRectF& area, const OrganClockContent& content,
                            const QFont& font);
    // The least side at which no label is cut (within a few pixels), from
    // 200 up to 480.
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
    int pressedPeriod_ = -1;
    QPixmap face_;
    FaceKey faceKey_;
};

}  // namespace kelvaro
