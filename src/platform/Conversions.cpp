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

QString WithShortQuote(const QString& message) {
    // The closing quote is the last one: the words after it have none.
    const qsizetype close = message.lastIndexOf(u'\'');
    if (!message.startsWith(u'\'') || close - 1 <= QuotedLength) return message;
    return message.left(1 + QuotedLength) + QChar(0x2026) + message.mid(close);
}

}  // namespace kelvaro
