// A photograph stored as a binary PPM file (P6, 8 bits a channel, as the
// build writes the main window's), read a band of lines at a time straight
// from the file. A window paints each band and lets it go, so the photograph
// is never held whole, neither on the heap nor mapped into the program.
#pragma once

#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>
#include <stdexcept>

namespace kelvaro {

class PhotographFileError : public std::runtime_error {
 public:
    using std::runtime_error::runtime_error;
};

// The error for a photograph file that cannot be opened, with the reason.
PhotographFileError UnreadablePhotograph(const QFile& file);

class PhotographLines {
 public:
    // Throws PhotographFileError, naming the file, when it cannot be opened
    // or is not such a picture.
    explicit PhotographLines(const QString& path);

    [[nodiscard]] QSize Size() const { return size_; }

    // Lines [first, first + count) of the picture, clipped to it, in
    // QImage::Format_RGB32; a null image when they cannot be read (the file
    // was cut short or changed under the program).
    QImage Read(int first, int count);

 private:
    QFile file_;
    QSize size_;
    qint64 pixelsStart_ = 0;
};

}  // namespace kelvaro
