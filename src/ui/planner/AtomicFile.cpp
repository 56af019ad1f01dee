// QSaveFile does the temporary-and-rename. An existing target that is not a
// regular file (a device such as /dev/null, a named pipe) cannot be replaced
// by a rename without destroying it, and as root the rename would succeed:
// such a target is written in place instead, as cp would.
#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

namespace kelvaro {

namespace {

QString WriteInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Unbuffered, so a device's refusal (no space) comes back from write().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    if (file.write(bytes) != bytes.size()) {
        return file.errorString();
    }
    return {};
}

}  // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return WriteInPlace(path, bytes);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

bool SaveWithMessage(QWidget* parent, const QString& path, const QByteArray& bytes) {
    const QString reason = WriteWholeFile(path, bytes);
    if (reason.isEmpty()) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Kelvaro Planner"),
                    QStringLiteral("Could not write the file %1:\n%2")
                        .arg(QDir::toNativeSeparators(path), reason),
                    QMessageBox::Ok, parent);
    // A file name is shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

}  // namespace kelvaro
