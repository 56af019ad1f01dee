// Local coordinates on a finger and an approximate rounded-surface normal:
// a tube of rounded-box section along the finger that closes into a rounded
// cap at the tip.
#include "Finger.h"

#include <algorithm>
#include <cmath>

namespace artwork {
namespace {

float Bump(float x, float width) { return std::exp(-(x * x) / (width * width)); }

float HalfWidthAt(const FingerShape& f, float v) {
    const float along = std::max(v, 0.0f);
    // Living outlines are never quite straight.
    const float wobble = 1.0f + 0.012f * std::sin(along / 23.0f + static_cast<float>(f.seed)) +
                         0.008f * std::sin(along / 9.0f + 2.0f * static_cast<float>(f.seed));
    const float joints =
        f.palmSide ? -0.025f * Bump(along - f.distalJoint, 9.0f) -
                         0.03f * Bump(along - f.middleJoint, 10.0f) +
                         0.015f * Bump(along - (f.distalJoint + f.middleJoint) * 0.5f, 30.0f)
                   : 0.045f * Bump(along - f.distalJoint, 15.0f) +
                         0.065f * Bump(along - f.middleJoint, 21.0f);
    return f.halfWidth * wobble * (1.0f + f.growth * along / 100.0f) * (1.0f + joints);
}

// Smooth max(x, 0), rounding the bend over a few pixels like a joint.
float Ramp(float x, float softness) { return 0.5f * (x + std::sqrt(x * x + softness * softness)); }

// How far the axis has moved sideways at v from the straight line.
float BendAt(const FingerShape& f, float v) {
    if (f.lean == 0.0f) {
        return 0.0f;
    }
    return f.lean * (0.7f * Ramp(f.middleJoint - v, 12.0f) / f.middleJoint +
                     0.3f * Ramp(f.distalJoint - v, 8.0f) / f.distalJoint);
}

// Sideways shift of the axis at v against the straight line, which the
// finger keeps along its middle segment.
float Offset(const FingerShape& f, float v) {
    return BendAt(f, v) - BendAt(f, (f.distalJoint + f.middleJoint) * 0.5f);
}

}  // namespace

Vec2 AxisDirection(const FingerShape& finger) { return Normalized(Vec2{finger.slope, 1.0f}); }

Vec2 AcrossDirection(const FingerShape& finger) {
    const Vec2 d = AxisDirection(finger);
    return {d.y, -d.x};
}

Vec2 FingerPoint(const FingerShape& finger, float u, float v) {
    return finger.tip + AcrossDirection(finger) * (u + Offset(finger, v)) +
           AxisDirection(finger) * v;
}

FingerSample SampleFinger(const FingerShape& finger, Vec2 point) {
    const Vec2 d = AxisDirection(finger);
    const Vec2 p = AcrossDirection(finger);
    const Vec2 rel = point - finger.tip;
    FingerSample s;
    s.v = Dot(rel, d);
    s.u = Dot(rel, p) - Offset(finger, s.v);
    s.halfWidth = HalfWidthAt(finger, s.v);
    float a = s.u / s.halfWidth;
    float b = 0;
    if (s.v < finger.capLength) {
        b = (s.v - finger.capLength) / finger.capLength;
        const float r = std::sqrt(a * a + b * b);
        s.distance = (r - 1.0f) * std::min(s.halfWidth, finger.capLength);
    } else {
        s.distance = std::abs(s.u) - s.halfWidth;
    }
    // A finger's section is a rounded box rather than a circle: a broad,
    // gently curved face that turns away quickly toward the sides.
    const float K = finger.palmSide ? 2.05f : 2.3f;
    const float r = std::min(std::sqrt(a * a + b * b), 0.999f);
    const float rk = std::pow(r, K);
    const float slope =
        std::min(std::pow(r, K - 1.0f) * std::pow(1.0f - rk, 1.0f / K - 1.0f), 12.0f);
    const Vec2 towards = r > 1e-4f ? (p * a + d * b) * (1.0f / r) : Vec2{0, 0};
    const Vec2 flat = towards * (slope * 0.8f);
    s.normal = Normalized(Vec3{flat.x, flat.y, 1.0f});
    return s;
}

}  // namespace artwork
