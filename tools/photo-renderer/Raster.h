// A floating-point RGB picture the renderer paints into, with the few
// operations the scenes need: blending, blurring and mirroring. Values are
// display colours from 0 to 1; the JPEG writer rounds them to bytes.
#pragma once

#include <cstddef>
#include <vector>

namespace artwork {

struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
};

inline Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Colour operator-(Colour a, Colour b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Colour operator*(Colour a, float s) { return {a.r * s, a.g * s, a.b * s}; }
inline Colour operator*(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Colour Mix(Colour a, Colour b, float t) { return a + (b - a) * t; }

class Raster {
 public:
    Raster(int width, int height, Colour fill = {});

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Colour at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Colour c) { pixels_[index(x, y)] = c; }

    // Separable Gaussian blur with the given standard deviation in pixels.
    [[nodiscard]] Raster Blurred(float sigma) const;
    [[nodiscard]] Raster Mirrored() const;

 private:
    [[nodiscard]] std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

}  // namespace artwork
