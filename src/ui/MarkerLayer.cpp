// Paints the tail (a yellow line 50 long, 3 wide, ending at the point) and
// the dot (4 x 4 pixels on the point) with crisp pixel edges.
#include "MarkerLayer.h"

#include <QPainter>
#include <QPen>

#include "Colors.h"

namespace kelvaro {

MarkerLayer::MarkerLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Marker"));
}

void MarkerLayer::SetMarker(const MarkerState& marker) {
    marker_ = marker;
    update();
}

void MarkerLayer::paintEvent(QPaintEvent* /*event*/) {
    if (!marker_.Shown) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int x = marker_.Point.x();
    const int y = marker_.Point.y();

    QPen tail(FromTColor(clYellow));
    tail.setStyle(Qt::SolidLine);
    tail.setWidth(TailWidth);
    tail.setCapStyle(Qt::FlatCap);
    painter.setPen(tail);
    const int from = marker_.TailRight ? x + TailLength : x - TailLength;
    painter.drawLine(from, y, x, y);

    // Pixels x-1..x+2 and y-1..y+2, the square a pen 4 wide paints for a
    // one-pixel step from the point.
    painter.fillRect(QRect(x - 1, y - 1, DotSize, DotSize), FromTColor(marker_.DotColor));
}

}  // namespace kelvaro
