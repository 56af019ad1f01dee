// Message boxes built on QMessageBox. The range box runs its own event loop
// without modality, so the handler waits for it while the main window stays
// usable, as a box without an owner window does.
#include "MessageBoxes.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>

namespace kelvaro {

void ShowRangeMessage(const QString& message) {
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(RangeBoxTitle), message,
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("RangeMessage"));
    box.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    if (box.isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
}

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

void ShowErrorBox(const QString& message) {
    const QString title = QString::fromLatin1(ApplicationTitle);
    QMessageBox box(QMessageBox::Critical, title, WithFullStop(message), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorMessage"));
    box.exec();
}

}  // namespace kelvaro
