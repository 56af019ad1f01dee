// The classic palette. Every text colour keeps a contrast of at least 4.5:1
// against the background it is drawn on, disabled captions included.
#include "ClassicPalette.h"

namespace kelvaro {

namespace {
const QColor ButtonFace(240, 240, 240);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor GrayText(100, 100, 100);  // 5.2:1 on the button face
const QColor InfoBase(255, 255, 225);
const QColor Selection(0, 102, 204);  // white on it: 5.6:1
}  // namespace

QPalette ClassicPalette() {
    // Light, dark and the other shades follow from the button face.
    QPalette colours(ButtonFace);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool enabled = group != QPalette::Disabled;
        const QColor text = enabled ? Black : GrayText;
        colours.setColor(group, QPalette::Window, ButtonFace);
        colours.setColor(group, QPalette::WindowText, text);
        colours.setColor(group, QPalette::Button, ButtonFace);
        colours.setColor(group, QPalette::ButtonText, text);
        colours.setColor(group, QPalette::Base, enabled ? White : ButtonFace);
        colours.setColor(group, QPalette::AlternateBase, QColor(245, 245, 245));
        colours.setColor(group, QPalette::Text, text);
        colours.setColor(group, QPalette::BrightText, White);
        colours.setColor(group, QPalette::ToolTipBase, InfoBase);
        colours.setColor(group, QPalette::ToolTipText, Black);
        colours.setColor(group, QPalette::PlaceholderText, GrayText);
        colours.setColor(group, QPalette::Highlight, enabled ? Selection : GrayText);
        colours.setColor(group, QPalette::HighlightedText, White);
        colours.setColor(group, QPalette::Link, QColor(0, 0, 238));
        colours.setColor(group, QPalette::LinkVisited, QColor(85, 26, 139));
    }
    return colours;
}

}  // namespace kelvaro
