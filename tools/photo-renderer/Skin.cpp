// Skin shading and surface details. Details change the colour and tilt the
// normal before the point is lit; lighting is done in linear light and turned
// back into display colours with a soft shoulder for the highlights.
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

float Linear(float v) { return std::pow(std::max(v, 0.0f), 2.2f); }
float Display(float v) { return std::pow(std::max(v, 0.0f), 1.0f / 2.2f); }

// Soft shoulder: keeps highlights from clipping flat.
float Shoulder(float v) { return v < 0.8f ? v : 0.8f + 0.2f * std::tanh((v - 0.8f) / 0.2f); }

const Vec3 KeyLight = Normalized(Vec3{-0.45f, -0.55f, 0.72f});
const Vec3 HalfVector = Normalized(KeyLight + Vec3{0, 0, 1});

void Tilt(SkinPoint& s, Vec2 direction, float amount) {
    s.normal = Normalized(s.normal + Vec3{direction.x * amount, direction.y * amount, 0});
}

}  // namespace

Colour ToLinear(Colour c) { return {Linear(c.r), Linear(c.g), Linear(c.b)}; }
Colour ToDisplay(Colour c) {
    return {Display(Shoulder(c.r)), Display(Shoulder(c.g)), Display(Shoulder(c.b))};
}

Colour ShadeSkin(const SkinPoint& s, float occlusion) {
    const Colour albedo = ToLinear(s.albedo);
    const Vec3 n = s.normal;
    const float ndl = Dot(n, KeyLight);
    // Wrapped diffuse per channel: light that enters the skin comes out
    // further round the form, red furthest, which warms the shadow edge.
    const Colour wrap{0.50f, 0.28f, 0.20f};
    const Colour diffuse{Clamp01((ndl + wrap.r) / (1 + wrap.r)),
                         Clamp01((ndl + wrap.g) / (1 + wrap.g)),
                         Clamp01((ndl + wrap.b) / (1 + wrap.b))};
    const Colour keyColour{1.22f, 1.13f, 1.02f};
    const float up = 0.5f - 0.5f * n.y;
    const Colour ambient =
        Mix(Colour{0.13f, 0.10f, 0.09f}, Colour{0.19f, 0.24f, 0.33f}, up) * (0.55f + 0.45f * n.z);
    Colour c = albedo * (diffuse * keyColour * std::sqrt(occlusion) + ambient * occlusion);
    // Thin edges against the bright sky let some red light through.
    const float edge = 1.0f - Clamp01(n.z);
    c = c + albedo * Colour{0.11f, 0.045f, 0.03f} * (edge * edge * edge * occlusion);
    // Sheen: a broad soft lobe, a tighter one, and the sky mirrored at grazing angles.
    const float nh = std::max(Dot(n, HalfVector), 0.0f);
    const float fresnel = 0.03f + 0.97f * std::pow(edge, 5.0f);
    const float specular = (0.035f * std::pow(nh, 8.0f) + s.shine * std::pow(nh, s.gloss)) *
                           (0.6f + fresnel * 4.0f) * occlusion;
    c = c + keyColour * specular;
    c = c + Colour{0.35f, 0.45f, 0.65f} * ((fresnel * 0.10f + s.mirror) * occlusion);
    return c;
}

// The skin's colour is never even: broad patches of redder and yellower skin,
// a finer mottle, pores that are pits without sheen, and a mesh of fine lines
// that catches the light. Tips, sides and knuckles are redder, where the skin
// is thin or the blood lies close under it.
void AddSkinTexture(SkinPoint& s, Vec2 p, const FingerShape& f, const FingerSample& fs) {
    const float redness = Fractal(p.x / 26.0f, p.y / 22.0f, 3, f.seed) - 0.5f;
    const float bright = Fractal(p.x / 8.0f, p.y / 8.0f, 3, f.seed + 1) - 0.5f;
    const float speckle = Fractal(p.x / 2.2f, p.y / 2.2f, 2, f.seed + 4) - 0.5f;
    s.albedo = s.albedo * (1.0f + bright * 0.09f + speckle * 0.06f);
    s.albedo =
        s.albedo * Colour{1.0f + redness * 0.10f, 1.0f - redness * 0.14f, 1.0f - redness * 0.16f};
    // Pores: one pit per cell of a jittered grid.
    constexpr float Cell = 2.3f;
    const float cx = p.x / Cell;
    const float cy = p.y / Cell;
    const auto ix = static_cast<std::int32_t>(std::floor(cx));
    const auto iy = static_cast<std::int32_t>(std::floor(cy));
    float pit = 0;
    for (std::int32_t j = iy - 1; j <= iy + 1; ++j) {
        for (std::int32_t i = ix - 1; i <= ix + 1; ++i) {
            const float px = static_cast<float>(i) + Hash(i, j, f.seed + 2);
            const float py = static_cast<float>(j) + Hash(i, j, f.seed + 5);
            const float dx = (cx - px) * Cell;
            const float dy = (cy - py) * Cell;
            pit = std::max(pit, std::exp(-(dx * dx + dy * dy) / 0.25f) * Hash(j, i, f.seed + 6));
        }
    }
    // The palm side has ridges rather than open pores.
    s.albedo = s.albedo * (1.0f - pit * (f.palmSide ? 0.05f : 0.12f));
    // The fine mesh of lines: two crossing families, bent by noise.
    const float warp = Fractal(p.x / 12.0f, p.y / 12.0f, 2, f.seed + 8) * 6.0f;
    const float mesh1 = std::sin((fs.u * 0.80f + fs.v * 0.60f + warp) * 1.7f);
    const float mesh2 = std::sin((fs.u * -0.70f + fs.v * 0.71f + warp * 0.7f) * 1.45f);
    const float mesh =
        std::pow(std::max(mesh1, 0.0f), 8.0f) + std::pow(std::max(mesh2, 0.0f), 8.0f);
    // The palm side's ridges take the place of the mesh.
    s.albedo = s.albedo * (1.0f - mesh * (f.palmSide ? 0.008f : 0.035f));
    const float a = fs.u / fs.halfWidth;
    const float knuckles = SmoothStep(f.middleJoint - 40.0f, f.baseJoint + 60.0f, fs.v);
    const float tip = 1.0f - SmoothStep(0.0f, f.capLength * 1.6f, fs.v);
    const float sides = SmoothStep(0.55f, 1.0f, std::abs(a));
    s.albedo = Mix(s.albedo, s.albedo * Colour{1.02f, 0.87f, 0.85f},
                   Clamp01(knuckles * 0.35f + tip * 0.55f + sides * 0.35f));
    // Pores and lines dull the sheen; elsewhere it comes and goes with the
    // skin's oiliness.
    const float oil = 0.55f + 0.9f * Fractal(p.x / 6.0f, p.y / 6.0f, 2, f.seed + 3);
    s.shine *= oil * (1.0f - pit * 0.8f) * (1.0f - mesh * 0.4f);
}

namespace {

// Folds of loose skin over a joint. Each fold is a groove of its own: it
// arches across the finger, wanders, has its own length, depth and offset,
// and the folds are longest and deepest in the middle of the joint and
// shorter toward its ends, so together they make an eye-shaped patch.
struct Folds {
    float groove = 0;  // 0..1, how much of a groove's bottom is here
    float slope = 0;   // tilt along the finger from the rolled skin
};

Folds JointFolds(const FingerSample& fs, float centre, float halfSpan, float reach, float spacing,
                 float depth, std::uint32_t seed) {
    Folds folds;
    const float a = fs.u / fs.halfWidth;
    if (std::abs(fs.v - centre) > halfSpan + spacing * 2.0f || std::abs(a) > reach * 1.3f) {
        return folds;
    }
    const auto nearest = static_cast<std::int32_t>(std::floor((fs.v - centre) / spacing));
    for (std::int32_t k = nearest - 2; k <= nearest + 2; ++k) {
        const float jitter = (Hash(k, 1, seed) - 0.5f) * spacing * 0.7f;
        const float at = centre + static_cast<float>(k) * spacing + jitter;
        const float offset = (at - centre) / halfSpan;
        if (std::abs(offset) > 1.0f) {
            continue;
        }
        const float middle = 1.0f - offset * offset;
        const float length = reach * (0.35f + 0.65f * middle) * (0.7f + 0.5f * Hash(k, 2, seed));
        const float shift = (Hash(k, 3, seed) - 0.5f) * 0.3f;
        const float along = (a - shift) / length;
        if (std::abs(along) > 1.0f) {
            continue;
        }
        // Folds bow toward the tip at their ends, more so away from the middle.
        const float bow =
            (2.0f + 3.0f * std::abs(offset)) * along * along * (offset < 0.0f ? 1.0f : -0.4f);
        const float wander =
            (ValueNoise(fs.u / 13.0f, static_cast<float>(k) * 3.1f, seed + 4) - 0.5f) * spacing *
            0.6f;
        const float d = fs.v - (at + bow + wander);
        const float ends = 1.0f - SmoothStep(0.45f, 1.0f, std::abs(along));
        const float strength =
            depth * (0.45f + 0.55f * middle) * (0.6f + 0.4f * Hash(k, 5, seed)) * ends;
        // Thinner and fainter in places, like a real crease.
        const float patchy =
            0.55f + 0.45f * ValueNoise(fs.u / 4.0f, static_cast<float>(k) * 5.3f, seed + 6);
        folds.groove += strength * patchy * Line(d, 0.75f + 0.45f * middle);
        const float w = spacing * 0.5f;
        folds.slope += strength * (d / w) * std::exp(-(d * d) / (w * w));
    }
    folds.groove = Clamp01(folds.groove);
    return folds;
}

// The nail: a glossy plate from the tip to the cuticle, pale free edge on
// top, a hint of lunula at the base, folds of skin around its sides and base.
void AddNail(SkinPoint& s, const FingerShape& f, const FingerSample& fs, float nailLength) {
    const float a = fs.u / fs.halfWidth;
    // The plate is widest a little below its free edge and narrows in a
    // curve toward its base.
    const float toBase = Clamp01((fs.v - nailLength * 0.3f) / (nailLength * 0.7f));
    const float nailHalf = 0.68f - 0.13f * toBase * toBase;
    const float rim = f.capLength * (1.0f - std::sqrt(std::max(1.0f - a * a, 0.0f)));
    const float top = rim + 2.0f;
    const float edgeBend = (a / nailHalf) * (a / nailHalf);
    const float cuticle = nailLength - 8.0f * edgeBend;
    const float sideIn = (nailHalf - std::abs(a)) * fs.halfWidth;  // pixels inside the side edge
    const float cornerRound = std::max(0.0f, 5.0f - (cuticle - fs.v));
    const float inside = SmoothStep(-0.6f, 0.6f, sideIn - cornerRound * 0.9f) *
                         SmoothStep(top - 0.5f, top + 0.5f, fs.v) *
                         (1.0f - SmoothStep(cuticle - 0.6f, cuticle + 0.6f, fs.v));
    // The fold of skin round the nail: a shadowed groove and a soft ridge.
    const float alongSides =
        SmoothStep(top + 8.0f, top + 16.0f, fs.v) * (fs.v < cuticle - 1.0f ? 1.0f : 0.0f);
    const float groove = Line(fs.v - cuticle - 0.8f, 1.1f) * (sideIn > -2.0f ? 1.0f : 0.0f) +
                         alongSides * Line(sideIn + 0.6f, 1.1f) * 0.7f;
    const float ridge = Line(fs.v - cuticle - 3.5f, 2.5f) * (sideIn > -3.0f ? 1.0f : 0.0f);
    s.albedo = Mix(s.albedo, s.albedo * Colour{0.80f, 0.60f, 0.56f}, Clamp01(groove) * 0.8f);
    s.albedo = Mix(s.albedo, s.albedo * Colour{1.03f, 0.93f, 0.92f}, ridge * 0.6f);
    const float fromFold = (fs.v - cuticle - 3.5f) / 2.5f;
    Tilt(s, {0, 1},
         fromFold * std::exp(-fromFold * fromFold) * 0.4f * (sideIn > -3.0f ? 1.0f : 0.0f));
    if (inside <= 0.0f) {
        return;
    }
    const float t = Clamp01((fs.v - top) / std::max(cuticle - top, 1.0f));
    Colour nail{0.91f, 0.65f, 0.61f};
    // Near the sides and the cuticle the nail lies on redder skin.
    nail = Mix(nail, Colour{0.86f, 0.56f, 0.53f},
               SmoothStep(0.3f, 0.9f, std::abs(a) / nailHalf) * 0.5f);
    const float freeEdge = 1.0f - SmoothStep(0.8f, 2.4f, fs.v - top);
    nail = Mix(nail, Colour{0.93f, 0.87f, 0.79f}, freeEdge * 0.6f);
    // The pink-white line where the nail leaves the skin.
    nail = Mix(nail, Colour{0.84f, 0.56f, 0.54f}, Line(fs.v - top - 3.8f, 1.0f) * 0.35f);
    // The lunula: a pale half moon at the base, its edge an arc.
    const float across = a / nailHalf;
    const float lunula = SmoothStep(-0.04f, 0.04f, t - (0.80f + 0.13f * across * across)) *
                         (1.0f - SmoothStep(0.55f, 0.8f, std::abs(across)));
    nail = Mix(nail, Colour{0.95f, 0.84f, 0.80f}, lunula * 0.6f);
    const float ridges = ValueNoise(fs.u * 0.6f, fs.v * 0.04f, f.seed + 9) - 0.5f;
    nail = nail * (1.0f + ridges * 0.03f);
    s.albedo = Mix(s.albedo, nail, inside);
    // The plate curves more across than the finger under it.
    const Vec3 curved = Normalized(s.normal + Vec3{a * 0.35f, 0, 0});
    s.normal = Normalized(s.normal + (curved + s.normal * -1.0f) * inside);
    s.shine += (0.25f - s.shine) * inside;
    s.gloss += (70.0f - s.gloss) * inside;
    // The sky mirrored in the plate: a soft band down its lit side, broken
    // where the plate's lengthwise ridges bend it.
    const float band = std::exp(-std::pow((a / nailHalf + 0.38f) / 0.2f, 2.0f)) *
                       SmoothStep(top + 3.0f, top + 10.0f, fs.v) *
                       (1.0f - SmoothStep(cuticle - 9.0f, cuticle - 2.0f, fs.v));
    s.mirror += (0.03f + band * (0.18f + ridges * 0.3f)) * inside;
}

// Sparse fine hairs on the back of the base segment, lying along the finger
// toward the knuckles: one short stroke per cell of a jittered grid.
float Hairs(const FingerSample& fs, float from, std::uint32_t seed) {
    const float start = SmoothStep(from, from + 25.0f, fs.v);
    if (start <= 0.0f) {
        return 0;
    }
    constexpr float CellU = 7.0f;
    constexpr float CellV = 11.0f;
    const auto cu = static_cast<std::int32_t>(std::floor(fs.u / CellU));
    const auto cv = static_cast<std::int32_t>(std::floor(fs.v / CellV));
    float amount = 0;
    for (std::int32_t j = cv - 1; j <= cv + 1; ++j) {
        for (std::int32_t i = cu - 1; i <= cu + 1; ++i) {
            if (Hash(i, j, seed) > 0.45f) {
                continue;
            }
            const Vec2 root{(static_cast<float>(i) + Hash(i, j, seed + 1)) * CellU,
                            (static_cast<float>(j) + Hash(i, j, seed + 2)) * CellV};
            const float angle = (Hash(i, j, seed + 3) - 0.5f) * 0.7f;
            const Vec2 dir{std::sin(angle), std::cos(angle)};
            const float length = 6.0f + 6.0f * Hash(i, j, seed + 4);
            const Vec2 rel = Vec2{fs.u, fs.v} - root;
            const float along = Dot(rel, dir);
            if (along < 0.0f || along > length) {
                continue;
            }
            const float side = rel.x * dir.y - rel.y * dir.x + 0.02f * along * along;
            amount += Line(side, 0.35f) * (1.0f - along / length * 0.6f);
        }
    }
    return Clamp01(amount) * start *
           (1.0f - SmoothStep(0.55f, 0.8f, std::abs(fs.u / fs.halfWidth)));
}

}  // namespace

void AddBackDetails(SkinPoint& s, const FingerShape& f, const FingerSample& fs) {
    const Vec2 down = {0, 1};
    AddNail(s, f, fs, f.capLength + 11.0f);
    const Folds distal =
        JointFolds(fs, f.distalJoint + 2.0f, 9.0f, 0.5f, 3.6f, 0.55f, f.seed * 7 + 1);
    const Folds middle = JointFolds(fs, f.middleJoint, 20.0f, 0.72f, 4.6f, 0.9f, f.seed * 7 + 2);
    const float groove = Clamp01(distal.groove + middle.groove);
    s.albedo = Mix(s.albedo, s.albedo * Colour{0.74f, 0.58f, 0.55f}, groove * 0.7f);
    s.shine *= 1.0f - groove * 0.7f;
    Tilt(s, down, (distal.slope + middle.slope) * 0.28f);
    const float hair = Hairs(fs, f.middleJoint + 25.0f, f.seed * 7 + 3);
    s.albedo = Mix(s.albedo, s.albedo * Colour{0.72f, 0.62f, 0.58f}, hair * 0.35f);
    // The knuckles bulge toward the camera; their skin is rougher, redder and
    // a little darker.
    const float a = fs.u / fs.halfWidth;
    const float acrossFade = std::max(0.0f, 1.0f - a * a);
    const float middleAlong = (fs.v - f.middleJoint) / 24.0f;
    const float distalAlong = (fs.v - f.distalJoint) / 14.0f;
    Tilt(s, down,
         (middleAlong * std::exp(-middleAlong * middleAlong) * 0.35f +
          distalAlong * std::exp(-distalAlong * distalAlong) * 0.15f) *
             acrossFade);
    const float knuckle =
        (std::exp(-middleAlong * middleAlong) + 0.5f * std::exp(-distalAlong * distalAlong)) *
        acrossFade;
    s.albedo = Mix(s.albedo, s.albedo * Colour{0.97f, 0.80f, 0.78f}, Clamp01(knuckle) * 0.45f);
}

namespace {

// Depth of the skin folded into the flexion creases, as a height along the
// finger: negative in a crease.
struct Crease {
    float at;
    float bend;   // how far the ends curve toward the tip
    float depth;  // relative
};

}  // namespace

void AddPalmDetails(SkinPoint& s, const FingerShape& f, const FingerSample& fs) {
    const float a = fs.u / fs.halfWidth;
    const float across = 1.0f - SmoothStep(0.55f, 0.92f, std::abs(a));
    const std::array<Crease, 6> creases{{
        {f.distalJoint, -4.0f, 1.0f},
        {f.distalJoint + 5.0f, -4.0f, 0.4f},
        {f.middleJoint - 3.5f, -2.5f, 0.9f},
        {f.middleJoint + 3.5f, -2.5f, 0.9f},
        {f.baseJoint - 4.0f, -5.0f, 0.8f},
        {f.baseJoint + 4.5f, -5.0f, 0.7f},
    }};
    float line = 0;
    float slope = 0;
    for (std::size_t i = 0; i < creases.size(); ++i) {
        const Crease& c = creases[i];
        const auto seed = f.seed * 13 + static_cast<std::uint32_t>(i);
        // Each crease wanders a little, runs out at its own place short of
        // the sides, and is deepest where the joint bends most.
        const float wobble = (Fractal(fs.u / 14.0f, c.at * 0.37f, 2, seed) - 0.5f) * 3.0f;
        const float d = fs.v - (c.at + c.bend * a * a + wobble);
        const float reach = 0.72f + 0.22f * Hash(static_cast<std::int32_t>(i), 1, seed);
        const float shift = (Hash(static_cast<std::int32_t>(i), 2, seed) - 0.5f) * 0.2f;
        const float ends = 1.0f - SmoothStep(reach * 0.55f, reach, std::abs(a - shift));
        const float deep = c.depth * ends *
                           (0.55f + 0.45f * ValueNoise(fs.u / 6.0f, c.at, seed + 1)) *
                           (1.0f - 0.35f * std::abs(a));
        line += deep * Line(d, 0.7f + 0.5f * deep);
        // The skin rolls into the crease from both sides.
        slope += deep * (d / 3.5f) * std::exp(-(d * d) / 12.0f);
    }
    // Fine secondary lines beside the main creases.
    const Folds fine1 = JointFolds(fs, f.distalJoint + 2.0f, 8.0f, 0.65f, 3.2f, 0.3f, f.seed + 31);
    const Folds fine2 = JointFolds(fs, f.middleJoint, 12.0f, 0.7f, 3.4f, 0.3f, f.seed + 32);
    line = Clamp01(line) * across + (fine1.groove + fine2.groove) * 0.6f;
    s.albedo = Mix(s.albedo, s.albedo * Colour{0.72f, 0.50f, 0.50f}, Clamp01(line) * 0.75f);
    s.shine *= 1.0f - Clamp01(line) * 0.8f;
    Tilt(s, {0, 1}, -slope * across * 0.35f + (fine1.slope + fine2.slope) * 0.1f);
    // Around the creases the skin is pinker; the pads between them paler
    // and a little yellower, where the skin is thickest.
    float nearCrease = 0;
    for (const Crease& c : creases) {
        nearCrease = std::max(nearCrease, Line(fs.v - c.at, 9.0f) * c.depth);
    }
    s.albedo = Mix(s.albedo, s.albedo * Colour{1.02f, 0.88f, 0.88f}, nearCrease * 0.45f);
    s.albedo = Mix(s.albedo, s.albedo * Colour{1.03f, 1.01f, 0.93f},
                   (1.0f - nearCrease) * (1.0f - a * a) * 0.5f);
    // Pads: the middle of each segment is fuller and a little pinker.
    const std::array<float, 4> bounds{0.0f, f.distalJoint, f.middleJoint, f.baseJoint};
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const float centre = i == 0 ? f.capLength + 8.0f : (bounds[i] + bounds[i + 1]) * 0.5f;
        const float half = (bounds[i + 1] - bounds[i]) * 0.5f;
        const float t = (fs.v - centre) / half;
        if (std::abs(t) < 1.2f) {
            const float full = std::exp(-t * t * 2.0f) * (1.0f - a * a);
            s.albedo = Mix(s.albedo, s.albedo * Colour{1.02f, 0.95f, 0.95f}, full * 0.5f);
            Tilt(s, {0, 1}, t * std::exp(-t * t * 2.0f) * 0.12f);
        }
    }
    // Papillary ridges: a whorl on the tip pad, fine bands elsewhere; their
    // spacing follows the finger's size, so close-ups show them.
    const float period = fs.halfWidth / 15.0f;
    const float padCentreV = f.capLength + 14.0f;
    // Ridges bend gently over long stretches; a sharp warp would break the
    // whorl's rings into angular shapes.
    const float warp = (Fractal(fs.u / 24.0f, fs.v / 24.0f, 3, f.seed + 7) - 0.5f) * 3.5f;
    float ridge = 0;
    float phase = 0;
    if (fs.v < f.distalJoint - 3.0f) {
        const float dv = fs.v - padCentreV;
        phase = 2.0f * Pi * (std::sqrt(fs.u * fs.u * 0.6f + dv * dv) + warp) / period;
        ridge = 0.8f * std::sin(phase);
    } else {
        phase = 2.0f * Pi * (fs.v + warp + 0.05f * fs.u * fs.u / fs.halfWidth) / period;
        ridge = 0.6f * std::sin(phase);
    }
    const float contrast = SmoothStep(40.0f, 70.0f, fs.halfWidth);
    s.albedo = s.albedo * (1.0f + ridge * (0.012f + 0.02f * contrast));
    Tilt(s, {0, 1}, std::cos(phase) * 0.035f * contrast);
    s.shine = 0.05f * (1.0f + 0.5f * ridge) + 0.05f * contrast;
    s.gloss = 22.0f;
}

}  // namespace artwork
