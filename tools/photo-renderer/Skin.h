// Skin for the renderer's fingers: shading under the scene's light and the
// details painted onto it (texture, nails and knuckle wrinkles, pads and
// creases). Inputs are a finger and its local coordinates at a picture point.
#pragma once

#include "Finger.h"
#include "Geometry.h"
#include "Raster.h"

namespace artwork {

struct SkinPoint {
    Colour albedo;
    Vec3 normal;
    float shine = 0.10f;
    float gloss = 18.0f;
};

// Skin colour `albedo` lit at normal `n`; occlusion 1 is fully open.
Colour ShadeSkin(Colour albedo, Vec3 n, float occlusion, float shine, float gloss);

void AddSkinTexture(SkinPoint& s, Vec2 p, const FingerShape& f, const FingerSample& fs);
void AddBackDetails(SkinPoint& s, const FingerShape& f, const FingerSample& fs);
void AddPalmDetails(SkinPoint& s, const FingerShape& f, const FingerSample& fs);

}  // namespace artwork
