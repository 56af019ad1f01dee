// The installed photographs: their sizes, the main one's pixels decoded at
// build time being exactly its JPEG file's, its file read a band at a time and
// refused whole when damaged, the red dots under every entry of the point
// tables once a photograph is stretched to the picture control, and the
// right-hand photographs being the left-hand ones mirrored.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "CycleTables.h"
#include "JpegDecoder.h"
#include "PhotographLines.h"
#include "Photographs.h"

using kelvaro::Photograph;
namespace tables = kelvaro::CycleTables;

Q_DECLARE_METATYPE(kelvaro::Photograph)

namespace {

bool IsRed(QColor c) { return c.red() >= 150 && c.green() <= 70 && c.blue() <= 70; }

// The photograph pixel under a picture-control pixel when the photograph is
// stretched to the control, each axis by itself.
QColor AtPicturePoint(const QImage& photo, double x, double y) {
    const int px = static_cast<int>((x + 0.5) * photo.width() / tables::PictureWidth);
    const int py = static_cast<int>((y + 0.5) * photo.height() / tables::PictureHeight);
    return photo.pixelColor(qBound(0, px, photo.width() - 1), qBound(0, py, photo.height() - 1));
}

using Table = std::array<std::int32_t, tables::PointCount>;

bool NearAnotherPoint(const Table& xs, const Table& ys, int first, int self, double x, double y) {
    for (int k = first; k < first + 30; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (k != self && std::hypot(xs.at(i) - x, ys.at(i) - y) < 9) {
            return true;
        }
    }
    return false;
}

}  // namespace

class TestPhotographs : public QObject {
    Q_OBJECT

 private slots:
    void sizes_data() {
        QTest::addColumn<Photograph>("which");
        QTest::addColumn<QSize>("size");
        QTest::newRow("main") << Photograph::Main << QSize(354, 477);
        QTest::newRow("left back") << Photograph::LeftBack << QSize(617, 494);
        QTest::newRow("right back") << Photograph::RightBack << QSize(617, 494);
        QTest::newRow("left palm") << Photograph::LeftPalm << QSize(619, 530);
        QTest::newRow("right palm") << Photograph::RightPalm << QSize(619, 530);
    }

    void sizes() {
        QFETCH(Photograph, which);
        QFETCH(QSize, size);
        QCOMPARE(kelvaro::LoadPhotograph(which).size(), size);
    }

    // The photograph the main window paints is the one in the source tree,
    // pixel for pixel, and the program's copy of it cannot be painted over.
    void mainIsItsJpegFile() {
        QFile file(QStringLiteral(KELVARO_RESOURCES_DIR "/photos/main.jpg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QImage decoded = kelvaro::DecodeJpeg(file.readAll(), "main.jpg");
        const QImage baked = kelvaro::LoadPhotograph(Photograph::Main);
        QCOMPARE(baked.convertToFormat(decoded.format()), decoded);

        QImage painted = kelvaro::LoadPhotograph(Photograph::Main);
        painted.fill(Qt::black);
        QCOMPARE(kelvaro::LoadPhotograph(Photograph::Main).convertToFormat(decoded.format()),
                 decoded);
    }

    // A damaged or foreign file is refused at opening, with its path, before
    // any line is read or any memory asked for.
    void damagedFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("content");
        const QByteArray twoByTwo(12, '\x40');
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("grey, not colour") << QByteArray("P5\n2 2\n255\n") + QByteArray(4, 'a');
        QTest::newRow("sixteen bits") << QByteArray("P6\n2 2\n65535\n") + twoByTwo + twoByTwo;
        QTest::newRow("a comment") << QByteArray("P6\n# made by hand\n2 2\n255\n") + twoByTwo;
        QTest::newRow("lines cut short") << QByteArray("P6\n2 2\n255\n") + twoByTwo.left(11);
        QTest::newRow("no pixels") << QByteArray("P6\n2 2\n255");
        QTest::newRow("a huge size") << QByteArray("P6\n100000 100000\n255\n") + twoByTwo;
        QTest::newRow("no width") << QByteArray("P6\nx 2\n255\n") + twoByTwo;
        QTest::newRow("missing") << QByteArray("(no file)");
    }
    void damagedFilesAreRefused() {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("photo.ppm"));
        if (content != "(no file)") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        try {
            kelvaro::PhotographLines lines(path);
            QFAIL(qPrintable(QStringLiteral("accepted as %1x%2")
                                 .arg(lines.Size().width())
                                 .arg(lines.Size().height())));
        } catch (const kelvaro::PhotographFileError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(path), error.what());
        }
    }

    // Bands are the file's lines, clipped to the picture; a file cut short
    // after it was opened gives no band rather than a half-read one.
    void readsBandsOfItsLines() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("photo.ppm"));
        QImage picture(3, 5, QImage::Format_RGB32);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 3; ++x) {
                picture.setPixel(x, y, qRgb(40 * y, 80 * x, 7 * x + y));
            }
        }
        QByteArray content("P6\n3 5\n255\n");
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 3; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                content.append(char(qRed(pixel)))
                    .append(char(qGreen(pixel)))
                    .append(char(qBlue(pixel)));
            }
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        file.close();

        kelvaro::PhotographLines lines(path);
        QCOMPARE(lines.Size(), QSize(3, 5));
        QCOMPARE(lines.Read(0, 5), picture);
        QCOMPARE(lines.Read(3, 32), picture.copy(0, 3, 3, 2));
        QVERIFY(lines.Read(5, 32).isNull());

        QVERIFY(file.resize(content.size() - 1));
        QVERIFY(lines.Read(3, 32).isNull());
        QCOMPARE(lines.Read(0, 2), picture.copy(0, 0, 3, 2));
    }

    void pointsLieInRedDots_data() {
        QTest::addColumn<Photograph>("which");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("first");
        QTest::newRow("left back") << Photograph::LeftBack << false << 30;
        QTest::newRow("right back") << Photograph::RightBack << true << 30;
        QTest::newRow("left palm") << Photograph::LeftPalm << false << 0;
        QTest::newRow("right palm") << Photograph::RightPalm << true << 0;
    }

    // The point and its eight neighbours are red, so it sits well inside a dot;
    // a circle of radius 9 around it is not (except toward a neighbouring
    // point), so the dot is a dot and not a smear of red.
    void pointsLieInRedDots() {
        QFETCH(Photograph, which);
        QFETCH(bool, right);
        QFETCH(int, first);
        const QImage photo = kelvaro::LoadPhotograph(which);
        const auto& xs = right ? tables::PointCoordinates.RightX : tables::PointCoordinates.LeftX;
        const auto& ys = right ? tables::PointCoordinates.RightY : tables::PointCoordinates.LeftY;
        for (int k = first; k < first + 30; ++k) {
            const double x = xs.at(static_cast<std::size_t>(k));
            const double y = ys.at(static_cast<std::size_t>(k));
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QColor c = AtPicturePoint(photo, x + dx, y + dy);
                    QVERIFY2(IsRed(c),
                             qPrintable(QStringLiteral("point %1 at (%2, %3): %4 is not red")
                                            .arg(k)
                                            .arg(x + dx)
                                            .arg(y + dy)
                                            .arg(c.name())));
                }
            }
            for (int step = 0; step < 16; ++step) {
                const double angle = step * M_PI / 8;
                const double rx = x + 9 * std::cos(angle);
                const double ry = y + 9 * std::sin(angle);
                if (NearAnotherPoint(xs, ys, first, k, rx, ry)) {
                    continue;
                }
                QVERIFY2(!IsRed(AtPicturePoint(photo, rx, ry)),
                         qPrintable(QStringLiteral("the dot of point %1 reaches (%2, %3)")
                                        .arg(k)
                                        .arg(rx)
                                        .arg(ry)));
            }
        }
    }

    void rightIsLeftMirrored_data() {
        QTest::addColumn<Photograph>("left");
        QTest::addColumn<Photograph>("right");
        QTest::newRow("back") << Photograph::LeftBack << Photograph::RightBack;
        QTest::newRow("palm") << Photograph::LeftPalm << Photograph::RightPalm;
    }

    // Both are compressed separately, so they differ by JPEG noise only.
    void rightIsLeftMirrored() {
        QFETCH(Photograph, left);
        QFETCH(Photograph, right);
        const QImage a = kelvaro::LoadPhotograph(left);
        const QImage b = kelvaro::LoadPhotograph(right).mirrored(true, false);
        QCOMPARE(a.size(), b.size());
        double total = 0;
        qint64 large = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                const int d = qMax(qAbs(p.red() - q.red()),
                                   qMax(qAbs(p.green() - q.green()), qAbs(p.blue() - q.blue())));
                total += d;
                large += d > 40 ? 1 : 0;
            }
        }
        const double pixels = double(a.width()) * a.height();
        QVERIFY2(total / pixels < 4, qPrintable(QString::number(total / pixels)));
        QVERIFY2(large < pixels / 1000, qPrintable(QString::number(large)));
    }
};

QTEST_APPLESS_MAIN(TestPhotographs)
#include "tst_photographs.moc"
