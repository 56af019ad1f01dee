// Paints the icon from its pixel art. Sizes that are multiples of 32 enlarge
// the art; 16 halves it, keeping every black or green stroke and the yellow
// dot pattern at half spacing; 48 enlarges the halved art three times.
#include "IconImage.h"

#include <algorithm>

#include "IconPixels.h"

namespace kelvaro {
namespace {

QRgb ColourOf(char pixel) {
    const int index = IconPixels::PaletteIndex(pixel);
    const IconPixels::Rgb rgb = IconPixels::StandardPalette.at(static_cast<std::size_t>(index));
    return qRgb(rgb.red, rgb.green, rgb.blue);
}

char PixelAt(int row, int column) {
    return IconPixels::Rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

// One 16 x 16 pixel from a 2 x 2 block: strokes win over background, the
// handle's green over its thin outline, and the background keeps a yellow dot
// on every odd column of every even row.
char HalvedPixel(int row, int column) {
    int black = 0;
    int green = 0;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const char pixel = PixelAt(2 * row + dy, 2 * column + dx);
            black += pixel == '#' ? 1 : 0;
            green += pixel == 'g' ? 1 : 0;
        }
    }
    if (green >= 2) {
        return 'g';
    }
    if (black > 0) {
        return '#';
    }
    return (row % 2 == 0 && column % 2 == 1) ? 'y' : '.';
}

// Whole-pixel enlargement: nearest-neighbour scaling by an integer factor
// copies every art pixel into a factor x factor block, so edges stay crisp.
// (Called for every window's icon at start-up, so it must be cheap.)
QImage Enlarged(const QImage& art, int factor) {
    return art.scaled(art.width() * factor, art.height() * factor, Qt::IgnoreAspectRatio,
                      Qt::FastTransformation);
}

QImage DrawnArt() {
    QImage image(IconPixels::Size, IconPixels::Size, QImage::Format_RGB32);
    for (int y = 0; y < IconPixels::Size; ++y) {
        for (int x = 0; x < IconPixels::Size; ++x) {
            image.setPixel(x, y, ColourOf(PixelAt(y, x)));
        }
    }
    return image;
}

QImage HalvedArt() {
    const int half = IconPixels::Size / 2;
    QImage image(half, half, QImage::Format_RGB32);
    for (int y = 0; y < half; ++y) {
        for (int x = 0; x < half; ++x) {
            image.setPixel(x, y, ColourOf(HalvedPixel(y, x)));
        }
    }
    return image;
}

}  // namespace

QImage IconImage(int size) {
    if (std::find(IconSizes.begin(), IconSizes.end(), size) == IconSizes.end()) {
        return {};
    }
    if (size % IconPixels::Size == 0) {
        return Enlarged(DrawnArt(), size / IconPixels::Size);
    }
    return Enlarged(HalvedArt(), size / (IconPixels::Size / 2));
}

}  // namespace kelvaro
