// The program's pictures: the window icon, drawn from its pixel art, and the
// five photographs, installed as data files (InstalledData.h): the main
// window's as pixels decoded at build time, the hands' as JPEG files decoded
// on request.
#pragma once

#include <QIcon>
#include <QImage>
#include <memory>

#include "PhotographLines.h"

namespace kelvaro {

enum class Photograph { Main, LeftBack, RightBack, LeftPalm, RightPalm };

// The whole photograph, the caller's own copy. Throws PhotographFileError
// when its file cannot be read, or JpegDecodeError (JpegDecoder.h) when its
// data cannot be decoded; both messages name the photograph.
QImage LoadPhotograph(Photograph which);

// The main window's photograph, to be painted a band at a time. Throws
// PhotographFileError.
std::unique_ptr<PhotographLines> OpenMainPhotograph();

// The 32 x 32 window and application icon, with its window sizes.
QIcon KelvaroIcon();

}  // namespace kelvaro
