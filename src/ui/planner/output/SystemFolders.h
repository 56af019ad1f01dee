// Folders that belong to the system rather than to the user: /proc, /sys,
// /dev and the other kernel file systems. The Planner writes no file into
// them and never offers one in a file dialog, whose look into such a folder
// can hang the window for good (reading /proc/kmsg waits for the kernel) or
// wake a device.
#pragma once

#include <QString>

namespace kelvaro {

// The system file system a folder lies on ("proc", "sysfs", "devtmpfs"),
// or empty for an ordinary one or a folder that does not exist.
QString SystemFileSystemOf(const QString& folder);

// A folder worth offering in the next file dialog: an existing folder the
// user may write to, on an ordinary file system.
bool IsDocumentFolder(const QString& folder);

}  // namespace kelvaro
