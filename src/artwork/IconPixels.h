// The program's 32 x 32 icon as pixel art, one character a pixel, rows from the
// top: '.' white, 'y' yellow, '#' black, 'g' bright green. IconImage.cpp turns
// it into images for the windows, and the icon maker writes the .ico and the
// desktop PNGs from it, so this is the one place to edit the icon.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvaro::IconPixels {

inline constexpr int Size = 32;

// clang-format off
inline constexpr std::array<std::string_view, Size> Rows{
    ".y.y.y.y.y.y.y.y.y.y.y.y.y.y.y.y",
    ".......................######...",
    ".y.y.y.y.y.y.y.y.y.y.y########.y",
    ".....................###....###.",
    ".y.y.y.y.y.y.y.y.y.y.##y.y.y.##y",
    ".....................##......##.",
    ".y.y.y.y.y.y.y.y.y.y.##y.y.y.##y",
    ".....................##......##.",
    ".y.y.y.y.y.y.y.y.y.y####.y.y###y",
    "..................#ggg########..",
    ".y.y.y.y.y.y.y.y.#ggggg######..y",
    "................#ggggg#.........",
    ".y.y.y.y.y.y.y.y#ggggg#y.y.y.y.y",
    "...............#ggggg#..........",
    ".y.y.y.y.y.y.y#ggggg#y.y.y.y.y.y",
    "..............#ggggg#...........",
    ".y.y.y.y.y.y.#ggggg#.y.y.y.y.y.y",
    "............#ggggg#.............",
    ".y.y.y.y.y.y#ggggg#y.y.y.y.y.y.y",
    "...........#ggggg#..............",
    ".y.y.y.y.y#ggggg#y.y.y.y.y.y.y.y",
    "..........######................",
    ".y.y.y.y#####y.y.y.y.y.y.y.y.y.y",
    ".......###......................",
    ".y.y.y###..y.y.y.y.y.y.y.y.y.y.y",
    ".....###........................",
    ".y.y###y.y.y.y.y.y.y.y.y.y.y.y.y",
    "...###..........................",
    ".y###y.y.y.y.y.y.y.y.y.y.y.y.y.y",
    ".###............................",
    "###y.y.y.y.y.y.y.y.y.y.y.y.y.y.y",
    "##..............................",
};
// clang-format on

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// The standard 16-colour palette in its usual order; the icon file stores it
// and refers to its colours by index.
inline constexpr std::array<Rgb, 16> StandardPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// Palette index of a pixel character; -1 for a character the art must not use.
constexpr int PaletteIndex(char pixel) {
    switch (pixel) {
        case '#':
            return 0;
        case 'g':
            return 10;
        case 'y':
            return 11;
        case '.':
            return 15;
        default:
            return -1;
    }
}

}  // namespace kelvaro::IconPixels
