// Window colours: TColor numbers (0x00BBGGRR) and the system colour names,
// which stand for the colour of the same role in the classic palette that
// every window is built on (see ClassicPalette.h).
#pragma once

#include <QColor>
#include <cstdint>

namespace kelvaro {

QColor FromTColor(std::uint32_t color);

QColor clInfoBk();      // tooltip background
QColor clBtnFace();     // button face
QColor clWindowText();  // window text

inline constexpr std::uint32_t clBlack = 0x000000;
inline constexpr std::uint32_t clRed = 0x0000FF;
inline constexpr std::uint32_t clYellow = 0x00FFFF;
inline constexpr std::uint32_t clWhite = 0xFFFFFF;
inline constexpr std::uint32_t clOlive = 0x008080;
inline constexpr std::uint32_t clMaroon = 0x000080;
inline constexpr std::uint32_t clGreen = 0x008000;
inline constexpr std::uint32_t clBlue = 0xFF0000;
inline constexpr std::uint32_t clAqua = 0xFFFF00;

// The windows' own colours, in the same numbers.
inline constexpr std::uint32_t MainWindowColor = 13162470;    // RGB 230, 215, 200
inline constexpr std::uint32_t PictureShownColor = 12897243;  // RGB 219, 203, 196
inline constexpr std::uint32_t AboutPanelColor = 12636642;    // RGB 226, 209, 192
inline constexpr std::uint32_t AboutShownColor = 11190745;    // RGB 217, 193, 170

}  // namespace kelvaro
