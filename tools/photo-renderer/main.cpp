// photo-renderer: paints the five photographs and writes them as JPEG files
// into the given folder; with --preview it also writes PNG copies there for
// looking at. Usage: photo-renderer <folder> [--preview]
#include <QImage>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "Geometry.h"
#include "HandScene.h"
#include "JpegWriter.h"
#include "NeedleScene.h"
#include "Noise.h"
#include "Raster.h"

namespace {

constexpr int Quality = 90;

// What a camera adds to the painted scene, in the order light meets it: a
// little depth of field toward the bottom, where the hand comes nearer the
// lens; veiling glare, which lifts the shadows; a darkening toward the
// corners; the sensor's tone curve and the slight sharpening of its
// processing; and grain, finer in the light and coarser in the shadows.
artwork::Raster AsPhotographed(const artwork::Raster& picture, std::uint32_t seed, float nearBlur) {
    using artwork::Colour;
    const int width = picture.width();
    const int height = picture.height();
    const artwork::Raster soft = picture.Blurred(1.1f);
    const artwork::Raster glare = picture.Blurred(18.0f);
    artwork::Raster lit(width, height);
    for (int y = 0; y < height; ++y) {
        const float fy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        const float defocus = nearBlur * artwork::SmoothStep(0.62f, 1.0f, fy);
        for (int x = 0; x < width; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            const float r2 = ((fx - 0.5f) * (fx - 0.5f) + (fy - 0.5f) * (fy - 0.5f)) * 2.0f;
            const float vignette = 1.0f - 0.16f * r2 * r2 - 0.05f * r2;
            Colour c = artwork::Mix(picture.at(x, y), soft.at(x, y), defocus);
            c = artwork::Mix(c, glare.at(x, y), 0.07f);
            lit.set(x, y, c * vignette);
        }
    }
    const artwork::Raster blurredLit = lit.Blurred(0.9f);
    // Grain: noise per pixel, softened a little so it clumps like a sensor's.
    artwork::Raster grain(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float luma = artwork::Hash(x, y, seed) - 0.5f;
            const float red = artwork::Hash(x, y, seed + 17) - 0.5f;
            const float blue = artwork::Hash(x, y, seed + 29) - 0.5f;
            grain.set(x, y, Colour{luma + red * 0.25f, luma, luma + blue * 0.35f});
        }
    }
    const artwork::Raster clumped = grain.Blurred(0.55f);
    artwork::Raster result(width, height);
    const auto tone = [](float v) {
        // A gentle filmic S: shadows lifted and rolled in, highlights eased off.
        v = std::fmax(v, 0.0f);
        const float t = std::fmin(v, 1.0f);
        return 0.012f + 0.975f * (v * 0.55f + t * t * (3.0f - 2.0f * t) * 0.45f);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour c = lit.at(x, y);
            // Sharpen the brightness only, so edges gain no coloured fringes.
            const Colour detail = c - blurredLit.at(x, y);
            const float sharpen = (0.3f * detail.r + 0.59f * detail.g + 0.11f * detail.b) * 0.4f;
            c = c + Colour{sharpen, sharpen, sharpen};
            c = Colour{tone(c.r), tone(c.g), tone(c.b)};
            // The curve deepens colours; a camera's rendering keeps them a
            // little quieter.
            const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            c = artwork::Mix(c, Colour{grey, grey, grey}, 0.08f);
            const float luminance = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            const float strength = 0.020f + 0.030f * (1.0f - luminance);
            c = c + clumped.at(x, y) * strength;
            result.set(x, y, c);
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
        Write(AsPhotographed(artwork::RenderNeedle(354, 477), 1, 0.0f), folder, "main", preview);
        const artwork::Raster back =
            AsPhotographed(artwork::RenderHand(artwork::HandSide::Back, 617, 494), 2, 0.8f);
        Write(back, folder, "left-back", preview);
        Write(back.Mirrored(), folder, "right-back", preview);
        const artwork::Raster palm =
            AsPhotographed(artwork::RenderHand(artwork::HandSide::Palm, 619, 530), 3, 0.8f);
        Write(palm, folder, "left-palm", preview);
        Write(palm.Mirrored(), folder, "right-palm", preview);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
