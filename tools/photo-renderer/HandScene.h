// The two finger photographs of the left hand: the back (nails) and the palm
// side of little, ring, middle and index finger against a blue sky, with red
// dots on the acupuncture points. The right-hand photographs are these
// mirrored.
#pragma once

#include "Raster.h"

namespace artwork {

enum class HandSide { Back, Palm };

// Renders the picture at the given pixel size; the scene itself is laid out
// in the 490 x 418 picture coordinates the program's point tables use.
Raster RenderHand(HandSide side, int width, int height);

}  // namespace artwork
