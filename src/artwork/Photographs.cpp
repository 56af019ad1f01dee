// The photographs are read from the program's data folder each time they are
// asked for, so a caller owns its copy and nothing is held for a window that
// is not showing one.
#include "Photographs.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include "IconImage.h"
#include "InstalledData.h"
#include "JpegDecoder.h"

namespace kelvaro {
namespace {

// Gives tr() the context "Photographs"; the unnamed namespace keeps this class apart from its
// namesake in PhotographLines.cpp.
class Photographs {
    Q_DECLARE_TR_FUNCTIONS(Photographs)
};

QString FileName(Photograph which) {
    switch (which) {
        case Photograph::Main:
            return QStringLiteral("main.ppm");
        case Photograph::LeftBack:
            return QStringLiteral("left-back.jpg");
        case Photograph::RightBack:
            return QStringLiteral("right-back.jpg");
        case Photograph::LeftPalm:
            return QStringLiteral("left-palm.jpg");
        case Photograph::RightPalm:
            return QStringLiteral("right-palm.jpg");
    }
    // Reached only by a value outside the enumeration. With no default case, compilers can warn
    // when a new photograph lacks a name.
    return QStringLiteral("unknown photograph");
}

// Empty when the program's own file cannot be resolved; opening it then fails and the caller gets
// a PhotographFileError.
QString PathOf(Photograph which) {
    return InstalledDataFile(QStringLiteral("photos/") + FileName(which));
}

}  // namespace

std::unique_ptr<PhotographLines> OpenMainPhotograph() {
    return std::make_unique<PhotographLines>(PathOf(Photograph::Main));
}

QImage LoadPhotograph(Photograph which) {
    // The main photograph is a PPM file, not JPEG, so it is read as one band of its full height.
    if (which == Photograph::Main) {
        const std::unique_ptr<PhotographLines> lines = OpenMainPhotograph();
        QImage whole = lines->Read(0, lines->Size().height());
        // The constructor checked the file's length, but a later read can still fail; throwing
        // keeps a null image from the caller.
        if (whole.isNull()) {
            throw PhotographFileError(Photographs::tr("The photograph %1 cannot be read whole")
                                          .arg(PathOf(which))
                                          .toStdString());
        }
        return whole;
    }
    QFile file(PathOf(which));
    if (!file.open(QIODevice::ReadOnly)) {
        throw UnreadablePhotograph(file);
    }
    // If nothing could be read, the empty data makes DecodeJpeg throw.
    return DecodeJpeg(file.readAll(), FileName(which));
}

QIcon KelvaroIcon() {
    QIcon icon;
    // QPixmap needs the QGuiApplication to exist first. These sizes are all in IconSizes, so no
    // image is null.
    for (const int size : WindowIconSizes) {
        icon.addPixmap(QPixmap::fromImage(IconImage(size)));
    }
    return icon;
}

}  // namespace kelvaro
