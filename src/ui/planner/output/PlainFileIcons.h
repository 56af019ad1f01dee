// Icons and type names for a file dialog from a file's name and kind alone.
// Qt's own provider asks the MIME database, which opens files to sniff
// their contents: in /proc or /dev a dialog would then read from special
// files (a read of /proc/kmsg blocks for ever). This one never opens a file;
// what it learns it learns from the name and from stat.
#pragma once

#include <QAbstractFileIconProvider>

namespace kelvaro {

class PlainFileIcons : public QAbstractFileIconProvider {
 public:
    PlainFileIcons();

    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

}  // namespace kelvaro
