// Decodes JPEG data with libjpeg straight into a QImage. libjpeg reports
// errors through a callback that must not return; ours longjmps back into the
// phase that was running, and every warning (premature end of data, corrupt
// entropy data) counts as an error, because libjpeg would otherwise finish
// with a half-drawn picture. The libjpeg state lives in an RAII holder outside
// the longjmp frames, so no destructor is ever skipped.
#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <limits>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <QtGlobal>

namespace kelvaro {
namespace {

// Pixels come out in QImage::Format_RGB32's memory order (0xffRRGGBB words),
// so the picture is painted as it is, without a converted copy per paint.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE Rgb32Order = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE Rgb32Order = JCS_EXT_XRGB;
#endif

// Far larger than any picture of ours; stops a damaged header from asking
// for gigabytes.
constexpr JDIMENSION MaxSide = 8192;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void FailDecoding(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void HandleMessage(j_common_ptr info, int level) {
    // Level -1 is a warning about damaged data; higher levels are traces.
    if (level < 0) {
        FailDecoding(info);
    }
}

class Decompressor {
 public:
    Decompressor() {
        info_.err = jpeg_std_error(&errors_.base);
        errors_.base.error_exit = FailDecoding;
        errors_.base.emit_message = HandleMessage;
        errors_.message[0] = '\0';
        jpeg_create_decompress(&info_);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info_); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    // Each phase returns false after a libjpeg error; message() tells which.
    bool ReadHeader(const unsigned char* data, unsigned long size) {
        if (setjmp(errors_.jump) != 0) {
            return false;
        }
        jpeg_mem_src(&info_, data, size);
        jpeg_read_header(&info_, TRUE);
        info_.out_color_space = Rgb32Order;
        return true;
    }

    // Called only once the size from the header has been checked, since
    // libjpeg allocates its working memory here.
    bool ReadPixels(unsigned char* first_line, std::ptrdiff_t stride) {
        if (setjmp(errors_.jump) != 0) {
            return false;
        }
        jpeg_start_decompress(&info_);
        if (info_.output_width != info_.image_width || info_.output_height != info_.image_height ||
            info_.output_components != 4) {
            std::snprintf(errors_.message, sizeof errors_.message, "unexpected output layout");
            return false;
        }
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row = first_line + stride * info_.output_scanline;
            jpeg_read_scanlines(&info_, &row, 1);
        }
        jpeg_finish_decompress(&info_);
        return true;
    }

    [[nodiscard]] JDIMENSION width() const { return info_.image_width; }
    [[nodiscard]] JDIMENSION height() const { return info_.image_height; }
    [[nodiscard]] int components() const { return info_.num_components; }
    [[nodiscard]] const char* message() const { return errors_.message; }

 private:
    jpeg_decompress_struct info_{};
    ErrorManager errors_{};
};

[[noreturn]] void Throw(const QString& name, const QString& reason) {
    throw JpegDecodeError(
        QStringLiteral("Cannot decode the photograph %1: %2").arg(name, reason).toStdString());
}

}  // namespace

QImage DecodeJpeg(QByteArrayView data, const QString& name) {
    if (data.isEmpty()) {
        Throw(name, QStringLiteral("no data"));
    }
    if (static_cast<unsigned long long>(data.size()) > std::numeric_limits<unsigned long>::max()) {
        Throw(name, QStringLiteral("data too large"));
    }
    Decompressor decompressor;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (!decompressor.ReadHeader(bytes, static_cast<unsigned long>(data.size()))) {
        Throw(name, QString::fromLocal8Bit(decompressor.message()));
    }
    if (decompressor.width() == 0 || decompressor.height() == 0 || decompressor.width() > MaxSide ||
        decompressor.height() > MaxSide || decompressor.components() != 3) {
        Throw(name, QStringLiteral("unsupported picture size or colour layout"));
    }
    QImage image(static_cast<int>(decompressor.width()), static_cast<int>(decompressor.height()),
                 QImage::Format_RGB32);
    if (image.isNull()) {
        Throw(name, QStringLiteral("not enough memory for the picture"));
    }
    if (!decompressor.ReadPixels(image.bits(), image.bytesPerLine())) {
        Throw(name, QString::fromLocal8Bit(decompressor.message()));
    }
    return image;
}

}  // namespace kelvaro
