// Recursive-descent JSON recogniser after RFC 8259; depth is bounded because
// the writer never nests deeper than a few levels.
#include "JsonCheck.h"

namespace kelvaro::fuzz {
namespace {

// Walks the text once with a single position, at_, which the methods share and move forward.
// Document asks for one value; Value picks a method by the next character, and Object and Array
// call Value again for what they hold. A method that succeeds leaves at_ just past what it read. A
// failure goes straight up to Document with no second try, so at_ means nothing afterwards and
// each text needs a new Recogniser.
class Recogniser {
 public:
    explicit Recogniser(std::string_view text) : text_(text) {}

    bool Document() {
        SkipSpace();
        if (!Value(0)) return false;
        SkipSpace();
        // Leftover text is a failure: in "1 2" the value ends after the 1 and the 2 remains.
        return at_ == text_.size();
    }

 private:
    bool Value(int depth) {
        // The outermost value has depth 0, so 17 arrays may be nested, but a value inside the 17th
        // is refused. The end test refuses empty text and keeps the read below in bounds.
        if (depth > 16 || at_ >= text_.size()) return false;
        switch (text_[at_]) {
            case '{':
                return Object(depth);
            case '[':
                return Array(depth);
            case '"':
                return String();
            case 't':
                return Word("true");
            case 'f':
                return Word("false");
            case 'n':
                return Word("null");
            default:
                return Number();
        }
    }

    bool Object(int depth) {
        ++at_;
        SkipSpace();
        if (Take('}')) return true;
        do {
            SkipSpace();
            if (!String()) return false;
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            if (!Value(depth + 1)) return false;
            SkipSpace();
        } while (Take(','));
        return Take('}');
    }

    bool Array(int depth) {
        ++at_;
        SkipSpace();
        if (Take(']')) return true;
        do {
            SkipSpace();
            // A comma must be followed by a value: in "[1,]" Value meets the ']', tries Number and
            // fails.
            if (!Value(depth + 1)) return false;
            SkipSpace();
        } while (Take(','));
        return Take(']');
    }

    bool String() {
        if (!Take('"')) return false;
        while (at_ < text_.size()) {
            // Where char is signed, bytes from 0x80 up would be negative and be refused as control
            // characters.
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!Escape()) return false;
            } else if (c >= 0x80) {
                if (!Utf8()) return false;
            } else {
                ++at_;
            }
        }
        return false;
    }

    bool Escape() {
        ++at_;
        if (at_ >= text_.size()) return false;
        const char c = text_[at_++];
        if (std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos) return true;
        if (c != 'u' || text_.size() - at_ < 4) return false;
        for (int i = 0; i < 4; ++i) {
            if (std::string_view("0123456789abcdefABCDEF").find(text_[at_++]) ==
                std::string_view::npos) {
                return false;
            }
        }
        return true;
    }

    // One UTF-8 encoded code point, decoded and checked by value.
    bool Utf8() {
        const auto lead = static_cast<unsigned char>(text_[at_]);
        int length = 0;
        char32_t value = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
        } else {
            return false;
        }
        if (text_.size() - at_ < static_cast<std::size_t>(length)) return false;
        for (int i = 1; i < length; ++i) {
            const auto c = static_cast<unsigned char>(text_[at_ + static_cast<std::size_t>(i)]);
            if ((c & 0xC0) != 0x80) return false;
            value = (value << 6) | (c & 0x3F);
        }
        // Indexed by length: the least value that needs that many bytes. C0 80 decodes to 0, below
        // 0x80, and is refused as overlong; C3 A9 gives 0xE9 and passes.
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < smallest[length] || value > 0x10FFFF) return false;
        // ED A0 80 decodes to 0xD800, a surrogate, which UTF-8 may not encode.
        if (value >= 0xD800 && value <= 0xDFFF) return false;
        at_ += static_cast<std::size_t>(length);
        return true;
    }

    bool Number() {
        const std::size_t start = at_;
        Take('-');
        // A leading zero stands alone: "01" stops after the 0, and the leftover 1 makes the caller
        // fail.
        if (Take('0')) {
        } else if (!Digits()) {
            return false;
        }
        if (Take('.') && !Digits()) return false;
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return at_ > start;
    }

    bool Digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > start;
    }

    bool Word(std::string_view word) {
        // substr stops at the end of the text, so a cut-off "tru" just compares unequal.
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void SkipSpace() {
        while (at_ < text_.size() &&
               std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) {
            ++at_;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

bool IsValidJson(std::string_view text) { return Recogniser(text).Document(); }

}  // namespace kelvaro::fuzz
