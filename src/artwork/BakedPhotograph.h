// A photograph decoded at build time (PixelBaker.cpp): its pixels in
// QImage::Format_RGB888's order (lines 32-bit aligned), in the program's
// read-only data.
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
