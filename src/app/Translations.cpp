// Kelvaro's catalogues, compiled from translations/*.ts, are data files of
// the program, read only for the language they are for; the English plural
// forms are built into the program. Qt's catalogues come from Qt's own
// translations folder, so that its dialogs speak the language its installed
// catalogues know.
#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "InstalledData.h"

namespace kelvaro {
namespace {

const QString EnglishFolder = QStringLiteral(":/i18n");

QString CatalogueFolder() { return InstalledDataFile(QStringLiteral("translations")); }

// "zh-Hans-CN" -> "zh_CN" first, then "zh": the names the catalogues carry.
QStringList CatalogueNamesOf(const QString& uiLanguage) {
    const QLocale locale(uiLanguage);
    QStringList names;
    const QString full = locale.name();  // "zh_CN", "de_DE"
    names << full << full.section(QLatin1Char('_'), 0, 0);
    names.removeDuplicates();
    return names;
}

bool HasCatalogue(const QString& name) {
    return QFileInfo::exists(CatalogueFolder() + QStringLiteral("/kelvaro_") + name +
                             QStringLiteral(".qm"));
}

}  // namespace

QString TranslationLanguage(const QLocale& locale) {
    for (const QString& uiLanguage : locale.uiLanguages()) {
        if (uiLanguage == QLatin1String("C") ||
            QLocale(uiLanguage).language() == QLocale::English) {
            return {};
        }
        for (const QString& name : CatalogueNamesOf(uiLanguage)) {
            if (HasCatalogue(name)) return name;
        }
    }
    return {};
}

QString InstallTranslations(QCoreApplication& app, const QLocale& locale) {
    const QString language = TranslationLanguage(locale);
    if (language.isEmpty()) {
        // English words a count through its plural forms, the only messages
        // of its catalogue; every other text is its own source.
        auto* plurals = new QTranslator(&app);
        if (plurals->load(QStringLiteral("kelvaro_en"), EnglishFolder)) {
            QCoreApplication::installTranslator(plurals);
        } else {
            delete plurals;
        }
        return language;
    }

    auto* own = new QTranslator(&app);
    if (own->load(QStringLiteral("kelvaro_") + language, CatalogueFolder())) {
        QCoreApplication::installTranslator(own);
    } else {
        delete own;
    }
    // Qt's catalogue of the same language; where Qt has none (or only one
    // for the language without its country) the nearest one is taken.
    auto* qt = new QTranslator(&app);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qt->load(QStringLiteral("qtbase_") + language, qtFolder) ||
        qt->load(QStringLiteral("qtbase_") + language.section(QLatin1Char('_'), 0, 0), qtFolder)) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return language;
}

}  // namespace kelvaro
