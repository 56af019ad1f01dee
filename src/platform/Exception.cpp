// Exception messages travel as UTF-8 inside std::runtime_error.
#include "Exception.h"

namespace kelvaro {

Exception::Exception(const QString& message) : std::runtime_error(message.toStdString()) {}

QString Exception::Message() const { return QString::fromUtf8(what()); }

QString MessageOf(const std::exception& error) { return QString::fromUtf8(error.what()); }

}  // namespace kelvaro
