// The hues are spaced evenly in OKLCH, whose lightness is perceptual, so the
// twelve fills look equally light and only their hue tells them apart. They
// go round the colour wheel in the order the meridians follow round the day,
// so neighbouring sectors of the clock never share a colour family.
#include "MeridianColors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kelvaro {
namespace {

constexpr int MeridianCount = 12;

// Place of each meridian (index in BranchOrder) in the day, counted from the
// 03:00 period: Lung, Large Intestine, Stomach, Spleen, Heart, ...
constexpr std::array<int, MeridianCount> DayPlace{0, 3, 4, 7, 11, 8, 1, 2, 5, 6, 10, 9};

// Heart, at noon, takes a warm red; the others follow round the wheel.
constexpr double HeartHue = 25.0;
constexpr int HeartPlace = 4;

struct Linear {
    double R, G, B;
};

Linear FromOkLab(double l, double a, double b) {
    const double lc = l + 0.3963377774 * a + 0.2158037573 * b;
    const double mc = l - 0.1055613458 * a - 0.0638541728 * b;
    const double sc = l - 0.0894841775 * a - 1.2914855480 * b;
    const double l3 = lc * lc * lc;
    const double m3 = mc * mc * mc;
    const double s3 = sc * sc * sc;
    return {4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3,
            -1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3,
            -0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3};
}

bool InGamut(const Linear& c) {
    constexpr double Slack = 1e-4;
    return c.R >= -Slack && c.R <= 1 + Slack && c.G >= -Slack && c.G <= 1 + Slack &&
           c.B >= -Slack && c.B <= 1 + Slack;
}

double Encode(double linear) {
    const double v = std::clamp(linear, 0.0, 1.0);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

double Decode(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// OKLCH to sRGB; the chroma is lowered until the colour exists on screen, so
// no channel is clipped and the hue stays true.
QColor FromOkLch(double lightness, double chroma, double hueDegrees) {
    const double h = hueDegrees * std::numbers::pi / 180.0;
    Linear c = FromOkLab(lightness, chroma * std::cos(h), chroma * std::sin(h));
    while (!InGamut(c) && chroma > 0) {
        chroma = std::max(0.0, chroma - 0.004);
        c = FromOkLab(lightness, chroma * std::cos(h), chroma * std::sin(h));
    }
    return QColor::fromRgbF(static_cast<float>(Encode(c.R)), static_cast<float>(Encode(c.G)),
                            static_cast<float>(Encode(c.B)));
}

double Luminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Decode(rgb.redF()) + 0.7152 * Decode(rgb.greenF()) +
           0.0722 * Decode(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor MeridianColor(int meridian, const QPalette& palette) {
    if (meridian < 0 || meridian >= MeridianCount) {
        return palette.color(QPalette::Mid);
    }
    const bool dark = palette.color(QPalette::Window).lightnessF() < 0.5;
    const QColor text = palette.color(QPalette::WindowText);
    const bool lightText = Luminance(text) > 0.18;
    const double hue =
        HeartHue + 30.0 * (DayPlace[static_cast<std::size_t>(meridian)] - HeartPlace);
    const double chroma = dark ? 0.10 : 0.085;
    double lightness = dark ? 0.45 : 0.86;
    QColor fill = FromOkLch(lightness, chroma, hue);
    // A palette whose text does not suit its own window colour (a light
    // theme with light text) still gets readable sectors: the fill moves
    // away from the text's lightness until it reaches the usual contrast.
    while (ContrastRatio(fill, text) < 4.5 && lightness > 0.2 && lightness < 0.97) {
        lightness += lightText ? -0.02 : 0.02;
        fill = FromOkLch(lightness, chroma, hue);
    }
    return fill;
}

QColor MeridianTextColor(const QColor& fill) {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return ContrastRatio(fill, black) >= ContrastRatio(fill, white) ? black : white;
}

}  // namespace kelvaro
