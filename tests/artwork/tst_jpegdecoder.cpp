// The JPEG decoder: a picture encoded here with libjpeg comes back with its
// size, colours and orientation, and damaged data of every kind ends in
// JpegDecodeError naming the photograph, never in a crash or a picture.
#include <QByteArray>
#include <QImage>
#include <QtTest>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "JpegDecoder.h"

namespace {

// Four flat quadrants, red, green, blue and white, so any mix-up of channels,
// rows or line stride shows. The odd width makes the image's lines padded.
QColor QuadrantColour(int x, int y, int width, int height) {
    // Integer division puts the border left of the middle: at 45 x 30, columns 0 to 21 are left
    // and 22 to 44 right, rows 0 to 14 top and 15 to 29 bottom.
    const bool right = x >= width / 2;
    const bool bottom = y >= height / 2;
    if (!right && !bottom) {
        return QColor(220, 30, 30);
    }
    if (right && !bottom) {
        return QColor(30, 200, 40);
    }
    if (!right) {
        return QColor(30, 40, 210);
    }
    return QColor(250, 250, 250);
}

// Returns a complete JPEG stream held in memory. Errors go to libjpeg's standard handler, which
// ends the process, so a failed encoding never returns here.
QByteArray EncodeQuadrants(int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which can already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates and grows its own; pointer and size are final only
    // after jpeg_finish_compress, and the caller must free the memory.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the quality comes after,
    // because the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> line(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QColor c = QuadrantColour(x, y, width, height);
            const auto i = static_cast<std::size_t>(x) * 3;
            line[i] = static_cast<unsigned char>(c.red());
            line[i + 1] = static_cast<unsigned char>(c.green());
            line[i + 2] = static_cast<unsigned char>(c.blue());
        }
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // QByteArray copies the bytes, so libjpeg's buffer can be freed right after.
    QByteArray data(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return data;
}

// Offset of the first byte of entropy-coded data (after the SOS header).
qsizetype ScanStart(const QByteArray& data) {
    const qsizetype sos = data.indexOf(QByteArray("\xFF\xDA", 2));
    // The big-endian length counts its own two bytes but not the marker: three components give 12,
    // so the scan starts 14 bytes after the marker's first byte.
    const int length = (static_cast<unsigned char>(data.at(sos + 2)) << 8) |
                       static_cast<unsigned char>(data.at(sos + 3));
    return sos + 2 + length;
}

// Neither side is a multiple of 8, so the last blocks at the right and bottom hold filling that
// must not show in the picture.
constexpr int Width = 45;
constexpr int Height = 30;

}  // namespace

class TestJpegDecoder : public QObject {
    Q_OBJECT

 private slots:
    void decodesSizeColoursAndOrientation() {
        const QImage image = kelvaro::DecodeJpeg(EncodeQuadrants(Width, Height), "quadrants.jpg");
        QCOMPARE(image.size(), QSize(Width, Height));
        // Sample away from the quadrant borders, where JPEG blurs colours.
        const QList<QPoint> samples{{5, 5}, {38, 4}, {6, 24}, {40, 25}, {18, 11}, {27, 19}};
        for (const QPoint& at : samples) {
            const QColor want = QuadrantColour(at.x(), at.y(), Width, Height);
            const QColor got = image.pixelColor(at);
            // JPEG is lossy, hence the tolerance of 12; any two quadrant colours differ by at
            // least 170 in some channel, so a mix-up still fails.
            QVERIFY2(qAbs(got.red() - want.red()) <= 12 && qAbs(got.green() - want.green()) <= 12 &&
                         qAbs(got.blue() - want.blue()) <= 12,
                     qPrintable(QStringLiteral("pixel (%1, %2) is %3")
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(got.name())));
        }
    }

    void rejectsDamagedData_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = EncodeQuadrants(Width, Height);
        const qsizetype scan = ScanStart(good);

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a JPEG") << QByteArray("GIF89a, certainly not a JPEG stream");
        QTest::newRow("start marker only") << good.left(2);
        QTest::newRow("cut inside the headers") << good.left(scan / 2);
        QTest::newRow("cut right after the headers") << good.left(scan);
        // The midpoint between scan start and end: with a scan at 600 in 1000 bytes, the cut falls
        // at 800.
        QTest::newRow("cut halfway through the picture") << good.left((scan + good.size()) / 2);
        // Only the two bytes of the closing FF D9 are gone; the picture data itself is whole.
        QTest::newRow("end marker missing") << good.left(good.size() - 2);

        QByteArray zeroHeight = good;
        // From the frame marker, the height lies at bytes 5 and 6, the width at 7 and 8, the
        // component count at 9, high bytes first.
        const qsizetype sof = zeroHeight.indexOf(QByteArray("\xFF\xC0", 2));
        zeroHeight[sof + 5] = 0;
        zeroHeight[sof + 6] = 0;
        QTest::newRow("zero height") << zeroHeight;

        QByteArray hugeSize = good;
        // Only the high bytes change: height 30 becomes 65310 and width 45 becomes 65325, both
        // still under libjpeg's own limit of 65500.
        hugeSize[sof + 5] = static_cast<char>(0xFF);
        hugeSize[sof + 7] = static_cast<char>(0xFF);
        QTest::newRow("absurd size") << hugeSize;

        QByteArray oneComponent = good;
        // The segment's length still describes three components, so count and length contradict
        // each other.
        oneComponent[sof + 9] = 1;
        QTest::newRow("component count wrong") << oneComponent;

        QByteArray badTable = good;
        const qsizetype dht = badTable.indexOf(QByteArray("\xFF\xC4", 2));
        for (int i = 0; i < 16; ++i) {
            // Bytes 5 to 20 count the codes of each length from 1 to 16; 255 in each claims 4080
            // codes, where a table holds at most 256.
            badTable[dht + 5 + i] = static_cast<char>(0xFF);
        }
        QTest::newRow("impossible Huffman table") << badTable;

        QByteArray endInScan = good;
        endInScan[scan + 20] = static_cast<char>(0xFF);
        endInScan[scan + 21] = static_cast<char>(0xD9);
        QTest::newRow("end marker inside the picture data") << endInScan;

        QByteArray scrambled = good;
        // Headers and end marker stay intact, so only the coded data can give the damage away; XOR
        // with a nonzero value changes each byte it touches.
        for (qsizetype i = scan + 10; i < scrambled.size() - 40; i += 7) {
            scrambled[i] = static_cast<char>(static_cast<unsigned char>(scrambled.at(i)) ^ 0x5A);
        }
        QTest::newRow("scrambled picture data") << scrambled;
    }

    void rejectsDamagedData() {
        QFETCH(QByteArray, data);
        // Caught by hand, since the message is checked as well as the type.
        try {
            const QImage image = kelvaro::DecodeJpeg(data, "left-palm.jpg");
            QFAIL(qPrintable(QStringLiteral("decoded a %1 x %2 picture from damaged data")
                                 .arg(image.width())
                                 .arg(image.height())));
        } catch (const kelvaro::JpegDecodeError& error) {
            QVERIFY2(QString::fromStdString(error.what()).contains("left-palm.jpg"), error.what());
        }
    }

    // Every cut through a real stream must fail cleanly, wherever it falls.
    void rejectsEveryTruncation() {
        const QByteArray good = EncodeQuadrants(Width, Height);
        // Lengths run 0, 13, 26 and so on, staying below the full size so that the undamaged
        // stream is never expected to fail.
        for (qsizetype length = 0; length < good.size(); length += 13) {
            QVERIFY_THROWS_EXCEPTION(kelvaro::JpegDecodeError,
                                     kelvaro::DecodeJpeg(good.left(length), "main.jpg"));
        }
    }
};

QTEST_APPLESS_MAIN(TestJpegDecoder)
#include "tst_jpegdecoder.moc"
