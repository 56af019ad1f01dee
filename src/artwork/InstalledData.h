// Where Kelvaro's own data files (the photographs, the catalogues) are read
// from: a folder fixed relative to the program's own file (bin/../share/kelvaro
// once installed, and the same relative place in the build tree, so a build
// runs as it stands), never the working folder or the environment.
#pragma once

#include <QString>

namespace kelvaro {

// The path of a data file, e.g. "photos/main.ppm"; whether it exists is the
// reader's question.
QString InstalledDataFile(const QString& relativePath);

}  // namespace kelvaro
