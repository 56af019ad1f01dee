// The twelve meridians' colours, shared by the organ clock and the week grid:
// one hue per meridian, its lightness chosen for the palette's theme so the
// palette's own text stays readable on it.
#pragma once

#include <QColor>
#include <QPalette>

namespace kelvaro {

// The fill of a meridian 0..11 (its place in BranchOrder) under `palette`;
// light fills for a light window colour, deep ones for a dark one. The
// palette's window text reaches 4.5:1 on it wherever the hue allows.
QColor MeridianColor(int meridian, const QPalette& palette);

// Black or white, whichever contrasts more with `fill`; always >= 4.5:1.
QColor MeridianTextColor(const QColor& fill);

// The WCAG contrast ratio of two colours, 1..21.
double ContrastRatio(const QColor& first, const QColor& second);

}  // namespace kelvaro
