// The temporary-and-rename is done with the system's calls rather than
// QSaveFile, which reports a full disk as "Unknown error": every failure
// keeps its errno, told in the system's words. An existing target that is
// not a regular file cannot be replaced by a rename without destroying it,
// and as root the rename would succeed: a character device such as /dev/null is
// written in place, as cp would, but opened without waiting, so a device
// that is not ready cannot hold the window. Named pipes, sockets and disk
// devices are refused: a pipe without a reader would block for good, and a
// plan written over a disk would destroy it. Every reason is the system's
// own words for the error, with the file named by the message around it.
#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <cerrno>
#include <climits>
#include <cstring>

#include "SystemFolders.h"

namespace kelvaro {

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Why a special file is not written, or empty for a character device.
QString RefusedKind(mode_t mode) {
    if (S_ISCHR(mode)) {
        return {};
    }
    if (S_ISFIFO(mode)) {
        return QCoreApplication::translate(
            "AtomicFile",
            "It is a named pipe, which the Planner does not write: without a reader the "
            "window would wait for good.");
    }
    if (S_ISBLK(mode)) {
        return QCoreApplication::translate(
            "AtomicFile", "It is a disk device, not a file; writing would destroy its data.");
    }
    return QCoreApplication::translate("AtomicFile",
                                       "It is not a file but a socket or another special entry.");
}

// Writes all of `bytes` to `descriptor`; errno is kept on failure.
bool WriteAll(int descriptor, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.constData() + written,
                                      static_cast<std::size_t>(bytes.size() - written));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            if (count == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        written += count;
    }
    return true;
}

QString WriteToDevice(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        return SystemReason(errno);
    }
    if (QString refused = RefusedKind(status.st_mode); !refused.isEmpty()) {
        return refused;
    }
    const int device = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (device < 0) {
        return SystemReason(errno);
    }
    // What was opened is what was looked at, not a pipe put in its place.
    if (::fstat(device, &status) != 0 || !S_ISCHR(status.st_mode)) {
        const QString refused = RefusedKind(status.st_mode);
        ::close(device);
        return refused.isEmpty() ? SystemReason(EINVAL) : refused;
    }
    if (!WriteAll(device, bytes)) {
        const int error = errno;
        ::close(device);
        return SystemReason(error);
    }
    if (::close(device) != 0) {
        return SystemReason(errno);
    }
    return {};
}

// The permissions a new file gets from the user's umask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// ".name.XXXXXX" beside the target, the name cut short (never within a
// character) so that the whole stays within the folder's longest name: a
// target with a name of the longest length allowed is still written.
QByteArray TemporaryNameBeside(const QFileInfo& target) {
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    const qsizetype room =
        (longest > 0 ? longest : NAME_MAX) - qsizetype(sizeof(".XXXXXX") - 1) - 1;
    QString base = target.fileName();
    while (!base.isEmpty() && QFile::encodeName(base).size() > room) {
        base.chop(base.size() >= 2 && base.back().isLowSurrogate() ? 2 : 1);
    }
    return QFile::encodeName(
        QDir(target.absolutePath()).filePath(u'.' + base + QStringLiteral(".XXXXXX")));
}

QString ReplaceRegularFile(const QString& path, const QByteArray& bytes, FileAccess access) {
    // A link is followed, so the file it names is replaced, not the link.
    const QFileInfo info(path);
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
    const QByteArray name = QFile::encodeName(target);
    struct stat existing {};
    const bool exists = ::stat(name.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        return SystemReason(EISDIR);
    }
    QByteArray temporary = TemporaryNameBeside(QFileInfo(target));
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) {
        return SystemReason(errno);
    }
    const auto failed = [&](int error) {
        ::close(file);
        ::unlink(temporary.constData());
        return SystemReason(error);
    };
    if (access == FileAccess::OwnerOnly) {
        ::fchmod(file, S_IRUSR | S_IWUSR);
    } else if (exists) {
        // The replacement keeps the file's permissions and, where allowed, its owner.
        ::fchmod(file, existing.st_mode & 07777);
        [[maybe_unused]] const int owned = ::fchown(file, existing.st_uid, existing.st_gid);
    } else {
        ::fchmod(file, NewFileMode());
    }
    if (!WriteAll(file, bytes) || ::fsync(file) != 0) {
        return failed(errno);
    }
    if (::close(file) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return SystemReason(error);
    }
    if (::rename(temporary.constData(), name.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return SystemReason(error);
    }
    return {};
}

}  // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return WriteToDevice(path, bytes);
    }
    // The kernel's own folders refuse new files with misleading reasons
    // (/proc says "No such file or directory", and as root a file in /sys
    // may even be written); they are not the user's to write.
    const QString system = SystemFileSystemOf(target.absolutePath());
    if (!system.isEmpty()) {
        return QCoreApplication::translate("AtomicFile",
                                           "%1: %2 is a system folder (%3), not a place for files.")
            .arg(SystemReason(EACCES), QDir::toNativeSeparators(target.absolutePath()), system);
    }
    return ReplaceRegularFile(path, bytes, access);
}

bool SaveWithMessage(QWidget* parent, const QString& path, const QByteArray& bytes) {
    const QString reason = WriteWholeFile(path, bytes);
    if (reason.isEmpty()) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("AtomicFile", "Kelvaro Planner"),
                    QCoreApplication::translate("AtomicFile", "Could not write the file %1:\n%2")
                        .arg(QDir::toNativeSeparators(path), reason),
                    QMessageBox::Ok, parent);
    // A file name is shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

}  // namespace kelvaro
