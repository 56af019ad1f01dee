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
#include <stdexcept>
#include <string>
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
    // Little, ring, middle, index; tips and tilts fitted to the point tables,
    // the outer fingers bent a little toward the middle.
    l.fingers[0] = {{36, 160}, 0.16f, 37, 0.06f, 34, 70, 150, 250, 11};
    l.fingers[1] = {{143, 70}, 0.10f, 44, 0.06f, 38, 88, 185, 295, 12};
    l.fingers[2] = {{269, 40}, 0.05f, 47, 0.06f, 40, 92, 195, 305, 13};
    l.fingers[3] = {{409, 84}, -0.045f, 47, 0.06f, 40, 90, 185, 295, 14};
    l.fingers[0].lean = 12.0f;
    l.fingers[1].lean = 8.0f;
    l.fingers[2].lean = 3.0f;
    l.fingers[3].lean = -12.0f;
    l.indexFinger = 3;
    l.middleFinger = 2;
    l.webY = 336;
    l.firstPoint = 30;
    return l;
}

Layout PalmLayout() {
    Layout l{};
    // Index, middle, ring, little, bent like the back's.
    l.fingers[0] = {{63, 46}, 0.115f, 46, 0.05f, 42, 98, 198, 300, 21};
    l.fingers[1] = {{216, 2}, 0.0f, 47, 0.05f, 42, 102, 207, 315, 22};
    l.fingers[2] = {{352, 26}, -0.07f, 44, 0.05f, 40, 97, 197, 300, 23};
    l.fingers[3] = {{466, 118}, -0.14f, 37, 0.05f, 34, 80, 162, 250, 24};
    l.fingers[0].lean = 9.0f;
    l.fingers[1].lean = 3.0f;
    l.fingers[2].lean = -9.0f;
    l.fingers[3].lean = -12.0f;
    l.indexFinger = 0;
    l.middleFinger = 1;
    for (FingerShape& finger : l.fingers) {
        finger.palmSide = true;
    }
    l.webY = 336;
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
        // Every marked dot must sit well inside a finger, whatever the
        // fingers' shapes.
        float inside = 1e9f;
        for (const FingerShape& f : layout.fingers) {
            inside = std::min(inside, SampleFinger(f, c).distance);
        }
        if (inside > -(DotRadius + 2.0f)) {
            throw std::runtime_error("point " + std::to_string(k) +
                                     " lies too near a finger's edge");
        }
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

float Line(float distance, float width) {
    return std::exp(-(distance * distance) / (width * width));
}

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
            // Below the web the finger's sides no longer turn away: it widens
            // into the hand.
            const float merge = Merge(f, fs, p);
            if (merge > 0.0f) {
                const Vec3 hand = HandNormal(p, handDistance);
                skin.normal =
                    Normalized(skin.normal * (1.0f - merge * 0.75f) + hand * (merge * 0.75f));
            }
            if (side_ == HandSide::Back) {
                AddBackDetails(skin, f, fs);
                AddKnuckle(skin, f, fs);
            } else {
                AddPalmDetails(skin, f, fs);
                AddPalmCrease(skin, p, merge);
            }
            // Soft shadow where a neighbouring finger is close.
            float neighbour = 1e9f;
            for (std::size_t i = 0; i < samples.size(); ++i) {
                if (i != fi) {
                    neighbour = std::min(neighbour, samples[i].distance);
                }
            }
            occlusion *= 1.0f - 0.55f * std::exp(-std::max(neighbour, 0.0f) / 12.0f) *
                                    SmoothStep(layout_.webY - 230.0f, layout_.webY, p.y) *
                                    (1.0f - 0.6f * merge);
            occlusion *= 1.0f - 0.4f * SmoothStep(-7.0f, 0.0f, fs.distance) *
                                    SmoothStep(layout_.webY - 80.0f, layout_.webY, p.y) *
                                    (1.0f - merge);
            c = ShadeSkin(skin, occlusion);
        } else {
            // The hand between the fingers: its skin runs up into the web in
            // a rounded fold, in the fingers' shadow at its edges.
            skin.albedo = base * Colour{0.98f, 0.95f, 0.94f};
            const FingerShape& near = layout_.fingers[NearestFinger(samples)];
            const FingerSample ns = SampleFinger(near, p);
            AddSkinTexture(skin, p, near, ns);
            skin.normal = HandNormal(p, handDistance);
            skin.shine = 0.03f;
            if (side_ == HandSide::Palm) {
                AddPalmCrease(skin, p, 1.0f);
            }
            const float crevice = SmoothStep(0.0f, 14.0f, nearest);
            const float fold = SmoothStep(-16.0f, 0.0f, handDistance);
            occlusion = (0.38f + 0.62f * crevice) * (1.0f - 0.35f * fold);
            c = ShadeSkin(skin, occlusion);
        }
        return PaintDots(p, c, skin.normal);
    }

 private:
    static std::size_t NearestFinger(const std::array<FingerSample, 4>& samples) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            if (samples[i].distance < samples[best].distance) {
                best = i;
            }
        }
        return best;
    }

    // How far a finger point has become part of the hand: from the back the
    // fingers widen into the hand below the web, from the palm side they end
    // at their base creases.
    float Merge(const FingerShape& f, const FingerSample& fs, Vec2 p) const {
        const float sides = SmoothStep(0.35f, 0.9f, std::abs(fs.u / fs.halfWidth));
        if (side_ == HandSide::Back) {
            return SmoothStep(layout_.webY - 15.0f, layout_.webY + 55.0f, p.y) * sides;
        }
        return SmoothStep(f.baseJoint - 5.0f, f.baseJoint + 30.0f, fs.v) * (0.4f + 0.6f * sides);
    }

    // The hand's surface: broadly domed across, turning up into the web
    // where its outline is near (the outline's gradient, found numerically).
    Vec3 HandNormal(Vec2 p, float distance) const {
        const float across = (p.x - static_cast<float>(PictureWidth) * 0.5f) / 320.0f;
        Vec3 n{across * 0.45f, side_ == HandSide::Back ? 0.12f : 0.05f, 1.0f};
        const float edge = SmoothStep(-22.0f, 0.0f, distance);
        if (edge > 0.0f) {
            std::array<FingerSample, 4> sx;
            std::array<FingerSample, 4> sy;
            for (std::size_t i = 0; i < sx.size(); ++i) {
                sx[i] = SampleFinger(layout_.fingers[i], p + Vec2{1.0f, 0.0f});
                sy[i] = SampleFinger(layout_.fingers[i], p + Vec2{0.0f, 1.0f});
            }
            const float gx = HandDistance(p + Vec2{1.0f, 0.0f}, sx) - distance;
            const float gy = HandDistance(p + Vec2{0.0f, 1.0f}, sy) - distance;
            const float g = std::max(std::sqrt(gx * gx + gy * gy), 1e-3f);
            const float turn = edge * edge * 1.6f;
            n = n + Vec3{gx / g * turn, gy / g * turn, 0.0f};
        }
        return Normalized(n);
    }

    // From the back, the knuckle at each finger's base: a broad, rounded
    // rise, its skin a little redder and shinier on top.
    static void AddKnuckle(SkinPoint& skin, const FingerShape& f, const FingerSample& fs) {
        const float t = (fs.v - f.baseJoint) / 30.0f;
        const float a = fs.u / (fs.halfWidth * 0.8f);
        const float bump = std::exp(-t * t - a * a);
        if (bump < 0.01f) {
            return;
        }
        skin.normal =
            Normalized(skin.normal + Vec3{a * bump * 0.35f / 0.8f, t * bump * 0.45f, 0.0f});
        skin.albedo = Mix(skin.albedo, skin.albedo * Colour{1.0f, 0.86f, 0.84f}, bump * 0.4f);
        skin.shine += 0.04f * bump;
    }

    // The distal palmar crease across the top of the palm: from the little
    // finger's side, rising toward the gap between middle and index finger,
    // where it runs out.
    void AddPalmCrease(SkinPoint& skin, Vec2 p, float amount) const {
        if (amount <= 0.0f) {
            return;
        }
        const float x0 = layout_.indexFinger == 0 ? 165.0f : 325.0f;
        const float run = layout_.indexFinger == 0 ? p.x - x0 : x0 - p.x;
        if (run < -12.0f) {
            return;
        }
        const float t = std::max(run, 0.0f) / 330.0f;
        const float wander = (Fractal(p.x / 30.0f, 3.7f, 2, 77) - 0.5f) * 4.0f;
        const float d = p.y - (382.0f + 22.0f * std::pow(t, 1.4f) + wander);
        const float fade = SmoothStep(-12.0f, 25.0f, run) * amount;
        const float line = fade * Line(d, 1.1f + 0.6f * t);
        skin.albedo = Mix(skin.albedo, skin.albedo * Colour{0.72f, 0.52f, 0.52f}, line * 0.8f);
        skin.normal = Normalized(
            skin.normal + Vec3{0.0f, -(d / 4.0f) * std::exp(-d * d / 16.0f) * 0.4f * fade, 0.0f});
        skin.shine *= 1.0f - line * 0.8f;
    }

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
            const SkinPoint paintPoint{wet, normal, 0.05f, 30.0f};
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
