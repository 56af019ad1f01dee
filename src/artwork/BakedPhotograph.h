// A photograph decoded at build time (PixelBaker.cpp): its pixels in
// QImage::Format_RGB32's memory order, in the program's read-only data.
#pragma once

namespace kelvaro {

struct BakedPhotograph {
    int Width;
    int Height;
    int BytesPerLine;
    const unsigned char* Pixels;
};

// The main window's photograph.
extern const BakedPhotograph MainPhotographPixels;

}  // namespace kelvaro
