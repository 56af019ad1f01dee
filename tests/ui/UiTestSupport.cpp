// Test helpers; see UiTestSupport.h.
#include "UiTestSupport.h"

#include "Conversions.h"
#include "PictureForm.h"
#include "PointPicture.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QtTest>
#include <chrono>
#include <ctime>

namespace kelvaro::testing {

namespace {
// Catchers and modal-window actions armed right now; the watchdog leaves
// windows alone while a test is dealing with them.
int armedCatchers = 0;
}  // namespace

// The sink shares ownership of the list, so it can still append safely if something calls a copy
// of it after the counter is gone.
BeepCounter::BeepCounter() : beeps_(std::make_shared<QList<unsigned>>()) {
    Application()->SetBeepSink([beeps = beeps_](unsigned type) { beeps->append(type); });
}

// Sinks don't stack: the empty one replaces whatever is installed, so the lifetimes of two
// counters must not overlap.
BeepCounter::~BeepCounter() { Application()->SetBeepSink({}); }

LocalClock FixedClock(int year, int month, int day, int hour, int minute) {
    return [=] { return LocalDateTime{year, month, day, hour, minute}; };
}

UtcInstant InstantOfLocalReading(const LocalDateTime& reading) {
    std::tm local{};
    // tm counts years from 1900 and months from 0, so 2003-12-6 is stored as 103, 11, 6.
    local.tm_year = reading.Year - 1900;
    local.tm_mon = reading.Month - 1;
    local.tm_mday = reading.Day;
    local.tm_hour = reading.Hour;
    local.tm_min = reading.Minute;
    // A negative value lets mktime work out whether summer time applies; 0 would read a summer
    // reading as standard time.
    local.tm_isdst = -1;
    return UtcInstant{std::int64_t{std::mktime(&local)} * 1000};
}

InstantClock ClockAt(int year, int month, int day, int hour, int minute) {
    // Converted once, here, so a later change of TZ does not move this clock; ClockShowing
    // converts at each call.
    const UtcInstant instant = InstantOfLocalReading({year, month, day, hour, minute});
    return [instant] { return instant; };
}

InstantClock ClockShowing(const LocalDateTime* reading) {
    // Keeps the pointer, not a copy: the reading must outlive the clock, and changing it moves the
    // clock.
    return [reading] { return InstantOfLocalReading(*reading); };
}

QMessageBox* VisibleMessageBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

BoxCatcher::BoxCatcher(QWidget* mainWindow) : mainWindow_(mainWindow) {
    // Held until the destructor, not just until the first box, so ModalWatchdog leaves all windows
    // alone for as long as the catcher lives.
    ++armedCatchers;
    poll_.setInterval(10);
    connect(&poll_, &QTimer::timeout, this, &BoxCatcher::Poll);
    poll_.start();
}

BoxCatcher::~BoxCatcher() { --armedCatchers; }

void BoxCatcher::Poll() {
    QMessageBox* box = VisibleMessageBox();
    if (box == nullptr) {
        return;
    }
    // Everything is read before the click below, which ends the box's loop.
    CaughtBox seen;
    seen.Seen = true;
    seen.Title = box->windowTitle();
    seen.Text = box->text();
    seen.Icon = box->icon();
    seen.HasParent = box->parentWidget() != nullptr;
    seen.Format = box->textFormat();
    seen.Size = box->frameGeometry().size();
    if (const QWidget* parent = box->parentWidget()) {
        // The parent may be a child widget, so the centres are compared using its top-level
        // window.
        const QPoint offset = box->geometry().center() - parent->window()->geometry().center();
        seen.Centred = std::abs(offset.x()) <= 2 * TForm::FrameWidth &&
                       std::abs(offset.y()) <= 2 * TForm::FrameHeight;
    }
    seen.Modality = box->windowModality();
    seen.Flags = box->windowFlags();
    for (QAbstractButton* button : box->buttons()) {
        seen.Buttons.append(button->text().remove(u'&'));
    }
    // Modality blocks input without clearing isEnabled(), so an active modal widget also counts as
    // disabling the main window.
    seen.MainWindowEnabled = !mainWindow_.isNull() && mainWindow_->isEnabled() &&
                             QApplication::activeModalWidget() == nullptr;
    caught_.append(seen);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box->close();
    }
}

// Only arms the timer and returns; the caller opens the window afterwards. The 20 seconds run from
// arming, not from showing.
void WhenShown(std::function<TForm*()> window, std::function<void()> action) {
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(10);
    ++armedCatchers;
    QObject::connect(
        poll, &QTimer::timeout, poll,
        [window = std::move(window), poll, action = std::move(action),
         started = std::chrono::steady_clock::now()] {
            if (std::chrono::steady_clock::now() - started > std::chrono::seconds(20)) {
                poll->stop();
                poll->deleteLater();  // never shown: the test itself fails
                --armedCatchers;
                return;
            }
            TForm* shown = window();
            if (shown == nullptr || !shown->isVisible() || Application()->ActiveForm() != shown) {
                return;
            }
            // Stopped before the action, which may run an event loop of its own where another tick
            // would start it again. deleteLater, because this lambda belongs to the timer's
            // connection.
            poll->stop();
            poll->deleteLater();
            // The action may destroy the window, so it is checked through a guarded pointer
            // afterwards.
            const QPointer<TForm> guard(shown);
            action();
            --armedCatchers;
            if (!guard.isNull() && guard->isVisible()) {
                // Closed before QFAIL, which returns from the lambda; otherwise the modal loop
                // would keep running.
                guard->close();
                QFAIL("the window was still open after the test's action");
            }
        });
    poll->start();
}

void ShowWith(TPictureForm* window, const QString& x, const QString& y, const QString& flag,
              std::function<void()> inside) {
    // Through the same conversion as a real hand-over; the labels keep what
    // they show.
    PointHandOver handOver;
    handOver.PointX = StrToInt(x);
    handOver.PointY = StrToInt(y);
    handOver.MarkerFlag = flag.toStdString();
    handOver.LabelLine = window->StaticText3->text().toStdString();
    handOver.MeridianLine = window->StaticText2->text().toStdString();
    window->SetPoint(PicturePointOf(handOver));
    // Armed first, since ShowModal blocks until the window closes; `inside` has to close it.
    WhenShown(window, std::move(inside));
    window->ShowModal();
}

void WhenShown(TForm* window, std::function<void()> action) {
    // If the window is destroyed while waiting, the pointer reads null and the poll runs on to its
    // time limit.
    WhenShown([window = QPointer<TForm>(window)] { return window.data(); }, std::move(action));
}

ModalWatchdog::ModalWatchdog() {
    timer_.setInterval(500);
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Patrol);
    timer_.start();
}

void ModalWatchdog::Patrol() {
    QWidget* modal = QApplication::activeModalWidget();
    QMessageBox* box = VisibleMessageBox();
    // A visible message box takes precedence over the active modal widget.
    QWidget* stray = armedCatchers > 0 ? nullptr : box != nullptr ? box : modal;
    if (stray != seen_) {
        seen_ = stray;
        strikes_ = 0;
    }
    if (stray == nullptr) {
        return;
    }
    // Two patrols in a row on the same window: a test's own timer had time
    // to deal with it.
    if (++strikes_ < 2) {
        return;
    }
    strikes_ = 0;
    seen_.clear();
    // Noted before closing, while the window is sure to exist.
    closed_.append(stray->objectName() + QStringLiteral(": ") +
                   (box != nullptr ? box->text() : stray->windowTitle()));
    stray->close();
}

void ModalWatchdog::Check() {
    seen_.clear();
    strikes_ = 0;
    // Emptied before the check, which returns on failure; otherwise one test's windows would fail
    // the next test too.
    const QStringList closed = std::exchange(closed_, {});
    QVERIFY2(closed.isEmpty(),
             qPrintable(QStringLiteral("unexpected window: ") + closed.join(QStringLiteral("; "))));
}

QColor PixelOf(QWidget* widget, QPoint point) {
    // `point` counts image pixels, which match widget coordinates at a device pixel ratio of 1.
    const QImage image = widget->grab().toImage();
    return image.pixelColor(point);
}

void DestroyWindowSet(TForm6* startupAbout) {
    TApplication* app = Application();
    // When both name the same window, Form6 is cleared so that the window is destroyed once,
    // through `startupAbout`.
    if (Form6 == startupAbout) {
        Form6 = nullptr;
    }
    app->DestroyForm(Form6);
    app->DestroyForm(startupAbout);
    app->DestroyForm(Form5);
    app->DestroyForm(Form4);
    app->DestroyForm(Form3);
    app->DestroyForm(Form2);
    app->DestroyForm(Form1);
}

}  // namespace kelvaro::testing
