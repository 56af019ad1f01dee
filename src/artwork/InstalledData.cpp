// The data folder is worked out once, from the program's file as the kernel
// names it, so a program started through a symbolic link still finds it.
#include "InstalledData.h"

#include <QDir>
#include <QFileInfo>

namespace kelvaro {
namespace {

QString DataFolder() {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (program.isEmpty()) return {};
    return QDir::cleanPath(QFileInfo(program).absolutePath() +
                           QStringLiteral("/" KELVARO_DATA_FROM_PROGRAM));
}

}  // namespace

QString InstalledDataFile(const QString& relativePath) {
    static const QString folder = DataFolder();
    // Without the program's own file there is no folder to read from; an
    // empty path is read by nobody, unlike a relative one.
    if (folder.isEmpty()) return {};
    return folder + QLatin1Char('/') + relativePath;
}

}  // namespace kelvaro
