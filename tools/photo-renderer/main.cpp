// photo-renderer: paints the five photographs and writes them as JPEG files
// into the given folder; with --preview it also writes PNG copies there for
// looking at. Usage: photo-renderer <folder> [--preview]
#include <QImage>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "HandScene.h"
#include "JpegWriter.h"
#include "NeedleScene.h"
#include "Noise.h"
#include "Raster.h"

namespace {

constexpr int Quality = 90;

// What a camera adds: a touch of lens softness and fine sensor grain.
artwork::Raster AsPhotographed(const artwork::Raster& picture, std::uint32_t seed) {
    artwork::Raster result = picture.Blurred(0.45f);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const float grain = (artwork::Hash(x, y, seed) - 0.5f) * 0.018f;
            result.set(x, y, result.at(x, y) + artwork::Colour{grain, grain, grain});
        }
    }
    return result;
}

QImage ToImage(const artwork::Raster& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    const auto byte = [](float v) {
        return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
    };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const artwork::Colour c = picture.at(x, y);
            image.setPixel(x, y, qRgb(byte(c.r), byte(c.g), byte(c.b)));
        }
    }
    return image;
}

void Write(const artwork::Raster& picture, const std::string& folder, const std::string& name,
           bool preview) {
    artwork::WriteJpeg(picture, folder + "/" + name + ".jpg", Quality);
    if (preview) {
        ToImage(picture).save(QString::fromStdString(folder + "/" + name + ".png"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [--preview]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const bool preview = argc > 2 && std::string(argv[2]) == "--preview";
    try {
        Write(AsPhotographed(artwork::RenderNeedle(354, 477), 1), folder, "main", preview);
        const artwork::Raster back =
            AsPhotographed(artwork::RenderHand(artwork::HandSide::Back, 617, 494), 2);
        Write(back, folder, "left-back", preview);
        Write(back.Mirrored(), folder, "right-back", preview);
        const artwork::Raster palm =
            AsPhotographed(artwork::RenderHand(artwork::HandSide::Palm, 619, 530), 3);
        Write(palm, folder, "left-palm", preview);
        Write(palm.Mirrored(), folder, "right-palm", preview);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
