// StrToInt and IntToStr over Qt strings, with the calculator's integer syntax.
// The marker flag handed to a picture window and the entry steps go through
// the same rules as the command line.
#pragma once

#include <QString>
#include <cstdint>

#include "Exception.h"

namespace kelvaro {

// Throws EConvertError("'<text>' is not a valid integer value") when the text
// is not an integer; a character outside ASCII never is part of one.
std::int32_t StrToInt(const QString& text);

QString IntToStr(std::int32_t value);

// The conversion message for a text, as shown in the error box, in the
// user's language ("'<text>' is not a valid integer value" in English).
QString NotAnIntegerText(const QString& text);

// A text to quote in a message, cut to its start and "…" where it runs past
// QuotedLength characters: a pasted page would make the box unreadable and
// slow to lay out.
constexpr qsizetype QuotedLength = 40;
QString ShortQuote(const QString& text);

}  // namespace kelvaro
