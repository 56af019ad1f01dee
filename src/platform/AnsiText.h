// Box texts arrive from Qt as Unicode, while the calculation works on 8-bit
// characters. AnsiText gives every character of a box exactly one byte: ASCII
// stays itself, every other character gets a byte of its own from 0x80 up,
// which never takes part in a number. Texts that the calculation cuts out of
// the encoded bytes decode back to the characters the user typed, so messages
// and shown texts never contain half a character.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class AnsiText {
 public:
    explicit AnsiText(const QString& text);

    const std::string& Bytes() const { return bytes_; }

    // Any text built from these bytes and plain ASCII back to Unicode.
    QString Decode(std::string_view bytes) const;

 private:
    std::string bytes_;
    std::vector<char32_t> wide_;  // wide_[b - 0x80] is the character of byte b
};

}  // namespace kelvaro
