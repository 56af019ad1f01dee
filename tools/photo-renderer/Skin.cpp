// Skin shading and surface details. The light comes from the upper left and
// in front; the sky adds a cool fill. Details change the colour and tilt the
// normal before the point is lit.
#include "Skin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "Noise.h"

namespace artwork {
namespace {

constexpr float Pi = 3.14159265f;

float Line(float distance, float width) {
    return std::exp(-(distance * distance) / (width * width));
}

struct Light {
    Vec3 key = Normalized(Vec3{-0.45f, -0.55f, 0.75f});
    Vec3 half = Normalized(Vec3{-0.45f, -0.55f, 1.75f});
};

}  // namespace

// Skin under the key light with wrapped diffuse for the soft look of light
// scattering under the skin, a cool sky fill and a broad sheen.
Colour ShadeSkin(Colour albedo, Vec3 n, float occlusion, float shine, float gloss) {
    const Light light;
    const float ndl = Dot(n, light.key);
    const float wrap = Clamp01((ndl + 0.35f) / 1.35f);
    const float facing = Clamp01(n.z);
    // Where light scatters through the skin near the outline, it turns red.
    const Colour scatter = Mix(Colour{1, 1, 1}, Colour{1.0f, 0.70f, 0.62f}, (1.0f - facing) * 0.8f);
    const Colour tinted = albedo * scatter;
    const float fill = 0.30f + 0.12f * Clamp01(-n.y);
    Colour c = tinted * (wrap * 0.78f + fill) * occlusion;
    c = c + Colour{0.55f, 0.65f, 0.85f} * (0.05f * (1.0f - facing) * occlusion);
    const float spec = std::pow(std::max(Dot(n, light.half), 0.0f), gloss) * shine;
    c = c + Colour{1.0f, 0.96f, 0.92f} * (spec * occlusion);
    return c;
}

// Pores, freckle-free blotchiness and a slight redness toward the knuckles.
void AddSkinTexture(SkinPoint& s, Vec2 p, const FingerShape& f, const FingerSample& fs) {
    const float blotch = Fractal(p.x / 22.0f, p.y / 22.0f, 3, f.seed) - 0.5f;
    const float pores =
        Hash(static_cast<std::int32_t>(p.x * 1.6f), static_cast<std::int32_t>(p.y * 1.6f), f.seed) -
        0.5f;
    s.albedo = s.albedo * (1.0f + blotch * 0.07f + pores * 0.025f);
    const float redness = SmoothStep(f.middleJoint - 60.0f, f.baseJoint + 40.0f, fs.v);
    s.albedo = Mix(s.albedo, s.albedo * Colour{1.02f, 0.90f, 0.88f}, redness * 0.6f);
}

namespace {

// Short curved skin folds across a knuckle, broken up by noise.
float Wrinkles(const FingerSample& fs, float centre, int count, float spacing, float reach,
               std::uint32_t seed) {
    float amount = 0;
    const float a = fs.u / fs.halfWidth;
    for (int i = 0; i < count; ++i) {
        const float offset =
            (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing;
        const float jitter = (Hash(i, 3, seed) - 0.5f) * spacing * 0.6f;
        // Folds arch over the knuckle: their ends sink toward the palm.
        const float lineV =
            centre + offset + jitter + 5.0f * a * a - 2.0f * (Hash(i, 5, seed) - 0.5f) * a;
        const float lengthNoise = 0.55f + 0.45f * Hash(i, 7, seed);
        const float fade =
            1.0f - SmoothStep(reach * lengthNoise * 0.7f, reach * lengthNoise, std::abs(a));
        const float broken =
            SmoothStep(0.25f, 0.6f, ValueNoise(fs.u / 7.0f, static_cast<float>(i) * 3.1f, seed));
        amount += Line(fs.v - lineV, 0.9f) * fade * broken *
                  (1.0f - std::abs(offset) / (spacing * static_cast<float>(count)));
    }
    return Clamp01(amount);
}

// The nail of a back-view finger, with its cuticle and side folds.
void AddNail(SkinPoint& s, const FingerShape& f, const FingerSample& fs) {
    const float a = fs.u / fs.halfWidth;
    const float nailHalf = 0.74f;
    const float rim = f.capLength * (1.0f - std::sqrt(std::max(1.0f - a * a, 0.0f)));
    const float top = rim + 2.5f;
    const float cuticle = f.capLength + 5.0f - 7.0f * (a / nailHalf) * (a / nailHalf);
    const float sideIn = nailHalf - std::abs(a);
    const float inside = SmoothStep(-0.01f, 0.02f, sideIn) *
                         SmoothStep(top - 0.5f, top + 0.7f, fs.v) *
                         (1.0f - SmoothStep(cuticle - 0.6f, cuticle + 0.6f, fs.v));
    // Skin folds around the nail cast a thin shadow and a reddish cuticle.
    const float fold = Line(fs.v - cuticle - 1.6f, 1.3f) * (sideIn > -0.05f ? 1.0f : 0.0f);
    const float sideFold =
        Line(sideIn * fs.halfWidth - 0.8f, 1.4f) * (fs.v > top && fs.v < cuticle + 2 ? 1.0f : 0.0f);
    s.albedo = Mix(s.albedo, s.albedo * Colour{0.86f, 0.66f, 0.62f},
                   Clamp01(fold * 0.8f + sideFold * 0.6f));
    if (inside <= 0.0f) {
        return;
    }
    const float t = Clamp01((fs.v - top) / std::max(cuticle - top, 1.0f));
    Colour nail = Colour{0.93f, 0.70f, 0.66f};
    const float freeEdge = 1.0f - SmoothStep(2.0f, 5.0f, fs.v - top);
    nail = Mix(nail, Colour{0.97f, 0.91f, 0.85f}, freeEdge);
    const float lunula = SmoothStep(0.7f, 0.95f, t) * (1.0f - SmoothStep(0.2f, 0.45f, std::abs(a)));
    nail = Mix(nail, Colour{0.96f, 0.84f, 0.80f}, lunula * 0.6f);
    const float ridges = ValueNoise(fs.u * 0.9f, fs.v * 0.05f, f.seed + 9) - 0.5f;
    nail = nail * (1.0f + ridges * 0.04f);
    s.albedo = Mix(s.albedo, nail, inside);
    s.shine = s.shine + (0.55f - s.shine) * inside;
    s.gloss = s.gloss + (60.0f - s.gloss) * inside;
}

}  // namespace

void AddBackDetails(SkinPoint& s, const FingerShape& f, const FingerSample& fs) {
    AddNail(s, f, fs);
    const float distal = Wrinkles(fs, f.distalJoint, 5, 4.0f, 0.55f, f.seed * 3 + 1);
    const float middle = Wrinkles(fs, f.middleJoint, 8, 4.5f, 0.7f, f.seed * 3 + 2);
    const float wrinkle = Clamp01(distal + middle);
    s.albedo = Mix(s.albedo, s.albedo * Colour{0.78f, 0.66f, 0.62f}, wrinkle * 0.55f);
    // The knuckle of the middle joint bulges toward the camera.
    const float along = (fs.v - f.middleJoint) / 26.0f;
    s.normal = Normalized(s.normal + Vec3{0, along * std::exp(-along * along) * 0.25f, 0});
    const float knuckle = std::exp(-along * along) * (1.0f - std::abs(fs.u / fs.halfWidth));
    s.albedo = Mix(s.albedo, s.albedo * Colour{1.0f, 0.88f, 0.86f}, knuckle * 0.35f);
}

namespace {

float Crease(const FingerSample& fs, float centre, float bend, float width) {
    const float a = fs.u / fs.halfWidth;
    return Line(fs.v - (centre + bend * a * a), width);
}

}  // namespace

void AddPalmDetails(SkinPoint& s, const FingerShape& f, const FingerSample& fs) {
    const float a = fs.u / fs.halfWidth;
    // Fleshy pads between the creases.
    const std::array<float, 4> bounds{0.0f, f.distalJoint, f.middleJoint, f.baseJoint};
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        if (fs.v >= bounds[i] && fs.v < bounds[i + 1]) {
            const float t = (fs.v - bounds[i]) / (bounds[i + 1] - bounds[i]);
            const float tilt = -std::cos(Pi * t) * (i == 0 ? 0.12f : 0.28f);
            s.normal = Normalized(s.normal + Vec3{0, tilt, 0});
        }
    }
    // Flexion creases: one at the last joint, two at the middle and base ones.
    float crease = Crease(fs, f.distalJoint, -3.0f, 1.1f) +
                   0.5f * Crease(fs, f.distalJoint + 4.5f, -3.0f, 0.8f) +
                   Crease(fs, f.middleJoint - 3.5f, -2.0f, 1.1f) +
                   Crease(fs, f.middleJoint + 3.5f, -2.0f, 1.1f) +
                   0.8f * Crease(fs, f.baseJoint - 4.0f, -5.0f, 1.3f) +
                   0.8f * Crease(fs, f.baseJoint + 4.0f, -5.0f, 1.3f);
    crease *= 1.0f - SmoothStep(0.75f, 0.95f, std::abs(a));
    crease *= 0.65f + 0.35f * ValueNoise(fs.u / 6.0f, fs.v / 6.0f, f.seed + 5);
    s.albedo = Mix(s.albedo, s.albedo * Colour{0.72f, 0.55f, 0.55f}, Clamp01(crease) * 0.75f);
    // Papillary ridges: a whorl on the tip pad, fine bands elsewhere.
    const float padCentreV = f.capLength + 22.0f;
    const float warp = (ValueNoise(fs.u / 9.0f, fs.v / 9.0f, f.seed + 6) - 0.5f) * 4.0f;
    float ridge = 0;
    if (fs.v < f.distalJoint) {
        const float rho =
            std::sqrt(fs.u * fs.u * 0.8f + (fs.v - padCentreV) * (fs.v - padCentreV)) + warp;
        ridge = std::sin(2.0f * Pi * rho / 3.4f);
    } else {
        ridge = std::sin(2.0f * Pi * (fs.v + warp + 0.04f * fs.u * fs.u / fs.halfWidth) / 3.6f);
    }
    s.albedo = s.albedo * (1.0f + ridge * 0.022f);
    s.shine = 0.07f;
}

}  // namespace artwork
