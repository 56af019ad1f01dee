// The About window's description of the method: twelve lines, every blank
// kept; the last one is the project's home page address.
#pragma once

#include <QStringList>

namespace kelvaro {

QStringList AboutLines();

}  // namespace kelvaro
