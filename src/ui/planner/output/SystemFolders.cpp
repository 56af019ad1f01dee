// Told apart by the mount's file system type, not by path: /proc may be
// mounted elsewhere, and a folder reached through a link is where it leads.
#include "SystemFolders.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <array>

namespace kelvaro {

namespace {

constexpr std::array<const char*, 20> SystemTypes{
    "proc",   "sysfs",   "devtmpfs",    "devpts",    "debugfs",    "tracefs",  "securityfs",
    "cgroup", "cgroup2", "configfs",    "pstore",    "bpf",        "efivarfs", "fusectl",
    "mqueue", "nsfs",    "binfmt_misc", "hugetlbfs", "rpc_pipefs", "autofs"};

}  // namespace

QString SystemFileSystemOf(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir()) {
        return {};
    }
    const QStorageInfo storage(info.canonicalFilePath());
    if (!storage.isValid()) {
        return {};
    }
    const QByteArray type = storage.fileSystemType();
    for (const char* system : SystemTypes) {
        if (type == system) {
            return QString::fromLatin1(type);
        }
    }
    return {};
}

bool IsDocumentFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable() && SystemFileSystemOf(folder).isEmpty();
}

}  // namespace kelvaro
