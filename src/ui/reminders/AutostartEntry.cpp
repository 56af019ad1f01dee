// Only the keys that decide whether an entry runs are read back: Hidden,
// and the X-GNOME-Autostart-enabled that GNOME's own settings write.
#include "AutostartEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace kelvaro {

namespace {

// lupdate reads no text through this helper: each call marks its text with
// the context (QT_TRANSLATE_NOOP), so that the catalogues hold it.
QString Tr(const char* text) { return QCoreApplication::translate("AutostartEntry", text); }

QString ConfigHome() {
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    return QDir::isAbsolutePath(home) ? home : QDir::homePath() + QStringLiteral("/.config");
}

// Keeps the variable's order, which SystemEntry relies on as the order of precedence. Relative
// parts are dropped, and the default stands in only when nothing absolute is left: conf:/opt/xdg
// gives /opt/xdg alone.
QStringList SystemConfigFolders() {
    QStringList folders;
    for (const QString& folder :
         qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder)) {
            folders << folder;
        }
    }
    if (folders.isEmpty()) {
        folders << QStringLiteral("/etc/xdg");
    }
    return folders;
}

// Whether the entry at `path` runs: false when it says it is hidden or
// switched off.
bool Runs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Keys count only inside the [Desktop Entry] group, so the same key in another group does not
    // switch the entry off.
    bool inEntry = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inEntry || equals < 0) {
            continue;
        }
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        // Either key alone settles it, whatever lines follow; a readable file with neither key
        // runs.
        if ((key == "Hidden" && value == "true") ||
            (key == "X-GNOME-Autostart-enabled" && value == "false")) {
            return false;
        }
    }
    return true;
}

// Goes by existence alone, so a hidden entry in an earlier folder masks one that would run in a
// later folder. Empty when no folder has the entry.
QString SystemEntry() {
    for (const QString& folder : SystemConfigFolders()) {
        const QString path = folder + QStringLiteral("/autostart/") + AutostartFileName();
        if (QFileInfo::exists(path)) {
            return path;  // the first in order is the one that counts
        }
    }
    return {};
}

}  // namespace

QString AutostartFileName() { return QStringLiteral(KELVARO_APP_ID ".desktop"); }

QString AutostartPath() {
    return ConfigHome() + QStringLiteral("/autostart/") + AutostartFileName();
}

bool StartsWithDesktop() {
    const QString user = AutostartPath();
    // An existing user entry settles the answer even when it cannot be read; the system's is then
    // not looked at.
    if (QFileInfo::exists(user)) {
        return Runs(user);
    }
    const QString system = SystemEntry();
    return !system.isEmpty() && Runs(system);
}

QByteArray AutostartEntryText(bool on) {
    QByteArray text =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Kelvaro\n";
    text +=
        "Comment=" +
        Tr(QT_TRANSLATE_NOOP("AutostartEntry",
                             "Reminders of the points to come, and the current period in the tray"))
            .toUtf8() +
        '\n';
    text +=
        "Exec=kelvaro --tray\n"
        "TryExec=kelvaro\n"
        "Icon=" KELVARO_APP_ID
        "\n"
        "Terminal=false\n"
        "StartupNotify=false\n";
    // Both states use keys that Runs understands, so StartsWithDesktop reads back what was written
    // here.
    text += on ? "X-GNOME-Autostart-enabled=true\n" : "Hidden=true\n";
    return text;
}

QString SetStartsWithDesktop(bool on) {
    const QString path = AutostartPath();
    const QString shown = QDir::toNativeSeparators(path);
    const QString system = SystemEntry();
    // When no system entry would run, having no user file is enough to stay off, and a file
    // already absent is a success. Otherwise removing the user's file would let the system's entry
    // take over, so the code goes on to write a hidden one.
    if (!on && (system.isEmpty() || !Runs(system))) {
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            return Tr(QT_TRANSLATE_NOOP("AutostartEntry", "%1 could not be removed")).arg(shown);
        }
        return {};
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return Tr(QT_TRANSLATE_NOOP("AutostartEntry", "the folder %1 cannot be made"))
            .arg(QDir::toNativeSeparators(folder));
    }
    // The old entry is replaced only by commit, so a failure to open or write leaves it as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(AutostartEntryText(on)) < 0 ||
        !file.commit()) {
        return QStringLiteral("%1: %2").arg(shown, file.errorString());
    }
    return {};
}

}  // namespace kelvaro
