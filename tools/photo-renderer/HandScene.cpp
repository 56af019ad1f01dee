// Paints the finger photographs. Each output pixel averages 3 x 3 samples;
// each sample finds the frontmost finger (or the hand between the fingers, or
// the sky), shades the skin with a key light from the upper left, sky light
// and soft shadows near neighbouring fingers, and adds the details of the
// view: nails and knuckle wrinkles on the back, pads and creases on the palm.
// The red dots are placed at the point tables' positions, halfway between the
// left table and the mirrored right table so both fall inside.
#include "HandScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "CycleTables.h"
#include "Finger.h"
#include "Geometry.h"
#include "Noise.h"
#include "Skin.h"

namespace artwork {
namespace {

using kelvaro::CycleTables::PictureHeight;
using kelvaro::CycleTables::PictureWidth;
using kelvaro::CycleTables::PointCoordinates;

constexpr float DotRadius = 5.0f;

struct Layout {
    std::array<FingerShape, 4> fingers;  // left to right in the picture
    int indexFinger;                     // position of the index finger
    int middleFinger;
    float webY;  // where the skin between the fingers begins
    int firstPoint;
};

Layout BackLayout() {
    Layout l{};
    // Little, ring, middle, index; tips and tilts fitted to the point tables.
    l.fingers[0] = {{36, 160}, 0.16f, 37, 0.06f, 34, 70, 150, 250, 11};
    l.fingers[1] = {{143, 70}, 0.10f, 44, 0.06f, 38, 88, 185, 295, 12};
    l.fingers[2] = {{269, 40}, 0.05f, 47, 0.06f, 40, 92, 195, 305, 13};
    l.fingers[3] = {{409, 84}, -0.045f, 47, 0.06f, 40, 90, 185, 295, 14};
    l.indexFinger = 3;
    l.middleFinger = 2;
    l.webY = 392;
    l.firstPoint = 30;
    return l;
}

Layout PalmLayout() {
    Layout l{};
    // Index, middle, ring, little.
    l.fingers[0] = {{63, 46}, 0.115f, 46, 0.05f, 42, 98, 198, 300, 21};
    l.fingers[1] = {{216, 2}, 0.0f, 47, 0.05f, 42, 102, 207, 315, 22};
    l.fingers[2] = {{352, 26}, -0.07f, 44, 0.05f, 40, 97, 197, 300, 23};
    l.fingers[3] = {{466, 118}, -0.14f, 37, 0.05f, 34, 80, 162, 250, 24};
    l.indexFinger = 0;
    l.middleFinger = 1;
    for (FingerShape& finger : l.fingers) {
        finger.palmSide = true;
    }
    l.webY = 352;
    l.firstPoint = 0;
    return l;
}

struct Dot {
    Vec2 centre;
};

// Picture position of point k, between the left measurement and the mirrored
// right one.
Vec2 PointCentre(int k) {
    const auto i = static_cast<std::size_t>(k);
    const float lx = static_cast<float>(PointCoordinates.LeftX[i]);
    const float ly = static_cast<float>(PointCoordinates.LeftY[i]);
    const float rx = static_cast<float>(PictureWidth - 1 - PointCoordinates.RightX[i]);
    const float ry = static_cast<float>(PointCoordinates.RightY[i]);
    return {(lx + rx) * 0.5f, (ly + ry) * 0.5f};
}

// The marked dots, and copies of them on the two unmarked fingers: the middle
// finger's pattern on the ring finger, the index finger's on the little one.
std::vector<Dot> Dots(const Layout& layout) {
    std::vector<Dot> dots;
    const int ring = layout.indexFinger == 3 ? 1 : 2;
    const int little = layout.indexFinger == 3 ? 0 : 3;
    for (int k = layout.firstPoint; k < layout.firstPoint + 30; ++k) {
        const Vec2 c = PointCentre(k);
        dots.push_back({c});
        const FingerSample onIndex =
            SampleFinger(layout.fingers[static_cast<std::size_t>(layout.indexFinger)], c);
        const FingerSample onMiddle =
            SampleFinger(layout.fingers[static_cast<std::size_t>(layout.middleFinger)], c);
        const bool index = onIndex.distance < onMiddle.distance;
        const FingerShape& from = layout.fingers[static_cast<std::size_t>(
            index ? layout.indexFinger : layout.middleFinger)];
        const FingerShape& to = layout.fingers[static_cast<std::size_t>(index ? little : ring)];
        const FingerSample s = index ? onIndex : onMiddle;
        // Mirror across the axis so the pattern follows the hand's anatomy.
        const float across = -s.u / from.halfWidth * to.halfWidth;
        const float along = s.v * (to.middleJoint / from.middleJoint);
        const Vec2 copy = FingerPoint(to, across, along);
        if (copy.y < static_cast<float>(PictureHeight) - 6.0f) {
            dots.push_back({copy});
        }
    }
    return dots;
}

// A clear sky: deep blue overhead, paler and a little greener toward the
// horizon below the picture, where the haze thickens; faint high veils of
// cloud, far out of focus.
Colour SkyAt(Vec2 p) {
    const float t = p.y / static_cast<float>(PictureHeight);
    const float across = p.x / static_cast<float>(PictureWidth);
    const Colour top{0.30f, 0.52f, 0.84f};
    const Colour middle{0.48f, 0.68f, 0.91f};
    const Colour horizon{0.74f, 0.83f, 0.90f};
    Colour c = t < 0.55f ? Mix(top, middle, SmoothStep(0.0f, 0.55f, t))
                         : Mix(middle, horizon, SmoothStep(0.55f, 1.25f, t));
    // The sun is to the upper left: that side of the sky is a little paler.
    c = Mix(c, Colour{0.62f, 0.76f, 0.93f}, 0.18f * (1.0f - across) * (1.0f - t));
    const float veil = SmoothStep(0.45f, 0.8f, Fractal(p.x / 220.0f + t * 0.4f, p.y / 70.0f, 4, 7));
    c = Mix(c, Colour{0.80f, 0.86f, 0.93f}, veil * 0.16f);
    return c;
}

struct Hit {
    bool finger = false;
    bool hand = false;
    int index = -1;
    FingerSample sample;
};

float SmoothMin(float a, float b, float k) {
    const float h = Clamp01(0.5f + 0.5f * (b - a) / k);
    return b + (a - b) * h - k * h * (1.0f - h);
}

class HandPainter {
 public:
    HandPainter(HandSide side, Layout layout)
        : side_(side), layout_(layout), dots_(Dots(layout_)) {}

    Colour Sample(Vec2 p) const {
        std::array<FingerSample, 4> samples;
        int front = -1;
        float frontHeight = -1;
        float nearest = 1e9f;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = SampleFinger(layout_.fingers[i], p);
            nearest = std::min(nearest, samples[i].distance);
            if (samples[i].distance < 0) {
                const float height = samples[i].normal.z * samples[i].halfWidth;
                if (height > frontHeight) {
                    frontHeight = height;
                    front = static_cast<int>(i);
                }
            }
        }
        const float handDistance = HandDistance(p, samples);
        if (front < 0 && handDistance >= 0) {
            return ToLinear(SkyAt(p));
        }
        SkinPoint skin;
        const Colour base =
            side_ == HandSide::Back ? Colour{0.85f, 0.62f, 0.52f} : Colour{0.89f, 0.66f, 0.58f};
        float occlusion = 1.0f;
        Colour c;
        if (front >= 0) {
            const auto fi = static_cast<std::size_t>(front);
            const FingerShape& f = layout_.fingers[fi];
            const FingerSample& fs = samples[fi];
            skin.albedo = base;
            skin.normal = fs.normal;
            skin.shine = 0.06f;
            AddSkinTexture(skin, p, f, fs);
            if (side_ == HandSide::Back) {
                AddBackDetails(skin, f, fs);
            } else {
                AddPalmDetails(skin, f, fs);
            }
            // Soft shadow where a neighbouring finger is close.
            float neighbour = 1e9f;
            for (std::size_t i = 0; i < samples.size(); ++i) {
                if (i != fi) {
                    neighbour = std::min(neighbour, samples[i].distance);
                }
            }
            occlusion *= 1.0f - 0.55f * std::exp(-std::max(neighbour, 0.0f) / 12.0f) *
                                    SmoothStep(layout_.webY - 230.0f, layout_.webY, p.y);
            occlusion *= 1.0f - 0.4f * SmoothStep(-7.0f, 0.0f, fs.distance) *
                                    SmoothStep(layout_.webY - 80.0f, layout_.webY + 20.0f, p.y);
            c = ShadeSkin(skin, occlusion);
        } else {
            // The skin between the fingers lies deeper and in their shadow.
            skin.albedo = base * Colour{0.97f, 0.92f, 0.90f};
            // Darkest in the crevice right beside the fingers.
            const float depth = SmoothStep(0.0f, 30.0f, nearest);
            skin.normal = Normalized(Vec3{0, 0.35f, 1.0f});
            occlusion = 0.32f + 0.5f * depth;
            skin.shine = 0.02f;
            c = ShadeSkin(skin, occlusion);
        }
        return PaintDots(p, c, skin.normal);
    }

 private:
    // Signed distance to the outline of fingers and hand together, so the skin
    // between neighbouring fingers rounds off into the web.
    float HandDistance(Vec2 p, const std::array<FingerSample, 4>& samples) const {
        const FingerShape& left = layout_.fingers.front();
        const FingerShape& right = layout_.fingers.back();
        const float leftX = left.tip.x + left.slope * (p.y - left.tip.y);
        const float rightX = right.tip.x + right.slope * (p.y - right.tip.y);
        float d = std::max({layout_.webY - p.y, leftX - p.x, p.x - rightX});
        for (const FingerSample& s : samples) {
            d = SmoothMin(d, s.distance, 22.0f);
        }
        return d;
    }

    // Marker dots on the skin: slightly uneven outlines with soft edges, the
    // ink a shade darker toward the rim where it pooled as it dried, each dot
    // a little different. Lit like the skin, but never so dark that it stops
    // reading as a red mark.
    Colour PaintDots(Vec2 p, Colour c, Vec3 normal) const {
        for (std::size_t i = 0; i < dots_.size(); ++i) {
            const Vec2 rel = p - dots_[i].centre;
            const float distance = Length(rel);
            if (distance > DotRadius + 1.5f) {
                continue;
            }
            const auto seed = static_cast<std::int32_t>(i);
            const float angle = std::atan2(rel.y, rel.x);
            const float radius = DotRadius - 0.25f + 0.4f * (Hash(seed, 0, 91) - 0.5f) +
                                 0.25f * std::sin(angle * 2.0f + 6.0f * Hash(seed, 1, 91)) +
                                 0.12f * std::sin(angle * 3.0f + 6.0f * Hash(seed, 2, 91));
            const float cover = SmoothStep(radius + 0.7f, radius - 0.7f, distance);
            if (cover <= 0.0f) {
                continue;
            }
            const float rim = SmoothStep(radius - 2.2f, radius - 0.4f, distance);
            const float ink = 0.80f + 0.08f * Hash(seed, 3, 91);
            const Colour wet{ink * (1.0f - 0.12f * rim), 0.045f + 0.02f * Hash(seed, 4, 91),
                             0.06f + 0.015f * Hash(seed, 5, 91)};
            const SkinPoint paintPoint{wet, normal, 0.08f, 30.0f};
            const Colour paint = Mix(ToLinear(wet), ShadeSkin(paintPoint, 1.0f), 0.55f);
            c = Mix(c, paint, cover * 0.97f);
        }
        return c;
    }

    HandSide side_;
    Layout layout_;
    std::vector<Dot> dots_;
};

}  // namespace

Raster RenderHand(HandSide side, int width, int height) {
    const HandPainter painter(side, side == HandSide::Back ? BackLayout() : PalmLayout());
    Raster picture(width, height);
    const float sx = static_cast<float>(PictureWidth) / static_cast<float>(width);
    const float sy = static_cast<float>(PictureHeight) / static_cast<float>(height);
    constexpr int Grid = 3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour sum;
            for (int j = 0; j < Grid; ++j) {
                for (int i = 0; i < Grid; ++i) {
                    const Vec2 p{
                        (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / Grid) * sx,
                        (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / Grid) * sy};
                    sum = sum + painter.Sample(p);
                }
            }
            picture.set(x, y, ToDisplay(sum * (1.0f / (Grid * Grid))));
        }
    }
    return picture;
}

}  // namespace artwork
