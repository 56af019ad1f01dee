// Writes a renderer picture as a baseline JFIF JPEG file with libjpeg.
#pragma once

#include <string>

#include "Raster.h"

namespace artwork {

// Throws std::runtime_error when the file cannot be written.
void WriteJpeg(const Raster& picture, const std::string& path, int quality);

}  // namespace artwork
