// The texts that name the program and its release in the windows: the
// caption every classic window carries and the home page the About text ends
// with. Both come from the project's CMake version and address, so a release
// never shows an old version.
#pragma once

#include <QString>

namespace kelvaro {

// "Kelvaro v1.2": the name with the major and minor version.
QString ProgramCaption();
QString HomePageAddress();

}  // namespace kelvaro
