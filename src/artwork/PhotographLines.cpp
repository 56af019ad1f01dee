// The header is read by itself and checked before any line is: a damaged
// file must never make the program ask for a huge band or read outside it.
// Reads go through an unbuffered file, so each band costs one read of its
// own lines and nothing stays behind.
#include "PhotographLines.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <vector>

namespace kelvaro {
namespace {

// The messages' context in the window catalogues, shared with Photographs.cpp.
class Photographs {
    Q_DECLARE_TR_FUNCTIONS(Photographs)
};

// Far larger than any picture of ours; stops a damaged header from asking
// for gigabytes.
constexpr int MaxSide = 8192;

// "P6", width, height, 255, each after white space, and one white-space
// character before the pixels: the form the build (and QImage) writes; a
// comment line is not expected in our own file and is refused.
struct Header {
    QSize size;
    qint64 length = 0;
};

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

bool ReadHeader(const QByteArray& start, Header& header) {
    qsizetype at = 0;
    QList<QByteArray> fields;
    while (fields.size() < 4) {
        while (at < start.size() && IsSpace(start[at])) ++at;
        const qsizetype begin = at;
        while (at < start.size() && !IsSpace(start[at])) ++at;
        // The last field must be followed by its one white-space character.
        if (at == begin || at >= start.size()) return false;
        fields.append(start.mid(begin, at - begin));
    }
    bool wideOk = false;
    bool highOk = false;
    const int width = fields[1].toInt(&wideOk);
    const int height = fields[2].toInt(&highOk);
    if (fields[0] != "P6" || fields[3] != "255" || !wideOk || !highOk || width <= 0 ||
        height <= 0 || width > MaxSide || height > MaxSide) {
        return false;
    }
    header.size = QSize(width, height);
    header.length = at + 1;
    return true;
}

}  // namespace

PhotographFileError UnreadablePhotograph(const QFile& file) {
    return PhotographFileError(Photographs::tr("The photograph %1 cannot be read: %2")
                                   .arg(file.fileName(), file.errorString())
                                   .toStdString());
}

PhotographLines::PhotographLines(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw UnreadablePhotograph(file_);
    }
    constexpr qint64 HeaderRoom = 32;
    Header header;
    const bool whole =
        ReadHeader(file_.read(HeaderRoom), header) &&
        file_.size() >= header.length + qint64{3} * header.size.width() * header.size.height();
    if (!whole) {
        throw PhotographFileError(
            Photographs::tr("The photograph %1 is damaged: not a whole 8-bit PPM picture")
                .arg(path)
                .toStdString());
    }
    size_ = header.size;
    pixelsStart_ = header.length;
}

QImage PhotographLines::Read(int first, int count) {
    const int top = std::clamp(first, 0, size_.height());
    const int lines = std::clamp(count, 0, size_.height() - top);
    const qint64 lineBytes = qint64{3} * size_.width();
    std::vector<char> raw(static_cast<std::size_t>(lineBytes * lines));
    if (lines == 0 || !file_.seek(pixelsStart_ + lineBytes * top) ||
        file_.read(raw.data(), static_cast<qint64>(raw.size())) !=
            static_cast<qint64>(raw.size())) {
        return {};
    }
    QImage band(size_.width(), lines, QImage::Format_RGB32);
    if (band.isNull()) return {};
    const auto* in = reinterpret_cast<const unsigned char*>(raw.data());
    for (int y = 0; y < lines; ++y) {
        auto* out = reinterpret_cast<QRgb*>(band.scanLine(y));
        for (int x = 0; x < size_.width(); ++x, in += 3) {
            out[x] = qRgb(in[0], in[1], in[2]);
        }
    }
    return band;
}

}  // namespace kelvaro
