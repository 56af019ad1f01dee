// TColor and system colours to QColor.
#include "Colors.h"

#include "ClassicPalette.h"

namespace kelvaro {

// Unpacks red from the lowest byte, so 0xFF0000 becomes pure blue; the top byte is ignored. The
// system colours are looked up in ClassicPalette() at each call.
QColor FromTColor(std::uint32_t color) {
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

QColor clInfoBk() { return ClassicPalette().color(QPalette::ToolTipBase); }

QColor clBtnFace() { return ClassicPalette().color(QPalette::Button); }

QColor clWindowText() { return ClassicPalette().color(QPalette::WindowText); }

}  // namespace kelvaro
