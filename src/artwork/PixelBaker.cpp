// Build step: decodes a JPEG photograph once, at build time, and writes its
// pixels as a binary PPM file (P6), the form PhotographLines reads a band at
// a time. The main window's photograph is shown at every start; baked,
// start-up neither loads libjpeg's decoding code nor decodes, and the window
// reads each band of lines from the file as it paints it.
//
// usage: kelvaro_pixel_baker PHOTO.jpg OUTPUT.ppm
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>

#include "JpegDecoder.h"

namespace {

QByteArray Ppm(const QImage& image) {
    QByteArray out =
        QStringLiteral("P6\n%1 %2\n255\n").arg(image.width()).arg(image.height()).toLatin1();
    const qsizetype lineBytes = qsizetype{3} * image.width();
    for (int y = 0; y < image.height(); ++y) {
        // QImage pads its lines to 32 bits; a PPM file's lines are packed.
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), lineBytes);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PHOTO.jpg OUTPUT.ppm\n", argv[0]);
        return 2;
    }
    const QString photo = QString::fromLocal8Bit(argv[1]);
    QFile in(photo);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    try {
        const QByteArray ppm =
            Ppm(kelvaro::DecodeJpeg(in.readAll(), photo).convertToFormat(QImage::Format_RGB888));
        // Written whole or not at all, so a failed step leaves no half file
        // that a later build would take as done.
        QSaveFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly) || out.write(ppm) != ppm.size() || !out.commit()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
            return 1;
        }
    } catch (const kelvaro::JpegDecodeError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
