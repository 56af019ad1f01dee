// Writing a whole file the safe way: the bytes go to a temporary file in the
// same folder, which replaces the target only once everything is on disk;
// a failed write leaves neither a half-written file nor the temporary. Used
// by every file the Planner saves (calendar, table, PDF, pictures).
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace kelvaro {

// Who may read a file written: as the user's umask and the file replaced
// allow, or the user alone (mode 0600) from its first byte on.
enum class FileAccess { AsUsual, OwnerOnly };

// The reason the file could not be written; empty when it was.
QString WriteWholeFile(const QString& path, const QByteArray& bytes,
                       FileAccess access = FileAccess::AsUsual);

// Writes, and on failure tells the user which file and why, in a warning box
// over `parent`. True when written.
bool SaveWithMessage(QWidget* parent, const QString& path, const QByteArray& bytes);

}  // namespace kelvaro
