// Baseline JPEG decoding with libjpeg into a QImage. Damaged or truncated data
// raises JpegDecodeError instead of returning a half-drawn picture.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <stdexcept>

namespace kelvaro {

class JpegDecodeError : public std::runtime_error {
 public:
    using std::runtime_error::runtime_error;
};

// `name` is used in the error message, e.g. "left-back.jpg".
QImage DecodeJpeg(QByteArrayView data, const QString& name);

}  // namespace kelvaro
