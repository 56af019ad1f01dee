// The program's language: the translations of the user's desktop language,
// Kelvaro's own (built into the program) and Qt's (its buttons and its file
// and print dialogs), put on the application. Translators serve every string
// the application translates, the Planner's module included, so this is done
// once, before the first window is made.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace kelvaro {

// The language Kelvaro speaks for `locale`: the first of its UI languages
// that has a catalogue, or "" for English, the language of the source, which
// also wins wherever the user lists it before any translated language.
QString TranslationLanguage(const QLocale& locale);

// Installs the catalogues of TranslationLanguage(locale) on `app` (which owns
// them); returns that language. QLocale() reads LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG as the desktop sets them.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

}  // namespace kelvaro
