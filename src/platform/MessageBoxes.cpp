// Message boxes built on QMessageBox, each owned by a window of the program.
#include "MessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "Application.h"
#include "Form.h"

namespace kelvaro {

namespace {

// How QMessageBox lays out its text on a screen area: wrapped at about half
// the screen's width, widened up to nearly the whole width for a word that
// cannot be broken. Taken on the narrow side, less its icon and margins, so
// the estimate never falls short.
struct TextLimits {
    int WrapWidth;
    int WidestLine;
    int Lines;
    int Height;
};

TextLimits LimitsFor(const QRect& available, const QFontMetrics& metrics) {
    constexpr int IconAndMargins = 150;
    const int soft = std::min(available.width() / 2, 500);
    const int hard =
        available.width() <= 1024 ? available.width() : std::min(available.width() - 480, 1000);
    const int lines = std::max(3, available.height() / 2 / std::max(1, metrics.lineSpacing()));
    return {std::max(100, soft - IconAndMargins), std::max(100, hard - IconAndMargins), lines,
            lines * metrics.lineSpacing()};
}

QRect AvailableArea(const QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// The window of the program that a box belongs to: the one the user is
// working in, else the main window; none while no window is shown.
QWidget* BoxOwner() {
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) {
        owner = QApplication::activeWindow();
    }
    if (owner == nullptr && Application() != nullptr) {
        owner = Application()->MainForm();
    }
    return owner != nullptr && owner->isVisible() ? owner : nullptr;
}

}  // namespace

QString FittedMessage(const QString& message, const QFont& font, const QRect& available) {
    const QFontMetrics metrics(font);
    const TextLimits limits = LimitsFor(available, metrics);
    const auto fits = [&](const QString& text) {
        const QRect laidOut =
            metrics.boundingRect(QRect(0, 0, limits.WrapWidth, 0), Qt::TextWordWrap, text);
        return laidOut.width() <= limits.WidestLine && laidOut.height() <= limits.Height;
    };
    if (fits(message)) {
        return message;
    }
    // Wrapping at word ends leaves part of each line empty, and a word too
    // long for a line is not broken: shorten until the laid-out text fits,
    // at the least to a single line.
    int budget = limits.WrapWidth * limits.Lines;
    QString fitted;
    do {
        budget = budget * 9 / 10;
        fitted = metrics.elidedText(message, Qt::ElideMiddle, budget);
    } while (!fits(fitted) && budget > limits.WrapWidth);
    return fitted;
}

void ShowRangeMessage(const QString& message, QWidget* owner) {
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(RangeBoxTitle), QString(),
                    QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("RangeMessage"));
    box.setTextFormat(Qt::PlainText);
    box.setText(FittedMessage(message, box.font(), AvailableArea(owner)));
    // Modal to its window: the step it reports on is the one that is still
    // pending when it closes, and no second box can be opened behind it.
    box.setWindowModality(Qt::WindowModal);
    // After the modality, which sets the flags anew.
    box.setWindowFlags(ModalFrameFlags());
    box.exec();
}

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

void ShowErrorBox(const QString& message) {
    QWidget* owner = BoxOwner();
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(ApplicationTitle), QString(),
                    QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("ErrorMessage"));
    // The message may hold what the user typed: shown as typed, never read
    // as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(FittedMessage(WithFullStop(message), box.font(), AvailableArea(owner)));
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlags(ModalFrameFlags());
    box.exec();
}

}  // namespace kelvaro
