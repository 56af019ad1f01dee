// Font helpers; families fall back to the desktop's defaults of the kind.
#include "Fonts.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace kelvaro {

// Builds fonts from ordered family lists: Qt takes the first family it finds, and the style hint
// guides the substitute if none matches. Pixel sizes must be above zero, or Qt ignores them. Text
// colour is set separately, through the control's palette.
QFont SerifFont(int pixels) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixels);
    return font;
}

QFont SansFont(int pixels, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont NarrowSansFont(int pixels) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

void SetTextColor(QWidget* control, const QColor& color) {
    // Active and inactive only: a disabled control keeps the theme's grey.
    QPalette colours = control->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        // Labels draw with WindowText, buttons with ButtonText and edit boxes with Text, so
        // setting all three lets one call serve each kind.
        colours.setColor(group, QPalette::WindowText, color);
        colours.setColor(group, QPalette::ButtonText, color);
        colours.setColor(group, QPalette::Text, color);
    }
    // Set once from the edited copy, which leaves the control's other colour roles as they were.
    control->setPalette(colours);
}

}  // namespace kelvaro
