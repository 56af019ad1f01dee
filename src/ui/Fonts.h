// The nearest faces of the Windows fonts the windows were laid out with:
// DejaVu Serif for "MS Serif", DejaVu Sans Condensed for the narrow "MS Sans
// Serif", so texts keep to the widths of their controls. Sizes are character
// heights in pixels.
#pragma once

#include <QFont>

namespace kelvaro {

QFont SerifFont(int pixels);
QFont SansFont(int pixels, bool bold = false);
// Liberation Sans Narrow: the About text's lines were laid out for a face
// narrower than DejaVu Sans Condensed; in this one they keep to its box.
QFont NarrowSansFont(int pixels);

// Text colour of a control (its font colour).
void SetTextColor(QWidget* control, const QColor& color);

}  // namespace kelvaro
