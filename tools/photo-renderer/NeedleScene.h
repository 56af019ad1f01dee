// The main window's photograph: finger pads seen close up, a thin steel
// acupuncture needle standing upright in the middle one, before a blurred
// green lawn.
#pragma once

#include "Raster.h"

namespace artwork {

Raster RenderNeedle(int width, int height);

}  // namespace artwork
