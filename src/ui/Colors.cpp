// TColor and system colours to QColor.
#include "Colors.h"

#include <QApplication>
#include <QPalette>

namespace kelvaro {

QColor FromTColor(std::uint32_t color) {
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

QColor clInfoBk() { return QApplication::palette().color(QPalette::ToolTipBase); }

QColor clBtnFace() { return QApplication::palette().color(QPalette::Button); }

QColor clWindowText() { return QApplication::palette().color(QPalette::WindowText); }

}  // namespace kelvaro
