// The organ clock: a round 24-hour dial of the twelve two-hour periods of
// one date, each sector in its meridian's colour with its clock time, hour
// code, meridian and the chosen person's point. By the sun it shows what the
// Day table shows: a sector for every row, on the row's own arc.
#pragma once

#include <QPixmap>
#include <QStringList>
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

// What the labels of a drawing of the dial came to.
struct OrganClockLabels {
    // Lines of a whole period's sector that could not be drawn whole at
    // the least size: a time, code or point not in full, or a meridian in
    // no form at all (its short form, "GB", counts as drawn).
    int Cut = 0;
    int ShortForms = 0;         // labels drawn in a short form, in any sector
    double SmallestPoints = 0;  // the smallest text drawn, in points; 0 none
    QStringList Texts;          // every text drawn, never cut short
};

class OrganClock : public QWidget {
    Q_OBJECT
 public:
    // No text of the dial is drawn smaller than this, on the screen; a label
    // that does not fit takes a short form ("GB" for Gall Bladder, "K34" for
    // "K34 L"), or in a narrow part of a period lies along its radius.
    static constexpr double LeastLabelPoints = 8.0;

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
