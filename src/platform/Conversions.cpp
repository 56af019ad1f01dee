// Qt-facing wrappers over the core's text/integer rules.
#include "Conversions.h"

#include "AnsiText.h"
#include "TextToInteger.h"

namespace kelvaro {

std::int32_t StrToInt(const QString& text) {
    const AnsiText ansi(text);
    if (const auto value = TextToInteger(ansi.Bytes())) {
        return *value;
    }
    throw EConvertError(NotAnIntegerText(text));
}

QString IntToStr(std::int32_t value) { return QString::fromStdString(IntegerToText(value)); }

QString NotAnIntegerText(const QString& text) {
    const AnsiText ansi(text);
    return ansi.Decode(NotAnIntegerMessage(ansi.Bytes()));
}

}  // namespace kelvaro
