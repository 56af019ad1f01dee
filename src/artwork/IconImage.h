// Images of the icon at the sizes a desktop asks for, painted from the pixel
// art of IconPixels.h by whole-pixel scaling so the art stays crisp.
#pragma once

#include <QImage>
#include <array>

namespace kelvaro {

// The sizes offered: the art halved (16), as drawn (32), and whole-pixel
// enlargements of one of those two.
inline constexpr std::array<int, 6> IconSizes{16, 32, 48, 64, 128, 256};

// The sizes a window carries: title bars and task switchers ask for no more,
// and every size is copied into each shown window's icon property. The large
// ones are for the desktop's launchers, which read the installed files.
inline constexpr std::array<int, 4> WindowIconSizes{16, 32, 48, 64};

// The icon at one of IconSizes; a null image for any other size.
QImage IconImage(int size);

}  // namespace kelvaro
