// Paints the needle photograph in three layers: a lawn painted sharp and then
// blurred as if far out of focus, three fingertips in focus over it, and the
// needle with its coiled handle in front. Coordinates are the picture's own
// pixels.
#include "NeedleScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Finger.h"
#include "Geometry.h"
#include "Noise.h"
#include "Skin.h"

namespace artwork {
namespace {

constexpr float Pi = 3.14159265f;

// Distance from p to the segment a-b, and where along it (0..1) p lies.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b, float& along) {
    const Vec2 ab = b - a;
    along = Clamp01(Dot(p - a, ab) / Dot(ab, ab));
    return Length(p - (a + ab * along));
}

// A lawn seen from close by: many blades of grass, painted sharp in layers
// from the darker ones behind to the sunlit ones in front, then blurred
// strongly, as a lens focused on the fingertips would.
Raster Lawn(int width, int height) {
    Raster lawn(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float shade =
                Fractal(static_cast<float>(x) / 60.0f, static_cast<float>(y) / 50.0f, 3, 30);
            lawn.set(x, y, Mix(Colour{0.04f, 0.12f, 0.03f}, Colour{0.16f, 0.32f, 0.08f}, shade));
        }
    }
    constexpr int Blades = 2600;
    for (int i = 0; i < Blades; ++i) {
        const float depth = static_cast<float>(i) / Blades;  // later blades are nearer
        const float bx = Hash(i, 1, 35) * static_cast<float>(width + 40) - 20.0f;
        const float by = Hash(i, 2, 35) * static_cast<float>(height) * 1.3f;
        const float length = 50.0f + Hash(i, 3, 35) * 120.0f;
        const float lean = (Hash(i, 4, 35) - 0.5f) * 0.9f;
        const float bend = (Hash(i, 5, 35) - 0.5f) * 0.5f;
        const float thickness = 1.2f + Hash(i, 6, 35) * 2.0f;
        const float sunlit = SmoothStep(0.5f, 0.75f, Fractal(bx / 70.0f, by / 60.0f, 2, 36));
        Colour colour =
            Mix(Colour{0.10f, 0.26f, 0.05f}, Colour{0.30f, 0.52f, 0.12f}, 0.3f + 0.7f * depth);
        colour = Mix(colour, Colour{0.62f, 0.78f, 0.28f}, sunlit * (0.4f + 0.6f * Hash(i, 7, 35)));
        const Vec2 base{bx, by};
        const Vec2 middle = base + Vec2{lean * length * 0.5f, -length * 0.5f};
        const Vec2 tip = base + Vec2{(lean + bend) * length, -length};
        const int x0 = std::max(0, static_cast<int>(std::min({base.x, middle.x, tip.x}) - 4));
        const int x1 =
            std::min(width - 1, static_cast<int>(std::max({base.x, middle.x, tip.x}) + 4));
        const int y0 = std::max(0, static_cast<int>(tip.y - 4));
        const int y1 = std::min(height - 1, static_cast<int>(base.y + 4));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                float t1 = 0;
                float t2 = 0;
                const float d1 = SegmentDistance(p, base, middle, t1);
                const float d2 = SegmentDistance(p, middle, tip, t2);
                const float along = d1 < d2 ? t1 * 0.5f : 0.5f + t2 * 0.5f;
                const float half = thickness * (1.0f - along * 0.85f);
                const float cover = Clamp01(half + 0.5f - std::min(d1, d2));
                if (cover > 0) {
                    // Blades are lighter along their middle rib.
                    const Colour c = colour * (0.85f + 0.3f * (1.0f - along));
                    lawn.set(x, y, Mix(lawn.at(x, y), c, cover));
                }
            }
        }
    }
    Raster blurred = lawn.Blurred(9.0f);
    // Sunlight glinting on dew and on the edges of blades, far out of focus:
    // discs the shape of the lens's opening, a little brighter at the rim,
    // mostly where the lawn is sunlit, more of them toward the top where the
    // lawn is further away and smaller.
    for (int i = 0; i < 60; ++i) {
        const float cx = Hash(i, 1, 34) * static_cast<float>(width);
        const float cy = Hash(i, 2, 34) * Hash(i, 7, 34) * static_cast<float>(height) * 0.9f;
        const float sunlit = Fractal(cx / 70.0f, cy / 60.0f, 2, 36);
        if (Hash(i, 5, 34) > sunlit * 1.3f) {
            continue;
        }
        const float radius =
            5.0f + Hash(i, 3, 34) * 12.0f * (0.5f + cy / static_cast<float>(height));
        const float strength = 0.04f + Hash(i, 4, 34) * 0.10f;
        const Colour tint =
            Mix(Colour{0.55f, 0.80f, 0.30f}, Colour{0.95f, 0.95f, 0.70f}, Hash(i, 6, 34));
        for (int y = std::max(0, static_cast<int>(cy - radius - 2));
             y < std::min(height, static_cast<int>(cy + radius + 2)); ++y) {
            for (int x = std::max(0, static_cast<int>(cx - radius - 2));
                 x < std::min(width, static_cast<int>(cx + radius + 2)); ++x) {
                const float dx = static_cast<float>(x) + 0.5f - cx;
                const float dy = static_cast<float>(y) + 0.5f - cy;
                // A rounded hexagon: a seven-bladed aperture seen closely.
                const float angle = std::atan2(dy, dx);
                const float edge = radius * (1.0f - 0.03f * std::cos(7.0f * angle));
                const float d = Length(Vec2{dx, dy});
                const float disc = SmoothStep(edge + 1.0f, edge - 1.0f, d) *
                                   (0.7f + 0.3f * SmoothStep(edge * 0.5f, edge, d));
                blurred.set(x, y, blurred.at(x, y) + tint * (disc * strength));
            }
        }
    }
    // The light comes from above: the far lawn is brighter than the near one.
    for (int y = 0; y < height; ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(height);
        const float gain = 1.25f - 0.5f * t;
        for (int x = 0; x < width; ++x) {
            // Patches of sun and shade, and blades turned yellow here and there.
            const float fx = static_cast<float>(x);
            const float fy = static_cast<float>(y);
            const float sun = Fractal(fx / 90.0f, fy / 70.0f, 3, 37);
            const float dry = SmoothStep(0.55f, 0.8f, Fractal(fx / 50.0f, fy / 40.0f, 2, 38));
            Colour c = blurred.at(x, y) * (gain * (0.6f + 0.8f * sun));
            c = Mix(c, c * Colour{1.45f, 1.1f, 0.7f}, dry * 0.5f);
            blurred.set(x, y, c);
        }
    }
    return blurred;
}

struct Needle {
    float x = 180.5f;       // axis
    float top = 62;         // top of the handle
    float handleEnd = 150;  // where the coil ends and the bare shaft begins
    float entry = 268;      // where the shaft enters the skin
    float handleRadius = 4.0f;
    float shaftRadius = 0.85f;
};

// Colour and coverage of the needle at a point, or coverage 0.
struct NeedlePaint {
    Colour colour;  // linear light
    float cover = 0;
};

// What polished steel mirrors in a direction: bright sky above, the sunlit
// lawn around, dark grass below, and the sun itself up to the left.
Colour Surroundings(Vec3 r) {
    const Colour sky{1.10f, 1.15f, 1.20f};
    const Colour horizon{0.55f, 0.62f, 0.52f};
    const Colour lawn{0.10f, 0.22f, 0.04f};
    const Colour ground{0.015f, 0.04f, 0.01f};
    Colour c = r.y < 0.0f ? Mix(horizon, sky, SmoothStep(0.0f, 0.45f, -r.y))
                          : Mix(Mix(horizon, lawn, SmoothStep(0.0f, 0.15f, r.y)), ground,
                                SmoothStep(0.15f, 0.7f, r.y));
    // Toward the camera's side lies the photographer, dark.
    c = Mix(c, Colour{0.04f, 0.04f, 0.04f}, SmoothStep(0.4f, 0.95f, r.z) * 0.6f);
    const Vec3 sun = Normalized(Vec3{-0.62f, -0.2f, 0.76f});
    c = c + Colour{3.0f, 2.9f, 2.6f} * std::pow(std::max(Dot(r, sun), 0.0f), 40.0f);
    return c;
}

// A steel surface with the given normal, seen from straight in front.
Colour Steel(Vec3 n, float occlusion) {
    const Vec3 r = Normalized(Vec3{2.0f * n.z * n.x, 2.0f * n.z * n.y, 2.0f * n.z * n.z - 1.0f});
    const Colour tint{0.62f, 0.62f, 0.64f};
    return Surroundings(r) * tint * occlusion + Colour{0.03f, 0.035f, 0.03f};
}

NeedlePaint PaintNeedle(const Needle& n, Vec2 p) {
    NeedlePaint paint;
    const float dx = p.x - n.x;
    if (p.y >= n.top - n.handleRadius && p.y < n.handleEnd) {
        // The handle: fine wire wound round the shaft in a tight helix. Each
        // turn is a small round wire of its own, so it catches its own
        // highlight; the gaps between turns stay dark.
        const float a = dx / n.handleRadius;
        // The top ends in a rounded knot of wire.
        const float capDrop = p.y < n.top ? (n.top - p.y) / n.handleRadius : 0.0f;
        const float halfWidth = std::sqrt(std::max(1.0f - capDrop * capDrop, 0.0f));
        if (std::abs(a) > halfWidth + 0.3f) {
            return paint;
        }
        paint.cover = Clamp01((halfWidth - std::abs(a)) * n.handleRadius + 0.5f);
        const float across = halfWidth > 0.05f ? Clamp01(std::abs(a) / halfWidth) : 1.0f;
        const float nz = std::sqrt(std::max(1.0f - across * across, 0.0f));
        constexpr float Pitch = 1.55f;
        const float phase = (p.y + a * 0.5f) / Pitch;
        const float w = (phase - std::floor(phase) - 0.5f) * 2.0f;  // -1..1 across one turn
        const float wz = std::sqrt(std::max(1.0f - w * w, 0.0f));
        Vec3 normal{(a < 0 ? -across : across) * 0.9f, w * 0.75f - capDrop * 0.8f, nz * wz + 0.15f};
        normal = Normalized(normal);
        const float groove = 0.35f + 0.65f * SmoothStep(0.0f, 0.5f, wz);
        paint.colour = Steel(normal, groove);
        return paint;
    }
    if (p.y >= n.handleEnd && p.y < n.entry + 1.0f) {
        const float a = dx / n.shaftRadius;
        paint.cover =
            Clamp01((n.shaftRadius + 0.5f) - std::abs(dx)) * Clamp01(n.entry + 1.0f - p.y);
        const float across = Clamp01(std::abs(a));
        const Vec3 normal =
            Normalized(Vec3{(a < 0 ? -across : across), 0.0f,
                            std::sqrt(std::max(1.0f - across * across, 0.0f)) + 0.1f});
        paint.colour = Steel(normal, 1.0f);
        return paint;
    }
    return paint;
}

class NeedlePainter {
 public:
    NeedlePainter() {
        fingers_[0] = {{50, 262}, 0.14f, 58, 0.05f, 68, 175, 330, 480, 41};
        fingers_[1] = {{181, 186}, 0.02f, 66, 0.05f, 80, 192, 360, 520, 42};
        fingers_[2] = {{310, 250}, -0.12f, 58, 0.05f, 68, 170, 330, 480, 43};
        for (FingerShape& finger : fingers_) {
            finger.palmSide = true;
        }
    }

    // The fingers behind the middle one over the lawn, in linear light.
    Colour SampleBehind(Vec2 p, Colour background) const {
        const FingerSample middle = SampleFinger(fingers_[1], p);
        int front = -1;
        float frontHeight = -1;
        std::array<FingerSample, 3> samples;
        for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
            samples[i] = SampleFinger(fingers_[i], p);
            if (samples[i].distance < 0 && samples[i].normal.z > frontHeight) {
                frontHeight = samples[i].normal.z;
                front = static_cast<int>(i);
            }
        }
        if (front < 0) {
            return ToLinear(background);
        }
        const auto fi = static_cast<std::size_t>(front);
        SkinPoint skin;
        skin.albedo = Colour{0.88f, 0.60f, 0.50f};
        skin.normal = samples[fi].normal;
        AddSkinTexture(skin, p, fingers_[fi], samples[fi]);
        AddPalmDetails(skin, fingers_[fi], samples[fi]);
        // They stand further back, out of the light, and in the shadow of
        // the middle finger.
        // Their sides fall off into shade, so they stay round.
        const float occlusion = 0.62f *
                                (1.0f - 0.5f * std::exp(-std::max(middle.distance, 0.0f) / 16.0f)) *
                                (0.45f + 0.55f * samples[fi].normal.z);
        return ShadeSkin(skin, occlusion);
    }

    // The middle finger with the needle, in linear light, and how much of
    // the point they cover.
    Colour SampleFront(Vec2 p, float& cover) const {
        const FingerSample fs = SampleFinger(fingers_[1], p);
        Colour c;
        cover = 0;
        if (fs.distance < 0) {
            cover = 1;
            SkinPoint skin;
            skin.albedo = Colour{0.90f, 0.66f, 0.56f};
            skin.normal = fs.normal;
            AddSkinTexture(skin, p, fingers_[1], fs);
            AddPalmDetails(skin, fingers_[1], fs);
            float occlusion = 1.0f;
            // The needle's thin shadow falls to the right, fading and
            // softening as it leaves the shaft.
            const float rise = needle_.entry - p.y;
            if (rise > 0.0f && rise < 70.0f) {
                const float sx = p.x - (needle_.x + rise * 0.45f);
                const float spread = 1.2f + rise * 0.04f;
                occlusion *=
                    1.0f - 0.55f * std::exp(-sx * sx / (spread * spread)) * (1.0f - rise / 70.0f);
            }
            // The skin dips around the needle where it enters, pinker there.
            const Vec2 rel = p - Vec2{needle_.x, needle_.entry};
            const float r = Length(rel);
            if (r > 0.01f) {
                const float dip = 0.5f * (r / 3.0f) * std::exp(-r * r / 18.0f);
                skin.normal = Normalized(skin.normal + Vec3{-rel.x / r * dip, -rel.y / r * dip, 0});
            }
            occlusion *= 1.0f - 0.3f * std::exp(-r * r / 5.0f);
            skin.albedo = Mix(skin.albedo, skin.albedo * Colour{1.02f, 0.8f, 0.78f},
                              std::exp(-r * r / 40.0f));
            c = ShadeSkin(skin, occlusion);
        }
        const NeedlePaint needle = PaintNeedle(needle_, p);
        if (cover == 0.0f) {
            // Over the lawn: the needle's own colour, covering part of it.
            cover = needle.cover;
            return needle.colour;
        }
        return Mix(c, needle.colour, needle.cover);
    }

 private:
    std::array<FingerShape, 3> fingers_;
    Needle needle_;
};

}  // namespace

Raster RenderNeedle(int width, int height) {
    const Raster lawn = Lawn(width, height);
    const NeedlePainter painter;
    Raster behind(width, height);
    Raster front(width, height);
    std::vector<float> covers(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    constexpr int Grid = 3;
    constexpr float Share = 1.0f / (Grid * Grid);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour back;
            Colour fore;
            float cover = 0;
            for (int j = 0; j < Grid; ++j) {
                for (int i = 0; i < Grid; ++i) {
                    const Vec2 p{static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / Grid,
                                 static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / Grid};
                    back = back + painter.SampleBehind(p, lawn.at(x, y));
                    float c = 0;
                    const Colour colour = painter.SampleFront(p, c);
                    fore = fore + colour * c;
                    cover += c;
                }
            }
            behind.set(x, y, back * Share);
            front.set(x, y, fore * Share);
            covers[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = cover * Share;
        }
    }
    // The fingers behind lie outside the sharp zone, and so, at so short a
    // distance, does the middle finger's lower part, which comes toward the
    // lens.
    const Raster soft = behind.Blurred(2.6f);
    Raster composed(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float cover =
                covers[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)];
            composed.set(x, y, soft.at(x, y) * (1.0f - cover) + front.at(x, y));
        }
    }
    const Raster near = composed.Blurred(2.4f);
    Raster picture(width, height);
    for (int y = 0; y < height; ++y) {
        const float defocus = SmoothStep(330.0f, 477.0f, static_cast<float>(y));
        for (int x = 0; x < width; ++x) {
            picture.set(x, y, ToDisplay(Mix(composed.at(x, y), near.at(x, y), defocus)));
        }
    }
    return picture;
}

}  // namespace artwork
