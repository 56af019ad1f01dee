// Which of a few file formats a file name asks for by its suffix, for the
// save dialogs of the exports and of the clock's picture: "plan.ICS" is a
// calendar as much as "plan.ics" is.
#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <utility>

namespace kelvaro {

// The format of the first of `known` whose suffix `path` has, else `fallback`.
template <typename Format>
Format FormatOfSuffix(const QString& path,
                      std::initializer_list<std::pair<QStringView, Format>> known,
                      Format fallback) {
    const QString suffix = QFileInfo(path).suffix();
    for (const auto& [name, format] : known) {
        if (suffix.compare(name, Qt::CaseInsensitive) == 0) {
            return format;
        }
    }
    return fallback;
}

}  // namespace kelvaro
