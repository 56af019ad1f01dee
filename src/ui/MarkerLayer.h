// The blinking marker of a picture window. Qt paints only in paint events,
// so the marker is kept as state (point, tail side, dot colour) and painted
// by this transparent layer over the whole client area: above the picture,
// and not clipped to it, so a tail may run past the picture's edge.
#pragma once

#include <QPoint>
#include <QWidget>
#include <cstdint>

namespace kelvaro {

struct MarkerState {
    bool Shown = false;
    QPoint Point;  // client coordinates
    bool TailRight = false;
    std::uint32_t DotColor = 0;  // TColor
};

class MarkerLayer : public QWidget {
    Q_OBJECT

 public:
    static constexpr int TailLength = 50;
    static constexpr int TailWidth = 3;
    static constexpr int DotSize = 4;

    explicit MarkerLayer(QWidget* parent);

    void SetMarker(const MarkerState& marker);
    const MarkerState& Marker() const { return marker_; }

 protected:
    void paintEvent(QPaintEvent* event) override;

 private:
    MarkerState marker_;
};

}  // namespace kelvaro
