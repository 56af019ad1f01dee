// Blur and mirror for the renderer's pictures; edges repeat their last pixel.
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace artwork {

// Stores pixels row by row in one block and derives new pictures from it. Blurring and mirroring
// are const and return a separate raster, so the source stays intact while its pixels are still
// being read. Both dimensions must be non-negative, since they are cast to unsigned sizes.
Raster::Raster(int width, int height, Colour fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

Raster Raster::Blurred(float sigma) const {
    if (sigma <= 0.0f) {
        return *this;
    }
    // Three standard deviations hold nearly all of the weight: sigma 2.4 gives radius 8 and 17
    // weights.
    const int radius = static_cast<int>(std::ceil(sigma * 3.0f));
    std::vector<float> kernel(static_cast<std::size_t>(2 * radius + 1));
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        const float w = std::exp(-0.5f * static_cast<float>(i * i) / (sigma * sigma));
        kernel[static_cast<std::size_t>(i + radius)] = w;
        sum += w;
    }
    // The cut-off, sampled weights do not sum to 1 by themselves; scaling them keeps flat areas at
    // their original brightness.
    for (float& w : kernel) {
        w /= sum;
    }
    Raster across(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Colour c;
            for (int i = -radius; i <= radius; ++i) {
                const int sx = std::clamp(x + i, 0, width_ - 1);
                c = c + at(sx, y) * kernel[static_cast<std::size_t>(i + radius)];
            }
            across.set(x, y, c);
        }
    }
    // The vertical pass reads the finished horizontal one; at radius 27 that takes 110 samples per
    // pixel instead of 3025.
    Raster result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Colour c;
            for (int i = -radius; i <= radius; ++i) {
                const int sy = std::clamp(y + i, 0, height_ - 1);
                c = c + across.at(x, sy) * kernel[static_cast<std::size_t>(i + radius)];
            }
            result.set(x, y, c);
        }
    }
    return result;
}

Raster Raster::Mirrored() const {
    Raster result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // With width 490, column 0 takes column 489.
            result.set(x, y, at(width_ - 1 - x, y));
        }
    }
    return result;
}

}  // namespace artwork
