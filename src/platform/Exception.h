// The exception family that handlers and window constructors raise and that
// the application object shows in its error box. Messages are kept as UTF-8 so
// a std::exception caught anywhere still carries the text as the user typed it.
#pragma once

#include <QString>
#include <stdexcept>

namespace kelvaro {

class Exception : public std::runtime_error {
 public:
    explicit Exception(const QString& message);
    QString Message() const;
};

// A text that is not an integer: "'<text>' is not a valid integer value".
class EConvertError : public Exception {
 public:
    using Exception::Exception;
};

// The message of any standard exception, decoded from UTF-8.
QString MessageOf(const std::exception& error);

}  // namespace kelvaro
