// A modal picture window opened from a window that is not one of the classic
// six (the Planner) must not hand activation to the main window when it
// closes, so the opener is cleared for that showing and restored after.
#include "PointPicture.h"

#include "ClassicLines.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "Application.h"
#include "Beep.h"
#include "Conversions.h"
#include "Exception.h"
#include "PictureForm.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

namespace kelvaro {

TPictureForm* PictureFormOf(PictureWindow window) {
    switch (window) {
        case PictureWindow::LeftBack:
            return Form2;
        case PictureWindow::RightBack:
            return Form3;
        case PictureWindow::LeftPalm:
            return Form4;
        case PictureWindow::RightPalm:
            return Form5;
    }
    return nullptr;
}

PicturePoint PicturePointOf(const PointHandOver& handOver) {
    return PicturePoint{
        .Place = QPoint(handOver.PointX, handOver.PointY),
        .TailRight = StrToInt(QString::fromStdString(handOver.MarkerFlag)) == 1,
        .LabelLine = QString::fromStdString(handOver.LabelLine),
        .MeridianLine = MeridianLineText(handOver.MeridianLine),
        .Subject = QString::fromStdString(handOver.Subject),
    };
}

void ShowPointPicture(const PointHandOver& handOver, QWidget* above) {
    MessageBeep(SelectionBeep);
    TPictureForm* window = PictureFormOf(handOver.Window);
    if (window == nullptr) {
        throw Exception(QStringLiteral("The picture window does not exist"));
    }
    window->SetPoint(PicturePointOf(handOver));
    if (above == nullptr) {
        window->ShowModal();
        return;
    }

    const QPointer<QWidget> opener(above->window());
    TApplication* app = Application();
    const QPointer<TForm> formBefore = app != nullptr ? app->ActiveForm() : nullptr;
    if (app != nullptr) {
        app->SetActiveForm(nullptr);
    }
    window->winId();  // the native window must exist to name its transient parent
    QWindow* pictureHandle = window->windowHandle();
    QWindow* const parentBefore =
        pictureHandle != nullptr ? pictureHandle->transientParent() : nullptr;
    opener->winId();
    if (pictureHandle != nullptr) {
        pictureHandle->setTransientParent(opener->windowHandle());
    }
    const QPointer<TPictureForm> guard(window);
    window->ShowModal();
    if (!guard.isNull() && guard->windowHandle() != nullptr) {
        guard->windowHandle()->setTransientParent(parentBefore);
    }
    if (app != nullptr) {
        app->SetActiveForm(formBefore.data());
    }
    if (!opener.isNull() && opener->isVisible()) {
        opener->activateWindow();
        opener->raise();
    }
}

}  // namespace kelvaro
