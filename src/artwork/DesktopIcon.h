// The icon as the desktop's launchers show it: the program's picture with
// its background cut away from the edges inwards, so it sits on any panel
// or menu colour, and the same picture as SVG for the sizes a launcher
// scales to. The program's own window icon stays the opaque square of
// IconImage.h.
#pragma once

#include <QByteArray>
#include <QImage>

namespace kelvaro {

// IconImage(size) with every background pixel (white or yellow) that the
// outside reaches without crossing the drawing made transparent; a null
// image for a size IconImage does not offer.
QImage DesktopIconImage(int size);

// The 32 x 32 desktop picture as SVG, one rectangle per run of pixels of
// one colour in a row, with crisp edges: every size is the same pixels.
QByteArray DesktopIconSvg();

}  // namespace kelvaro
