// The SVG is written with the side as its view box and a physical size at
// 96 dpi, which is how SVG readers map pixels, so it opens at that size.
#include "ClockPicture.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

#include "PaperPalette.h"
#include "PatientTitle.h"
#include "SuffixFormat.h"

namespace kelvaro {

namespace {

constexpr int SvgDotsPerInch = 96;

// The person in the corner the round dial leaves free.
void PaintPerson(QPainter& painter, const OrganClockContent& content, int side) {
    QFont font = painter.font();
    // The size follows the picture: a side of 560 gives 20 pixels, and below 224 it stays at 8.
    font.setPixelSize(std::max(8, side / 28));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(PaperPalette().color(QPalette::Text));
    const double margin = side * 0.02;
    painter.drawText(QRectF(margin, margin, side / 3.0, side / 8.0), Qt::AlignLeft | Qt::AlignTop,
                     content.IsMan ? QCoreApplication::translate("ClockPicture", "Man")
                                   : QCoreApplication::translate("ClockPicture", "Woman"));
}

// The patient in the bottom corner, shortened to what the corner holds;
// the title keeps the whole name.
void PaintPatient(QPainter& painter, const QString& patient, int side) {
    // Starts from the font PaintPerson left on the painter, hence the bold switched off. The pen
    // is not set here either, so the name takes the colour chosen there.
    QFont font = painter.font();
    font.setPixelSize(std::max(8, side / 36));
    font.setBold(false);
    painter.setFont(font);
    const double margin = side * 0.02;
    // With a side of 1000 the margin is 20 and the box runs from 855 down to 980, about 333 wide;
    // a longer name ends in an ellipsis.
    const QRectF corner(margin, side - margin - side / 8.0, side / 3.0, side / 8.0);
    painter.drawText(corner, Qt::AlignLeft | Qt::AlignBottom,
                     painter.fontMetrics().elidedText(patient, Qt::ElideRight,
                                                      static_cast<int>(corner.width())));
}

// Shared by the PNG and SVG paths, so both show the same picture. The order matters: the white
// ground covers the whole area, so it comes first, and PaintPerson must run before PaintPatient,
// which relies on its pen.
void PaintOnWhite(QPainter& painter, const OrganClockContent& content, int side,
                  const QString& patient) {
    const QRectF area(0, 0, side, side);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    OrganClock::Paint(painter, area, content, PaperPalette());
    PaintPerson(painter, content, side);
    if (!patient.isEmpty()) {
        PaintPatient(painter, patient, side);
    }
}

}  // namespace

// Works on its own copy, so the content on screen keeps its selection. The selection is dropped in
// every picture; the highlighted period goes only together with the current minute.
OrganClockContent PictureContent(OrganClockContent screen, bool withNow) {
    screen.SelectedPeriod = -1;
    if (!withNow) {
        screen.NowMinute.reset();
        screen.HighlightedPeriod = -1;
    }
    return screen;
}

QString ClockPictureTitle(const QString& patient) {
    return TitleForPatient(QCoreApplication::translate("ClockPicture", "Organ clock"), patient);
}

QImage ClockImage(const OrganClockContent& content, int side, const QString& patient) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own so that it has finished before the image is
        // changed further or returned.
        QPainter painter(&image);
        PaintOnWhite(painter, content, side, patient);
    }
    // A PNG's "Title" text; a picture without a patient stays as it was.
    if (!patient.isEmpty()) {
        image.setText(QStringLiteral("Title"), ClockPictureTitle(patient));
    }
    return image;
}

// Empty bytes mean that the PNG could not be encoded.
QByteArray ClockPictureBytes(const OrganClockContent& content, int side, PictureFormat format,
                             const QString& patient) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Png) {
        if (!ClockImage(content, side, patient).save(&buffer, "PNG")) {
            return {};
        }
        return buffer.data();
    }
    {
        // The block ends the painter, and with it the SVG document, before the buffer is read;
        // read earlier, the bytes would be incomplete. The painter is declared after the generator
        // so that it is destroyed first.
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        // Size, view box, resolution and texts must be set before the painter starts. A side of
        // 960 at 96 dots per inch gives a picture 10 inches wide, with drawing coordinates still
        // running from 0 to 960.
        generator.setSize(QSize(side, side));
        generator.setViewBox(QRect(0, 0, side, side));
        generator.setResolution(SvgDotsPerInch);
        // Unlike the PNG's, this title is written without a patient too.
        generator.setTitle(ClockPictureTitle(patient));
        generator.setDescription(OrganClock::Description(content));
        QPainter painter(&generator);
        PaintOnWhite(painter, content, side, patient);
    }
    return buffer.data();
}

PictureFormat PictureFormatOfName(const QString& path, PictureFormat fallback) {
    return FormatOfSuffix(path, {{u"png", PictureFormat::Png}, {u"svg", PictureFormat::Svg}},
                          fallback);
}

// The clipboard gets the pixel image, painted just as for a PNG file, never the SVG.
void CopyClockPicture(const OrganClockContent& content, const QString& patient, int side) {
    QGuiApplication::clipboard()->setImage(ClockImage(content, side, patient));
}

}  // namespace kelvaro
