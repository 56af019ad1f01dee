// The outside is found by a flood fill from the border through background
// pixels, four neighbours at a time: the drawing's diagonal strokes keep
// it out of the needle's eye.
#include "DesktopIcon.h"

#include <vector>

#include "IconImage.h"
#include "IconPixels.h"

namespace kelvaro {

namespace {

// The mask drops the alpha byte, so only red, green and blue are compared: white is the art's '.',
// yellow its 'y'.
bool IsBackground(QRgb colour) {
    const QRgb rgb = colour & 0xFFFFFFu;
    return rgb == 0xFFFFFFu || rgb == 0xFFFF00u;
}

}  // namespace

QImage DesktopIconImage(int size) {
    const QImage drawn = IconImage(size);
    if (drawn.isNull()) {
        return {};
    }
    // IconImage paints in RGB32, which stores no alpha; without this conversion the cut pixels
    // could not become transparent.
    QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    std::vector<QPoint> pending;
    // Every border pixel is a seed. Corners go in twice, which is harmless: the second visit finds
    // alpha 0 and skips.
    for (int i = 0; i < size; ++i) {
        pending.insert(pending.end(), {{i, 0}, {i, size - 1}, {0, i}, {size - 1, i}});
    }
    while (!pending.empty()) {
        const QPoint point = pending.back();
        pending.pop_back();
        // Neighbours are pushed unchecked, so the bounds test must come before any pixel is read.
        // Alpha 0 marks a pixel already cut; skipping it is what ends the loop.
        if (!image.rect().contains(point) || qAlpha(image.pixel(point)) == 0 ||
            !IsBackground(image.pixel(point))) {
            continue;
        }
        image.setPixel(point, qRgba(0, 0, 0, 0));
        pending.insert(pending.end(), {point + QPoint(1, 0), point - QPoint(1, 0),
                                       point + QPoint(0, 1), point - QPoint(0, 1)});
    }
    return image;
}

QByteArray DesktopIconSvg() {
    const int size = IconPixels::Size;
    const QImage image = DesktopIconImage(size);
    QByteArray svg = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"32\" height=\"32\" "
        "viewBox=\"0 0 32 32\" shape-rendering=\"crispEdges\">\n");
    for (int y = 0; y < size; ++y) {
        int x = 0;
        while (x < size) {
            // Row 1 has 23 white pixels, six black, then three white. The whites are cut away,
            // leaving one rectangle with x 23, width 6.
            const QRgb colour = image.pixel(x, y);
            int end = x + 1;
            while (end < size && image.pixel(end, y) == colour) {
                ++end;
            }
            if (qAlpha(colour) != 0) {
                // Six zero-padded hex digits keep the colour valid: black gives 000000, green
                // 00ff00.
                svg += QStringLiteral(
                           "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"#%4\"/>\n")
                           .arg(x)
                           .arg(y)
                           .arg(end - x)
                           .arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                           .toLatin1();
            }
            x = end;
        }
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace kelvaro
