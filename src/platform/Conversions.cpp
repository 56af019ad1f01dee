// Qt-facing wrappers over the core's text/integer rules.
#include "Conversions.h"

#include <QCoreApplication>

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
    // The quoted text as the calculation saw it: through the window's code
    // page and back, as every other text it is given.
    const AnsiText ansi(text);
    return QCoreApplication::translate("Conversions", "'%1' is not a valid integer value")
        .arg(ansi.Decode(ansi.Bytes()));
}

QString ShortQuote(const QString& text) {
    return text.size() <= QuotedLength ? text : text.left(QuotedLength) + QChar(0x2026);
}

}  // namespace kelvaro
