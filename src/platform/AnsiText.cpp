// Per-character 8-bit encoding of box texts; see AnsiText.h for why.
#include "AnsiText.h"

#include <QList>
#include <algorithm>

namespace kelvaro {

namespace {
constexpr unsigned FirstWideByte = 0x80;
constexpr std::size_t WideSlots = 0x80;
constexpr char32_t Replacement = 0xFFFD;
}  // namespace

AnsiText::AnsiText(const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    bytes_.reserve(static_cast<std::size_t>(codePoints.size()));
    for (const uint codePoint : codePoints) {
        if (codePoint < FirstWideByte) {
            bytes_.push_back(static_cast<char>(codePoint));
            continue;
        }
        const auto c = static_cast<char32_t>(codePoint);
        auto slot =
            static_cast<std::size_t>(std::find(wide_.begin(), wide_.end(), c) - wide_.begin());
        if (slot == wide_.size()) {
            // The last byte is kept for characters beyond the first 127
            // distinct ones; they read back as the replacement mark.
            if (wide_.size() < WideSlots - 1) {
                wide_.push_back(c);
            } else {
                slot = WideSlots - 1;
            }
        }
        bytes_.push_back(static_cast<char>(FirstWideByte + slot));
    }
}

QString AnsiText::Decode(std::string_view bytes) const {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < FirstWideByte) {
            text.append(QChar(value));
            continue;
        }
        const std::size_t slot = value - FirstWideByte;
        const char32_t c = slot < wide_.size() ? wide_[slot] : Replacement;
        text.append(QString::fromUcs4(&c, 1));
    }
    return text;
}

}  // namespace kelvaro
