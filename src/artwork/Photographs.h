// The program's built-in pictures: the window icon and the five photographs,
// embedded in the executable (the main one as pixels, the others as JPEG data
// decoded on request).
#pragma once

#include <QIcon>
#include <QImage>

namespace kelvaro {

enum class Photograph { Main, LeftBack, RightBack, LeftPalm, RightPalm };

// Decodes the embedded photograph; throws JpegDecodeError (JpegDecoder.h),
// whose message names the photograph, when its data cannot be decoded.
QImage LoadPhotograph(Photograph which);

// The 32 x 32 window and application icon, with its window sizes.
QIcon KelvaroIcon();

}  // namespace kelvaro
