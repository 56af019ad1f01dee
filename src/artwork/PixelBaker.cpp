// Build step: decodes a JPEG photograph once, at build time, and writes its
// pixels as C++ source (a BakedPhotograph, BakedPhotograph.h), so the program
// paints that photograph straight from its own read-only data. The main
// window's photograph is shown at every start; baked, start-up neither loads
// libjpeg's decoding code nor decodes, and keeps no second copy on the heap.
//
// usage: kelvaro_pixel_baker PHOTO.jpg VARIABLE OUTPUT.cpp
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <string>

#include "JpegDecoder.h"

namespace {

// One byte of a string literal: printable ASCII as itself, the rest as a
// three-digit octal escape, which never runs into the next character.
void AppendByte(std::string& out, unsigned char byte) {
    if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\' && byte != '?') {
        out += static_cast<char>(byte);
        return;
    }
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(byte));
    out += escape;
}

std::string Source(const QImage& image, const std::string& variable, const std::string& from) {
    std::string out;
    out += "// Generated at build time from " + from + " by kelvaro_pixel_baker.\n";
    out += "#include \"BakedPhotograph.h\"\n\nnamespace kelvaro {\nnamespace {\n\n";
    const auto size =
        static_cast<std::size_t>(image.bytesPerLine()) * static_cast<std::size_t>(image.height());
    // The literal's closing NUL is the extra byte; the lines are 32-bit
    // aligned, as QImage's are.
    out += "alignas(16) constexpr char Pixels[" + std::to_string(size + 1) + "] =\n";
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        out += "    \"";
        for (qsizetype x = 0; x < image.bytesPerLine(); ++x) {
            AppendByte(out, line[x]);
        }
        out += "\"\n";
    }
    out += "    ;\n\n}  // namespace\n\n";
    out += "const BakedPhotograph " + variable + "{" + std::to_string(image.width()) + ", " +
           std::to_string(image.height()) + ", " + std::to_string(image.bytesPerLine()) +
           ", reinterpret_cast<const unsigned char*>(Pixels)};\n\n}  // namespace kelvaro\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PHOTO.jpg VARIABLE OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const QString photo = QString::fromLocal8Bit(argv[1]);
    QFile in(photo);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const QByteArray data = in.readAll();
    try {
        // Three bytes a pixel: a quarter of the memory of the decoder's four.
        const QImage image =
            kelvaro::DecodeJpeg(data, photo).convertToFormat(QImage::Format_RGB888);
        const std::string source =
            Source(image, argv[2], QFileInfo(photo).fileName().toStdString());
        // Written whole or not at all, so a failed step leaves no half file
        // that a later build would take as done.
        QSaveFile out(QString::fromLocal8Bit(argv[3]));
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(source.data(), static_cast<qint64>(source.size())) !=
                static_cast<qint64>(source.size()) ||
            !out.commit()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
            return 1;
        }
    } catch (const kelvaro::JpegDecodeError& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
