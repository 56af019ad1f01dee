// icon-maker: writes the program's icon files from its pixel art: a Windows
// style .ico (one 32 x 32 image, 4 bits a pixel, the standard 16-colour
// palette, an all-opaque mask) and the icons of the Linux desktop, with a
// transparent outside (DesktopIcon.h).
// Usage: icon-maker <ico file> <hicolor folder>; the PNGs go to
// <hicolor folder>/<size>x<size>/kelvaro.png, the SVG to
// <hicolor folder>/scalable/kelvaro.svg.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>

#include "DesktopIcon.h"
#include "IconImage.h"
#include "IconPixels.h"

namespace {

void PutU16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void PutU32(QByteArray& out, std::uint32_t v) {
    PutU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    PutU16(out, static_cast<std::uint16_t>(v >> 16));
}

QByteArray IcoFile() {
    using kelvaro::IconPixels::Rows;
    using kelvaro::IconPixels::Size;
    using kelvaro::IconPixels::StandardPalette;
    constexpr std::uint32_t HeaderSize = 40;
    constexpr std::uint32_t PaletteSize = 16 * 4;
    constexpr std::uint32_t PixelBytes = Size * Size / 2;
    constexpr std::uint32_t MaskBytes = Size * 4;  // one bit a pixel, rows padded to 4 bytes
    constexpr std::uint32_t ImageSize = HeaderSize + PaletteSize + PixelBytes + MaskBytes;
    QByteArray out;
    // Directory: reserved, type 1 (icon), one entry.
    PutU16(out, 0);
    PutU16(out, 1);
    PutU16(out, 1);
    // Entry: width, height, colours, reserved, planes, bits, size, offset.
    out.append(static_cast<char>(Size));
    out.append(static_cast<char>(Size));
    out.append(static_cast<char>(16));
    out.append('\0');
    PutU16(out, 1);
    PutU16(out, 4);
    PutU32(out, ImageSize);
    PutU32(out, 6 + 16);
    // Bitmap header; the height counts the colour rows and the mask rows.
    PutU32(out, HeaderSize);
    PutU32(out, Size);
    PutU32(out, Size * 2);
    PutU16(out, 1);
    PutU16(out, 4);
    PutU32(out, 0);
    PutU32(out, PixelBytes + MaskBytes);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 16);
    PutU32(out, 0);
    for (const auto& colour : StandardPalette) {
        out.append(static_cast<char>(colour.blue));
        out.append(static_cast<char>(colour.green));
        out.append(static_cast<char>(colour.red));
        out.append('\0');
    }
    // Rows bottom up, two pixels a byte, the left one in the high half.
    for (int row = Size - 1; row >= 0; --row) {
        const auto line = Rows.at(static_cast<std::size_t>(row));
        for (int column = 0; column < Size; column += 2) {
            const int high =
                kelvaro::IconPixels::PaletteIndex(line.at(static_cast<std::size_t>(column)));
            const int low =
                kelvaro::IconPixels::PaletteIndex(line.at(static_cast<std::size_t>(column + 1)));
            out.append(static_cast<char>((high << 4) | low));
        }
    }
    out.append(QByteArray(static_cast<int>(MaskBytes), '\0'));
    return out;
}

bool WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <ico file> <hicolor folder>\n", argv[0]);
        return 2;
    }
    for (const auto& row : kelvaro::IconPixels::Rows) {
        for (const char pixel : row) {
            if (kelvaro::IconPixels::PaletteIndex(pixel) < 0) {
                std::fprintf(stderr, "icon art holds an unknown pixel '%c'\n", pixel);
                return 1;
            }
        }
    }
    if (!WriteFile(QString::fromLocal8Bit(argv[1]), IcoFile())) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (const int size : kelvaro::IconSizes) {
        const QString sizeFolder = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
        const QString path = sizeFolder + QStringLiteral("/kelvaro.png");
        if (!QDir().mkpath(sizeFolder) || !kelvaro::DesktopIconImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString scalable = folder + QStringLiteral("/scalable");
    const QString svg = scalable + QStringLiteral("/kelvaro.svg");
    if (!QDir().mkpath(scalable) || !WriteFile(svg, kelvaro::DesktopIconSvg())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg));
        return 1;
    }
    return 0;
}
