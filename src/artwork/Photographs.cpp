// The embedded photographs and the icon. The JPEG files are compiled in as Qt
// resources and decoded on every request, so a caller owns its own copy.
#include "Photographs.h"

#include <QResource>
#include <QString>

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
