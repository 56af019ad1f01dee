// Helpers for the widget tests: a main() that runs a QtTest object under the
// program's own application object, a beep counter, catching the next message
// box from inside its event loop, acting inside a modal window, and a
// watchdog that closes any window nobody expected (and fails the test)
// instead of letting a test hang.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "Application.h"
#include "Form.h"
#include "LocalClock.h"

namespace kelvaro {
class TForm6;
class TPictureForm;
}  // namespace kelvaro

namespace kelvaro::testing {

// Counts MessageBeep calls (by value) while it lives; restores the desktop
// beep afterwards.
class BeepCounter {
 public:
    BeepCounter();
    ~BeepCounter();
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    const QList<unsigned>& Beeps() const { return *beeps_; }

 private:
    std::shared_ptr<QList<unsigned>> beeps_;
};

LocalClock FixedClock(int year, int month, int day, int hour, int minute);
// The instant at which the process's zone (TZ, as the C library reads it,
// sharing nothing with Kelvaro's zone data) shows `reading`; where the
// clocks repeat it, whichever pass mktime takes.
UtcInstant InstantOfLocalReading(const LocalDateTime& reading);
// A clock of instants stopped where the process's zone shows that reading.
InstantClock ClockAt(int year, int month, int day, int hour, int minute);
// A clock of instants that shows `*reading` in the process's zone.
InstantClock ClockShowing(const LocalDateTime* reading);

// What a message box looked like when it was caught.
struct CaughtBox {
    bool Seen = false;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    bool HasParent = false;
    Qt::WindowModality Modality = Qt::NonModal;
    Qt::WindowFlags Flags;
    QStringList Buttons;
    Qt::TextFormat Format = Qt::AutoText;
    QSize Size;
    // Centred on its parent window, when it has one.
    bool Centred = false;
    // Main window state while the box was open.
    bool MainWindowEnabled = false;
};

// Arms a catcher: the next message box that appears is recorded and closed
// with its OK button. Boxes run their own event loop, so the catcher polls
// from a timer that fires inside it.
class BoxCatcher : public QObject {
    Q_OBJECT

 public:
    explicit BoxCatcher(QWidget* mainWindow = nullptr);
    ~BoxCatcher() override;

    const QList<CaughtBox>& Caught() const { return caught_; }
    CaughtBox First() const { return caught_.isEmpty() ? CaughtBox{} : caught_.first(); }

 private:
    void Poll();

    QPointer<QWidget> mainWindow_;
    QTimer poll_;
    QList<CaughtBox> caught_;
};

// Runs `action` once `window` is shown and its activation has run (from a
// timer inside the window's modal loop). If the action leaves the window
// open, it is closed and the test fails, so nothing hangs.
void WhenShown(std::function<TForm*()> window, std::function<void()> action);
void WhenShown(TForm* window, std::function<void()> action);

// Hands a picture window a point given as the hand-over's texts, as the main
// window does, and shows the window; `inside` runs once the window has been
// activated.
void ShowWith(TPictureForm* window, const QString& x, const QString& y, const QString& flag,
              std::function<void()> inside);

// Closes windows and message boxes that no test expected, and fails the test
// that left them open.
class ModalWatchdog : public QObject {
    Q_OBJECT

 public:
    ModalWatchdog();
    void Pause() { timer_.stop(); }
    void Resume() { timer_.start(); }
    // Call from cleanup(): fails the test if something had to be closed.
    void Check();

 private:
    void Patrol();

    QTimer timer_;
    QStringList closed_;
    // Patrols in a row that saw this same window; a window seen once long
    // ago, or another window, starts the count again.
    QPointer<QWidget> seen_;
    int strikes_ = 0;
};

// A visible QMessageBox, if any.
QMessageBox* VisibleMessageBox();

// The colour of one pixel of a widget's rendering.
QColor PixelOf(QWidget* widget, QPoint point);

// Destroys the window set, last created first, and clears Form1..Form6;
// `startupAbout` is the About window created at start-up, destroyed even
// where a test has made Form6 designate another window.
void DestroyWindowSet(TForm6* startupAbout);

}  // namespace kelvaro::testing

// A main() for a QtTest object under the program's application object.
#define KELVARO_UI_TEST_MAIN(TestObject)        \
    int main(int argc, char** argv) {           \
        kelvaro::TApplication app(argc, argv);  \
        app.Initialize();                       \
        TestObject test;                        \
        return QTest::qExec(&test, argc, argv); \
    }
