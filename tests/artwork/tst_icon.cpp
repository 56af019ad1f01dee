// The icon: its pixel art shows what the program's icon is made of, the .ico
// file has the standard one-image 16-colour layout and the art's pixels, the
// desktop PNGs are whole-pixel scalings with the outside cut away, the SVG
// is the same pixels, and the windows get the opaque image.
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>
#include <set>

#include "DesktopIcon.h"
#include "IconImage.h"
#include "IconPixels.h"
#include "Photographs.h"

namespace pixels = kelvaro::IconPixels;

namespace {

constexpr int IcoSize = 766;

quint32 Read(const QByteArray& data, int offset, int bytes) {
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(data.at(offset + i));
    }
    return value;
}

char Art(int row, int column) {
    return pixels::Rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

QRgb ArtColour(int row, int column) {
    const auto rgb = pixels::StandardPalette.at(
        static_cast<std::size_t>(pixels::PaletteIndex(Art(row, column))));
    return qRgb(rgb.red, rgb.green, rgb.blue);
}

const std::set<QRgb> IconColours{qRgb(255, 255, 255), qRgb(255, 255, 0), qRgb(0, 0, 0),
                                 qRgb(0, 255, 0)};

}  // namespace

class TestIcon : public QObject {
    Q_OBJECT

 private slots:
    // What the art must show: the yellow dot grid with exactly two dots left
    // white, the shaft ends, the ring's frame and open centre, the handle rows.
    void artShowsTheNeedle() {
        QCOMPARE(int(pixels::Rows.size()), 32);
        int whiteDots = 0;
        for (int row = 0; row < 32; ++row) {
            QCOMPARE(int(pixels::Rows.at(static_cast<std::size_t>(row)).size()), 32);
            for (int column = 0; column < 32; ++column) {
                const char pixel = Art(row, column);
                QVERIFY(pixel == '.' || pixel == 'y' || pixel == '#' || pixel == 'g');
                const bool dotPlace = row % 2 == 0 && column % 2 == 1;
                if (pixel == 'y') {
                    QVERIFY2(
                        dotPlace,
                        qPrintable(QStringLiteral("stray yellow at %1, %2").arg(row).arg(column)));
                }
                whiteDots += dotPlace && pixel == '.' ? 1 : 0;
                if (pixel == 'g') {
                    QVERIFY(row >= 8 && row <= 21);
                }
            }
        }
        QCOMPARE(whiteDots, 2);
        QCOMPARE(Art(31, 0), '#');
        QCOMPARE(Art(31, 1), '#');
        QCOMPARE(Art(31, 2), '.');
        for (int column = 8; column <= 12; ++column) {
            QCOMPARE(Art(22, column), '#');
        }
        // Above the handle, the ring's black frame spans exactly columns 21 to
        // 30 from row 1, with nothing black in row 0 or column 31.
        int left = 32;
        int right = -1;
        int top = 32;
        for (int row = 0; row <= 7; ++row) {
            for (int column = 0; column < 32; ++column) {
                if (Art(row, column) == '#') {
                    left = qMin(left, column);
                    right = qMax(right, column);
                    top = qMin(top, row);
                }
            }
        }
        QCOMPARE(left, 21);
        QCOMPARE(right, 30);
        QCOMPARE(top, 1);
        for (int row = 0; row < 32; ++row) {
            QVERIFY(Art(row, 31) != '#');
        }
        QCOMPARE(Art(5, 25), '.');
        QCOMPARE(Art(4, 25), 'y');
        QCOMPARE(Art(0, 25), 'y');
        QCOMPARE(Art(5, 31), '.');
    }

    void icoFile() {
        QFile file(QStringLiteral(KELVARO_RESOURCES_DIR "/icons/kelvaro.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        QCOMPARE(ico.size(), IcoSize);
        // Directory and its one entry.
        QCOMPARE(Read(ico, 0, 2), 0u);
        QCOMPARE(Read(ico, 2, 2), 1u);
        QCOMPARE(Read(ico, 4, 2), 1u);
        QCOMPARE(Read(ico, 6, 1), 32u);
        QCOMPARE(Read(ico, 7, 1), 32u);
        QCOMPARE(Read(ico, 8, 1), 16u);
        QCOMPARE(Read(ico, 12, 2), 4u);
        QCOMPARE(Read(ico, 14, 4), quint32(IcoSize - 22));
        QCOMPARE(Read(ico, 18, 4), 22u);
        // Bitmap header: 32 wide, 64 high (colours and mask), 4 bits, 16 colours.
        QCOMPARE(Read(ico, 22, 4), 40u);
        QCOMPARE(Read(ico, 26, 4), 32u);
        QCOMPARE(Read(ico, 30, 4), 64u);
        QCOMPARE(Read(ico, 36, 2), 4u);
        QCOMPARE(Read(ico, 38, 4), 0u);
        for (int i = 0; i < 16; ++i) {
            const auto rgb = pixels::StandardPalette.at(static_cast<std::size_t>(i));
            QCOMPARE(Read(ico, 62 + 4 * i, 4), quint32(rgb.blue | rgb.green << 8 | rgb.red << 16));
        }
        // Pixels, bottom row first, left pixel in the high half of a byte.
        const int pixelStart = 62 + 64;
        std::set<QRgb> used;
        for (int row = 0; row < 32; ++row) {
            for (int column = 0; column < 32; ++column) {
                const auto byte =
                    static_cast<unsigned char>(ico.at(pixelStart + (31 - row) * 16 + column / 2));
                const int index = column % 2 == 0 ? byte >> 4 : byte & 0x0F;
                const auto rgb = pixels::StandardPalette.at(static_cast<std::size_t>(index));
                const QRgb colour = qRgb(rgb.red, rgb.green, rgb.blue);
                used.insert(colour);
                QCOMPARE(colour, ArtColour(row, column));
            }
        }
        QCOMPARE(used, IconColours);
        // An all-zero mask: every pixel opaque.
        QCOMPARE(ico.mid(pixelStart + 512), QByteArray(128, '\0'));
    }

    void desktopPngs_data() {
        QTest::addColumn<int>("size");
        for (const int size : kelvaro::IconSizes) {
            QTest::addRow("%dx%d", size, size) << size;
        }
    }

    void desktopPngs() {
        QFETCH(int, size);
        const QImage png(
            QStringLiteral(KELVARO_RESOURCES_DIR "/icons/hicolor/%1x%1/kelvaro.png").arg(size));
        QCOMPARE(png.size(), QSize(size, size));
        const QImage expected = kelvaro::IconImage(size);
        const QImage desktop = png.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(desktop, kelvaro::DesktopIconImage(size));
        // Opaque where drawn, transparent only on the background, and the
        // transparent part is the whole outside: no background pixel next to
        // it stays opaque. The needle's eye (inside the ring) stays opaque.
        const auto background = [](QRgb colour) {
            return (colour | 0xFF000000u) == qRgb(255, 255, 255) ||
                   (colour | 0xFF000000u) == qRgb(255, 255, 0);
        };
        const auto clear = [&desktop](int x, int y) {
            return desktop.rect().contains(x, y) && qAlpha(desktop.pixel(x, y)) == 0;
        };
        int transparent = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = desktop.pixel(x, y);
                QVERIFY(qAlpha(pixel) == 0 || qAlpha(pixel) == 255);
                if (qAlpha(pixel) == 0) {
                    ++transparent;
                    QVERIFY(background(expected.pixel(x, y)));
                } else {
                    QCOMPARE(pixel, expected.pixel(x, y));
                    QVERIFY(!background(pixel) || !(clear(x - 1, y) || clear(x + 1, y) ||
                                                    clear(x, y - 1) || clear(x, y + 1)));
                }
            }
        }
        QVERIFY(clear(0, 0) && clear(size - 1, 0) && clear(size - 1, size - 1));
        QVERIFY(transparent > size * size / 2);
        const int eye = size * 25 / 32;
        QCOMPARE(qAlpha(desktop.pixel(eye, size * 5 / 32)), 255);
        // Whole-pixel scaling: every pixel of the art is a uniform square.
        const int cell = size % 32 == 0 ? size / 32 : size / 16;
        std::set<QRgb> used;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb c = expected.pixel(x, y) | 0xFF000000u;
                used.insert(c);
                QCOMPARE(c, expected.pixel(x - x % cell, y - y % cell) | 0xFF000000u);
                if (size % 32 == 0) {
                    QCOMPARE(c, ArtColour(y / cell, x / cell));
                }
            }
        }
        QCOMPARE(used, IconColours);
    }

    // The SVG drawn at 32 px and at 256 px is the desktop picture, pixel
    // for pixel, enlarged.
    void scalableIconIsTheSamePixels_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("32") << 32;
        QTest::newRow("256") << 256;
    }
    void scalableIconIsTheSamePixels() {
        QFETCH(int, size);
        QFile file(QStringLiteral(KELVARO_RESOURCES_DIR "/icons/hicolor/scalable/kelvaro.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QCOMPARE(svg, kelvaro::DesktopIconSvg());
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QImage drawn(size, size, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            renderer.render(&painter);
        }
        const QImage art = kelvaro::DesktopIconImage(32);
        const int cell = size / 32;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb want = art.pixel(x / cell, y / cell);
                const QRgb got = drawn.pixel(x, y);
                if (qAlpha(want) == 0) {
                    QCOMPARE(qAlpha(got), 0);
                } else {
                    QCOMPARE(got, want);
                }
            }
        }
    }

    void windowIcon() {
        const QIcon icon = kelvaro::KelvaroIcon();
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        QCOMPARE(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
                 kelvaro::IconImage(32));
    }
};

QTEST_MAIN(TestIcon)
#include "tst_icon.moc"
