// Rounds the picture to 8-bit RGB and compresses it with libjpeg's defaults
// (baseline, JFIF header, optimised Huffman tables for a smaller file).
#include "JpegWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace artwork {
namespace {

// Turns a floating-point picture into a JPEG file, one row at a time. Each channel is limited to
// 0..1 and rounded, so 0.5 becomes 128 and a highlight above 1 becomes 255 instead of wrapping
// round. One row buffer is reused for the whole picture, and the file handle stays open until the
// compressor has finished with it.
unsigned char ToByte(float value) {
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// unique_ptr skips its deleter for a null pointer, so fclose never receives the result of a failed
// fopen.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void WriteJpeg(const Raster& picture, const std::string& path, int quality) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it must be set first; quality and optimize_coding
    // come afterwards because this call would overwrite them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> line(static_cast<std::size_t>(picture.width()) * 3);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Colour c = picture.at(x, y);
            const auto i = static_cast<std::size_t>(x) * 3;
            line[i] = ToByte(c.r);
            line[i + 1] = ToByte(c.g);
            line[i + 2] = ToByte(c.b);
        }
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Writes out the remaining compressed data, so it must run before the file closes at the end
    // of the scope.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

}  // namespace artwork
