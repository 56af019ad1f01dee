// The picture windows: the marker's tail and blinking dot painted over the
// photograph, the dot's colour sequence per window and across showings, mouse
// presses on the picture, BACK against the title-bar close, a hand-over
// that cannot be marked, and the program staying asleep while no window of it is active
// and while a picture is minimised.
#include <QElapsedTimer>
#include <QScreen>
#include <QtTest>

#include "Application.h"
#include "Colors.h"
#include "MarkerLayer.h"
#include "PointPicture.h"
#include "UiTestSupport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "WindowSet.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);

TPictureForm* PictureForm(const QString& name) {
    for (TPictureForm* form : std::array<TPictureForm*, 4>{Form2, Form3, Form4, Form5}) {
        if (form->objectName() == name) {
            return form;
        }
    }
    return nullptr;
}

// The window's client area after each of the next `ticks` ticks.
QList<QImage> GrabTicks(TPictureForm* window, int ticks) {
    QList<QImage> images;
    const QMetaObject::Connection grab = QObject::connect(
        window->Timer1, &QTimer::timeout, window, [&] { images.append(window->grab().toImage()); });
    const bool enough = QTest::qWaitFor([&] { return images.size() >= ticks; }, 5000);
    QObject::disconnect(grab);
    if (!enough) {
        // Fails the calling test: a tick that never comes is a stopped timer.
        QTest::qFail(
            qPrintable(QStringLiteral("%1 of %2 ticks came in 5 s").arg(images.size()).arg(ticks)),
            __FILE__, __LINE__);
    }
    return images;
}

// Counts the timer events of the whole program while it lives.
class TimerEventCounter : public QObject {
 public:
    TimerEventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~TimerEventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int Count = 0;

 protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            ++Count;
        }
        return false;
    }
};

}  // namespace

class PictureWindowsTest : public QObject {
    Q_OBJECT

 private slots:
    void init() {
        CreateWindowSet(*Application(), StandardWindowSteps());
        startupAbout_ = Form6;
    }

    void cleanup() {
        watchdog_.Check();
        watchdog_.Resume();
        DestroyWindowSet(startupAbout_);
    }

    // Each window decodes its own photograph when it is first shown, not at
    // start-up: a point of its tables then lies on one of its red dots.
    void photographAtFirstShowing_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("left back, B2") << "Form2" << 439 << 136;
        QTest::newRow("right back, B2") << "Form3" << 49 << 136;
        QTest::newRow("left palm, A11") << "Form4" << 42 << 179;
        QTest::newRow("right palm, A11") << "Form5" << 444 << 180;
    }

    void photographAtFirstShowing() {
        QFETCH(QString, window);
        QFETCH(int, x);
        QFETCH(int, y);
        TPictureForm* form = PictureForm(window);
        QVERIFY(form->Image1->Picture().isNull());
        ShowWith(form, QString::number(x), QString::number(y), "0",
                 [&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
        const QImage picture = form->Image1->Picture();
        QCOMPARE(picture.size(), QSize(490, 418));
        const QColor dot = picture.pixelColor(x, y);
        QVERIFY2(dot.red() > 150 && dot.green() < 90 && dot.blue() < 90, qPrintable(dot.name()));
    }

    void marker_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("tailRight");
        QTest::newRow("left back, flag 1") << "Form2" << 439 << 136 << "1" << true;
        QTest::newRow("right back, flag 0") << "Form3" << 49 << 136 << "0" << false;
        QTest::newRow("left palm, tail past the picture") << "Form4" << 33 << 92 << "0" << false;
        QTest::newRow("right palm, flag 1") << "Form5" << 444 << 180 << "1" << true;
        QTest::newRow("flag 2 goes left") << "Form2" << 304 << 74 << "2" << false;
        QTest::newRow("flag -1 goes left") << "Form5" << 306 << 34 << "-1" << false;
    }
    void marker() {
        QFETCH(QString, window);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, flag);
        QFETCH(bool, tailRight);
        TPictureForm* form = PictureForm(window);
        QVERIFY(form != nullptr);
        QImage before;
        QList<QImage> ticks;
        bool centred = false;
        QColor colour;
        ShowWith(form, QString::number(x), QString::number(y), flag, [&] {
            before = form->grab().toImage();
            ticks = GrabTicks(form, 3);
            const QPoint offset =
                form->geometry().center() - form->screen()->availableGeometry().center();
            centred = std::abs(offset.x()) <= TForm::FrameWidth &&
                      std::abs(offset.y()) <= TForm::FrameHeight;
            colour = form->Color();
            QTest::mouseClick(form->Button1, Qt::LeftButton);
        });
        QCOMPARE(ticks.size(), 3);
        QVERIFY(centred);
        QCOMPARE(colour, QColor(219, 203, 196));
        QCOMPARE(form->Image1->Picture().size(), QSize(490, 418));
        QCOMPARE(form->PictureLeft, 32);
        QCOMPARE(form->PictureTop, 80);

        const QPoint point(form->PictureLeft + x, form->PictureTop + y);
        const int side = tailRight ? 1 : -1;
        // Nothing is painted before the first tick.
        QVERIFY(before.pixelColor(point + QPoint(side * 25, 0)) != Yellow);
        const QColor dots[] = {Red, White, Red};
        for (int tick = 0; tick < 3; ++tick) {
            const QImage& image = ticks[tick];
            // The dot: columns x-1 to x+2, rows y-1 to y+2, as a pen 4 wide.
            for (int dy = -1; dy <= 2; ++dy) {
                for (int dx = -1; dx <= 2; ++dx) {
                    QCOMPARE(image.pixelColor(point + QPoint(dx, dy)), dots[tick]);
                }
            }
            // Just outside it, away from the tail, the photograph.
            const QPoint awayFromTail = tailRight ? QPoint(-2, 0) : QPoint(3, 0);
            for (const QPoint outside : {QPoint(0, -2), QPoint(1, 3), awayFromTail}) {
                QCOMPARE(image.pixelColor(point + outside), before.pixelColor(point + outside));
            }
            for (const int along : {5, 25, 49}) {
                for (const int across : {-1, 0, 1}) {
                    QCOMPARE(image.pixelColor(point + QPoint(side * along, across)), Yellow);
                }
                QVERIFY(image.pixelColor(point + QPoint(side * along, 3)) != Yellow);
            }
            QVERIFY(image.pixelColor(point + QPoint(side * 52, 0)) != Yellow);
            QVERIFY(image.pixelColor(point + QPoint(-side * 25, 0)) != Yellow);
        }
        if (window == u"Form4") {
            // The tail runs on over the window's background left of the picture.
            QVERIFY(point.x() - 40 < form->PictureLeft);
            QCOMPARE(ticks[0].pixelColor(point + QPoint(-40, 0)), Yellow);
        }
    }

    void dotColourGoesOnPerWindowAcrossShowings() {
        const auto firstDots = [](TPictureForm* form, int ticks) {
            QStringList colours;
            ShowWith(form, "100", "100", "0", [&] {
                const QPoint point(form->PictureLeft + 100, form->PictureTop + 100);
                for (const QImage& image : GrabTicks(form, ticks)) {
                    colours << (image.pixelColor(point) == Red     ? "red"
                                : image.pixelColor(point) == White ? "white"
                                                                   : "other");
                }
                QTest::mouseClick(form->Button1, Qt::LeftButton);
            });
            return colours;
        };
        QCOMPARE(firstDots(Form2, 1), QStringList{"red"});
        QCOMPARE(firstDots(Form3, 2), (QStringList{"red", "white"}));
        QCOMPARE(firstDots(Form2, 2), (QStringList{"white", "red"}));
        QCOMPARE(firstDots(Form3, 1), QStringList{"red"});
    }

    void mousePressOnThePicture_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("onPicture");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::newRow("left on the picture") << int(Qt::LeftButton) << true << "120"
                                             << "210";
        QTest::newRow("right on the picture") << int(Qt::RightButton) << true << "60"
                                              << "70";
        QTest::newRow("middle on the picture") << int(Qt::MiddleButton) << true << "60"
                                               << "70";
        QTest::newRow("left outside the picture") << int(Qt::LeftButton) << false << "60"
                                                  << "70";
    }
    void mousePressOnThePicture() {
        QFETCH(int, button);
        QFETCH(bool, onPicture);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QStringList edits;
        QPoint markerBefore;
        QPoint markerAfter;
        ShowWith(Form5, "60", "70", "1", [&] {
            GrabTicks(Form5, 1);
            markerBefore = Form5->Marker()->Marker().Point;
            const auto pressed = static_cast<Qt::MouseButton>(button);
            if (onPicture) {
                QTest::mouseClick(Form5->Image1, pressed, {}, QPoint(120, 210));
            } else {
                QTest::mouseClick(Form5, pressed, {}, QPoint(10, 60));
            }
            GrabTicks(Form5, 1);
            markerAfter = Form5->Marker()->Marker().Point;
            edits << Form5->Edit1->text() << Form5->Edit2->text();
            QTest::mouseClick(Form5->Button1, Qt::LeftButton);
        });
        QCOMPARE(edits, (QStringList{x, y}));
        QCOMPARE(markerBefore, QPoint(32 + 60, 80 + 70));
        QCOMPARE(markerAfter, markerBefore);
    }

    void backStopsTheTimerAndTitleBarCloseSleeps() {
        ShowWith(Form4, "42", "179", "0", [] {
            GrabTicks(Form4, 1);
            QTest::keyClick(Form4->Button1, Qt::Key_Return);
        });
        QVERIFY(!Form4->isVisible());
        QVERIFY(!Form4->TimerEnabled());
        QVERIFY(!Form4->Timer1->isActive());

        ShowWith(Form4, "42", "179", "0", [] {
            GrabTicks(Form4, 1);
            Form4->close();
        });
        QVERIFY(!Form4->isVisible());
        // Still enabled, as the title-bar close leaves it, but nothing ticks
        // while the window cannot be seen.
        QVERIFY(Form4->TimerEnabled());
        watchdog_.Pause();
        {
            TimerEventCounter timers;
            QTest::qWait(1200);
            QCOMPARE(timers.Count, 0);
        }
        watchdog_.Resume();
        int ticks = 0;
        ShowWith(Form4, "42", "179", "0", [&] {
            ticks = static_cast<int>(GrabTicks(Form4, 2).size());
            QTest::mouseClick(Form4->Button1, Qt::LeftButton);
        });
        QCOMPARE(ticks, 2);
    }

    // Closed from its title bar, the window does not tick; shown again, its
    // dot goes on with the colour it would have had, had it ticked all along.
    // Only the number of missed ticks matters, so the time away is measured
    // from both sides, and a measurement that cannot tell the count is made
    // again.
    void dotCatchesUpAfterATitleBarClose_data() {
        QTest::addColumn<int>("away");
        QTest::newRow("one tick") << TPictureForm::TimerInterval * 3 / 2;
        QTest::newRow("an even number") << TPictureForm::TimerInterval * 9 / 2;
        QTest::newRow("an odd number") << TPictureForm::TimerInterval * 11 / 2;
    }
    void dotCatchesUpAfterATitleBarClose() {
        QFETCH(int, away);
        const auto other = [](std::uint32_t colour) { return colour == clRed ? clWhite : clRed; };
        for (int attempt = 0; attempt < 5; ++attempt) {
            std::uint32_t beforeClose = 0;
            QElapsedTimer clock;
            clock.start();
            qint64 closedFrom = 0;
            qint64 closedTo = 0;
            ShowWith(Form3, "100", "100", "0", [&] {
                QCOMPARE(GrabTicks(Form3, 1).size(), 1);
                beforeClose = Form3->DotColor;
                closedFrom = clock.elapsed();
                Form3->close();
                closedTo = clock.elapsed();
            });
            QVERIFY(Form3->TimerEnabled());
            QTest::qWait(away);
            const qint64 shownFrom = clock.elapsed();
            qint64 shownTo = 0;
            std::uint32_t firstTick = 0;
            ShowWith(Form3, "100", "100", "0", [&] {
                shownTo = clock.elapsed();
                QCOMPARE(GrabTicks(Form3, 1).size(), 1);
                firstTick = Form3->Marker()->Marker().DotColor;
                QTest::mouseClick(Form3->Button1, Qt::LeftButton);
            });
            const qint64 fewest = (shownFrom - closedTo) / TPictureForm::TimerInterval;
            const qint64 most = (shownTo - closedFrom) / TPictureForm::TimerInterval;
            if (fewest != most) {
                continue;
            }
            const std::uint32_t caughtUp = fewest % 2 == 0 ? beforeClose : other(beforeClose);
            QCOMPARE(firstTick, other(caughtUp));
            return;
        }
        QSKIP("the time away could not be measured to a tick");
    }

    // The caret blinks as the desktop says while a window of the program is
    // active; with none active the program does not wake at all.
    void noWakeUpWhileNoWindowIsActive() {
        QApplication::setCursorFlashTime(500);
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTRY_COMPARE(Application()->ActiveForm(), static_cast<TForm*>(Form1));
        QCOMPARE(Form1->focusWidget(), Form1->Edit1);
        watchdog_.Pause();
        int whileActive = 0;
        {
            TimerEventCounter timers;
            QTest::qWait(700);
            whileActive = timers.Count;
        }
        QWidget other;  // another program's window, as far as this one knows
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        int whileInactive = -1;
        {
            TimerEventCounter timers;
            QTest::qWait(1200);
            whileInactive = timers.Count;
        }
        QVERIFY(whileActive > 0);
        QCOMPARE(whileInactive, 0);
    }

    // A minimised picture window does not tick; restored, it goes on where
    // its dot would have been.
    void minimisedPictureSleeps() {
        int whileMinimised = -1;
        int afterRestore = 0;
        ShowWith(Form2, "100", "100", "0", [&] {
            GrabTicks(Form2, 1);
            watchdog_.Pause();
            Form2->showMinimized();
            QTRY_VERIFY(Form2->isMinimized());
            {
                TimerEventCounter timers;
                QTest::qWait(800);
                whileMinimised = timers.Count;
            }
            Form2->showNormal();
            afterRestore = static_cast<int>(GrabTicks(Form2, 2).size());
            watchdog_.Resume();
            QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        });
        QCOMPARE(whileMinimised, 0);
        QCOMPARE(afterRestore, 2);
    }

    // A hand-over whose marker flag is no integer is refused before the
    // window shows: one error box, not one at every tick, and the window
    // keeps the point it had.
    void handOverWithAFlagThatIsNoIntegerIsRefused() {
        ShowWith(Form3, "49", "136", "1",
                 [] { QTest::mouseClick(Form3->Button1, Qt::LeftButton); });
        BoxCatcher catcher;
        PointHandOver handOver;
        handOver.Window = PictureWindow::RightBack;
        handOver.PointX = 100;
        handOver.PointY = 120;
        handOver.MarkerFlag = "x";
        RunHandler([&] { ShowPointPicture(handOver); });
        QCOMPARE(catcher.Caught().size(), 1);
        QCOMPARE(catcher.First().Text, QStringLiteral("'x' is not a valid integer value."));
        QVERIFY(!Form3->isVisible());
        QVERIFY(!Form3->Timer1->isActive());
        QCOMPARE(QPoint(Form3->MarkerX, Form3->MarkerY), QPoint(49, 136));
        QVERIFY(Form3->TailRight());
        QCOMPARE(Form3->Edit1->text(), QStringLiteral("49"));
    }

 private:
    ModalWatchdog watchdog_;
    TForm6* startupAbout_ = nullptr;
};

KELVARO_UI_TEST_MAIN(PictureWindowsTest)
#include "tst_picturewindows.moc"
