// Skin for the renderer's fingers: shading under the scene's light and the
// details painted onto it (texture, nails and knuckle wrinkles, pads and
// creases). Inputs are a finger and its local coordinates at a picture point.
#pragma once

#include "Finger.h"
#include "Geometry.h"
#include "Raster.h"

namespace artwork {

struct SkinPoint {
    Colour albedo;        // display colour of the surface under plain white light
    Vec3 normal;          // unit surface normal
    float shine = 0.06f;  // strength of the sharp highlight
    float gloss = 30.0f;  // its tightness
    float mirror = 0;     // how much of the sky a smooth surface reflects
};

// Lights a point: a warm key light from the upper left and in front, whose
// light scatters under the skin (red reaches furthest), a sky fill from above
// and behind, and the sheen of the skin. Occlusion 1 is fully open.
Colour ShadeSkin(const SkinPoint& s, float occlusion);

// Display colour to linear light and back; shading works in linear light.
Colour ToLinear(Colour c);
Colour ToDisplay(Colour c);

void AddSkinTexture(SkinPoint& s, Vec2 p, const FingerShape& f, const FingerSample& fs);
void AddBackDetails(SkinPoint& s, const FingerShape& f, const FingerSample& fs);
void AddPalmDetails(SkinPoint& s, const FingerShape& f, const FingerSample& fs);

}  // namespace artwork
