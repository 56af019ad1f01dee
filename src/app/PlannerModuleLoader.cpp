// The module's metadata is read before any of its code is run, so a module of
// another version is refused without being executed: the host and window
// types that pass between program and module only match within one build.
#include "PlannerModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "KelvaroVersion.h"
#include "PlannerPlugin.h"

namespace kelvaro {

namespace {

[[noreturn]] void Refuse(const QString& path, const QString& reason) {
    throw std::runtime_error(QStringLiteral("The Planner could not be opened: %1 (%2).")
                                 .arg(reason, path)
                                 .toStdString());
}

PlannerPlugin& LoadPlanner(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        Refuse(path, QStringLiteral("its module is missing"));
    }
    QPluginLoader loader(path);
    const QJsonObject metaData = loader.metaData();
    if (metaData.value(QStringLiteral("IID")).toString() !=
        QLatin1StringView(KelvaroPlannerPlugin_iid)) {
        Refuse(path, QStringLiteral("the file is not Kelvaro's Planner"));
    }
    const QString version = metaData.value(QStringLiteral("MetaData"))
                                .toObject()
                                .value(QStringLiteral("Version"))
                                .toString();
    const QString ours =
        QString::fromUtf8(KelvaroVersion.data(), static_cast<qsizetype>(KelvaroVersion.size()));
    if (version != ours) {
        Refuse(path, QStringLiteral("its module is version %1, the program %2").arg(version, ours));
    }
    auto* plugin = qobject_cast<PlannerPlugin*>(loader.instance());
    if (plugin == nullptr) {
        Refuse(path, loader.errorString());
    }
    // The loader's instance stays loaded for the rest of the run, whatever
    // becomes of the loader object.
    return *plugin;
}

}  // namespace

QString PlannerModulePath(const QString& programDir) {
    return QDir::cleanPath(programDir + u'/' + QStringLiteral(KELVARO_PLANNER_FROM_PROGRAM));
}

PlannerFactory PlannerFromModule(QString path) {
    return [path = std::move(path)](const PlannerHost& host) {
        const QString file =
            path.isEmpty() ? PlannerModulePath(QCoreApplication::applicationDirPath()) : path;
        return LoadPlanner(file).CreatePlanner(host);
    };
}

}  // namespace kelvaro
