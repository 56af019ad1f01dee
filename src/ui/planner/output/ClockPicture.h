// The organ clock as a picture to keep or pass on: a square PNG or SVG of a
// chosen side, or an image on the clipboard. Drawn by the clock's own Paint
// on white with the paper colours, so a picture looks the same on any
// desktop theme and in any document it is pasted into. A picture shows the
// day, not the screen's selection, names the person whose hands its L and R
// letters give, and whom the plan is for when a patient is named, and has the
// current time's hand only when asked for.
#pragma once

#include <QByteArray>
#include <QImage>
#include <array>

#include "OrganClock.h"

namespace kelvaro {

inline constexpr std::array<int, 3> PictureSides{512, 1024, 2048};
inline constexpr int DefaultPictureSide = 1024;

enum class PictureFormat { Png, Svg };

// The screen's content as a picture or the printed page shows it: without
// the selection, and without the current time unless `withNow`.
OrganClockContent PictureContent(OrganClockContent screen, bool withNow);

// `patient`, when not empty, goes under the person and into the title.
QImage ClockImage(const OrganClockContent& content, int side, const QString& patient = {});
// The file's bytes; empty if encoding failed.
QByteArray ClockPictureBytes(const OrganClockContent& content, int side, PictureFormat format,
                             const QString& patient = {});
// The format a file name asks for by its suffix, else `fallback`.
PictureFormat PictureFormatOfName(const QString& path, PictureFormat fallback);

// The title a picture carries: "Organ clock", or "For Anna K.: Organ clock".
QString ClockPictureTitle(const QString& patient);

void CopyClockPicture(const OrganClockContent& content, const QString& patient = {},
                      int side = DefaultPictureSide);

}  // namespace kelvaro
