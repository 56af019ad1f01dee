// QSettings says only that writing failed, never why: the reason comes from
// trying the same file the way QSettings writes it, a temporary file beside
// it and a rename.
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStorageInfo>

namespace kelvaro {

namespace {

// lupdate reads no text through this helper: each call marks its text with
// the context (QT_TRANSLATE_NOOP), so that the catalogues hold it.
QString Tr(const char* text) { return QCoreApplication::translate("kelvaro::SettingsStore", text); }

// Empty when a temporary file can be made beside `path` and `path` is not a
// folder, which is all QSettings needs to replace it.
QString Obstacle(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo file(path);
    if (file.isDir()) {
        return Tr(QT_TRANSLATE_NOOP("kelvaro::SettingsStore", "%1 is a folder")).arg(shown);
    }
    const QString folder = file.absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        return Tr(QT_TRANSLATE_NOOP("kelvaro::SettingsStore", "the folder %1 cannot be made"))
            .arg(QDir::toNativeSeparators(folder));
    }
    // QSaveFile would only say the file is not writable, which sends the
    // user to its permissions when the whole disk refuses.
    if (QStorageInfo(folder).isReadOnly()) {
        return Tr(QT_TRANSLATE_NOOP("kelvaro::SettingsStore", "%1 is on a read-only disk"))
            .arg(shown);
    }
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) {
        return QStringLiteral("%1: %2").arg(shown, probe.errorString());
    }
    probe.cancelWriting();
    return {};
}

}  // namespace

std::unique_ptr<QSettings> OpenPlannerStore() {
    auto store = std::make_unique<QSettings>(QStringLiteral("kelvaro"), QStringLiteral("kelvaro"));
    store->beginGroup(QStringLiteral("Planner"));
    return store;
}

QString FinishPlannerStore(QSettings& store) {
    store.sync();
    if (store.status() == QSettings::NoError) {
        return {};
    }
    const QString obstacle = Obstacle(store.fileName());
    return !obstacle.isEmpty()
               ? obstacle
               : Tr(QT_TRANSLATE_NOOP("kelvaro::SettingsStore",
                                      "%1 could not be written (is the disk full?)"))
                     .arg(QDir::toNativeSeparators(store.fileName()));
}

QString PlannerStoreProblem() { return Obstacle(OpenPlannerStore()->fileName()); }

}  // namespace kelvaro
