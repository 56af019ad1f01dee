// Only QFileInfo's kind tests (stat, never a read) and the suffix are used.
#include "PlainFileIcons.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>

namespace kelvaro {

// The base class is told not to look up custom folder icons, so each folder gets the plain one.
PlainFileIcons::PlainFileIcons() { setOptions(DontUseCustomDirectoryIcons); }

// The root is also a directory, so it is tested first; otherwise it would show as a folder.
QIcon PlainFileIcons::icon(const QFileInfo& info) const {
    if (info.isRoot()) return QAbstractFileIconProvider::icon(Drive);
    if (info.isDir()) return QAbstractFileIconProvider::icon(Folder);
    return QAbstractFileIconProvider::icon(File);
}

// "plan.ics" gives "ics file".
QString PlainFileIcons::type(const QFileInfo& info) const {
    if (info.isDir()) return QCoreApplication::translate("kelvaro::PlainFileIcons", "Folder");
    const QString suffix = info.suffix();
    return suffix.isEmpty()
               ? QCoreApplication::translate("kelvaro::PlainFileIcons", "File")
               : QCoreApplication::translate("kelvaro::PlainFileIcons", "%1 file").arg(suffix);
}

}  // namespace kelvaro
