// A line is taken apart where the core put it together (two code letters,
// a label, organs separated by ','), so nothing but its words changes.
#include "ClassicLines.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

#include "CoreTerms.h"

namespace kelvaro {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("kelvaro::ClassicLines", text); }

// The core's labels: the year and day labels end in a blank, the month and
// time labels do not.
constexpr std::array<const char*, 4> Labels = {
    QT_TRANSLATE_NOOP("kelvaro::ClassicLines", "-year- "),
    QT_TRANSLATE_NOOP("kelvaro::ClassicLines", "-month-"),
    QT_TRANSLATE_NOOP("kelvaro::ClassicLines", "-day- "),
    QT_TRANSLATE_NOOP("kelvaro::ClassicLines", "-time-")};

QString OrgansText(const QString& organs) {
    QStringList names = organs.split(u',');
    for (QString& name : names) name = MeridianTextOf(name.toStdString());
    return names.join(u',');
}

}  // namespace

QString SummaryLineText(const std::string& line) {
    const QString text = QString::fromStdString(line);
    for (const char* label : Labels) {
        const QString english = QString::fromLatin1(label);
        if (text.mid(2, english.size()) != english) continue;
        const QString organs = text.mid(2 + english.size());
        return text.left(2) + Tr(label) + (organs.isEmpty() ? organs : OrgansText(organs));
    }
    return text;
}

QString MeridianLineText(const std::string& line) {
    const QString text = QString::fromStdString(line);
    const QString prefix = QStringLiteral("meridian - ");
    if (!text.startsWith(prefix)) return text;
    return Tr(QT_TRANSLATE_NOOP("kelvaro::ClassicLines", "meridian - ")) +
           MeridianTextOf(text.mid(prefix.size()).toStdString());
}

}  // namespace kelvaro
