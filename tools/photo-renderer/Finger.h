// The shape of one finger: a slightly tilted axis from the tip down past the
// picture's bottom, bent a little at the upper joints, a rounded tip and a width that grows toward
// the knuckles and swells at the joints. Sampling a picture point gives its place on the finger and
// a surface normal for shading.
#pragma once

#include <cstdint>

#include "Geometry.h"

namespace artwork {

struct FingerShape {
    Vec2 tip;              // topmost point of the fingertip
    float slope = 0;       // x change per unit of y, going down the axis
    float halfWidth = 40;  // just below the tip
    float growth = 0.05f;  // widening per 100 pixels down the finger, relative
    float capLength = 28;  // length of the rounded tip
    float distalJoint = 85;
    float middleJoint = 185;
    float baseJoint = 290;
    std::uint32_t seed = 1;
    // A slight bend at the two upper joints (most at the middle one), as
    // sideways shift in pixels between the tip and the base segment: fingers
    // lean toward each other.
    float lean = 0;
    // Seen from the palm the joints pinch in at the creases and the pads swell
    // between them; from the back the knuckles swell.
    bool palmSide = false;
};

struct FingerSample {
    float u = 0;          // across the finger, pixels, positive to the right
    float v = 0;          // along the finger from the tip, pixels
    float halfWidth = 0;  // half width at v
    float distance = 0;   // signed distance to the outline, negative inside
    Vec3 normal;          // surface normal in picture space, unit length
};

FingerSample SampleFinger(const FingerShape& finger, Vec2 point);

// Axis direction (unit, pointing down the finger) and its right-hand normal.
Vec2 AxisDirection(const FingerShape& finger);
Vec2 AcrossDirection(const FingerShape& finger);

// Picture point of local (u, v).
Vec2 FingerPoint(const FingerShape& finger, float u, float v);

}  // namespace artwork
