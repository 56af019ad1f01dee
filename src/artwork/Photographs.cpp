// The embedded photographs and the icon. The hand photographs are JPEG files
// compiled in as Qt resources and decoded on every request, so a caller owns
// its own copy; the main photograph was decoded at build time, and its image
// reads the program's data in place (a caller that paints into it gets a copy).
#include "Photographs.h"

#include <QResource>
#include <QString>

#include "BakedPhotograph.h"
#include "IconImage.h"
#include "JpegDecoder.h"

namespace kelvaro {
namespace {

QString FileName(Photograph which) {
    switch (which) {
        case Photograph::Main:
            return QStringLiteral("main.jpg");
        case Photograph::LeftBack:
            return QStringLiteral("left-back.jpg");
        case Photograph::RightBack:
            return QStringLiteral("right-back.jpg");
        case Photograph::LeftPalm:
            return QStringLiteral("left-palm.jpg");
        case Photograph::RightPalm:
            return QStringLiteral("right-palm.jpg");
    }
    return QStringLiteral("unknown photograph");
}

}  // namespace

QImage LoadPhotograph(Photograph which) {
    if (which == Photograph::Main) {
        const BakedPhotograph& baked = MainPhotographPixels;
        return QImage(baked.Pixels, baked.Width, baked.Height, baked.BytesPerLine,
                      QImage::Format_RGB888);
    }
    const QString name = FileName(which);
    // Read in place: the data is part of the program, so it is not copied.
    const QResource resource(QStringLiteral(":/photos/") + name);
    if (!resource.isValid()) {
        throw JpegDecodeError(QStringLiteral("The photograph %1 is missing from the program")
                                  .arg(name)
                                  .toStdString());
    }
    return DecodeJpeg(resource.uncompressedData(), name);
}

QIcon KelvaroIcon() {
    QIcon icon;
    for (const int size : WindowIconSizes) {
        icon.addPixmap(QPixmap::fromImage(IconImage(size)));
    }
    return icon;
}

}  // namespace kelvaro
