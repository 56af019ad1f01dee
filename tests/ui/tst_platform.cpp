// The platform layer: box-text conversions, the error box and its full-stop
// rule, the range message box, exceptions leaving event handlers, window
// creation into globals, modal showing with its activation, Enter and
// default buttons, and the beep sink.
#include <QLineEdit>
#include <QtTest>

#include "Application.h"
#include "Beep.h"
#include "Controls.h"
#include "Conversions.h"
#include "Exception.h"
#include "Form.h"
#include "MessageBoxes.h"
#include "UiTestSupport.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// A window that counts its activations.
class CountingForm : public TForm {
 public:
    explicit CountingForm(QWidget* owner) : TForm(owner) { resize(200, 100); }
    int Activations = 0;

 protected:
    void FormActivate() override { ++Activations; }
};

// An object whose event handler changes state and then raises. (Widgets'
// own handlers are wrapped where they are connected; this is the dispatch's
// last line for anything that still escapes.)
class ThrowingReceiver : public QObject {
 public:
    static constexpr QEvent::Type Poke = QEvent::User;
    int Handled = 0;

 protected:
    bool event(QEvent* event) override {
        if (event->type() != Poke) {
            return QObject::event(event);
        }
        ++Handled;
        throw Exception(QStringLiteral("Handler failed"));
    }
};

// Records what its global held while its constructor ran.
class SelfReachingForm;
SelfReachingForm* SelfReaching = nullptr;
class SelfReachingForm : public TForm {
 public:
    explicit SelfReachingForm(QWidget* owner) : TForm(owner), GlobalInConstructor(SelfReaching) {}
    SelfReachingForm* GlobalInConstructor;
};

class FailingForm;
FailingForm* Failing = nullptr;
class FailingForm : public TForm {
 public:
    explicit FailingForm(QWidget* owner) : TForm(owner) {
        throw Exception(QStringLiteral("The photograph cannot be decoded"));
    }
};

CountingForm* Opener = nullptr;
CountingForm* Modal = nullptr;

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT

 private slots:
    void cleanup() { watchdog_.Check(); }

    void strToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("decimal") << "2003" << true << 2003 << "";
        QTest::newRow("sign and leading blank") << " -17" << true << -17 << "";
        QTest::newRow("hexadecimal") << "$FF" << true << 255 << "";
        QTest::newRow("empty") << "" << false << 0 << "'' is not a valid integer value";
        QTest::newRow("trailing blank")
            << "12 " << false << 0 << "'12 ' is not a valid integer value";
        QTest::newRow("full-width digits shown as typed")
            << QStringLiteral("２００３") << false << 0
            << QStringLiteral("'２００３' is not a valid integer value");
        QTest::newRow("Arabic-Indic digit")
            << QStringLiteral("1\u0663") << false << 0
            << QStringLiteral("'1\u0663' is not a valid integer value");
        QTest::newRow("outside the basic plane")
            << QStringLiteral("7\U0001D7D8") << false << 0
            << QStringLiteral("'7\U0001D7D8' is not a valid integer value");
    }
    void strToInt() {
        QFETCH(QString, text);
        QFETCH(bool, converts);
        QFETCH(int, value);
        QFETCH(QString, message);
        if (converts) {
            QCOMPARE(StrToInt(text), value);
            QCOMPARE(IntToStr(value), QString::number(value));
            return;
        }
        try {
            StrToInt(text);
            QFAIL("converted a text that is not an integer");
        } catch (const EConvertError& error) {
            QCOMPARE(error.Message(), message);
        }
    }

    void errorBox_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ends in a letter") << "'x' is not a valid integer value"
                                          << "'x' is not a valid integer value.";
        QTest::newRow("ends in a digit") << "Invalid DAY, day range: 1-28"
                                         << "Invalid DAY, day range: 1-28.";
        QTest::newRow("ends in a full stop") << "Done."
                                             << "Done.";
        QTest::newRow("ends in !") << "Stop!"
                                   << "Stop!";
        QTest::newRow("ends in )") << "Invalid HOUR, hours range: 00-23)"
                                   << "Invalid HOUR, hours range: 00-23)";
        QTest::newRow("ends in a comma") << "a,"
                                         << "a,";
        QTest::newRow("ends in /") << "a/"
                                   << "a/.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBox() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        BoxCatcher catcher;
        Application()->ShowException(Exception(message));
        QCOMPARE(catcher.Caught().size(), 1);
        const CaughtBox box = catcher.First();
        QCOMPARE(box.Text, shown);
        QCOMPARE(box.Title, QStringLiteral("Kelvaro"));
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.Buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(box.Modality, Qt::ApplicationModal);
    }

    void rangeBoxLeavesMainWindowUsable() {
        CountingForm main(nullptr);
        main.show();
        bool returned = false;
        BoxCatcher catcher(&main);
        ShowRangeMessage(QStringLiteral("Invalid MONTH, month range: 1-12"));
        returned = true;
        QVERIFY(returned);
        QCOMPARE(catcher.Caught().size(), 1);
        const CaughtBox box = catcher.First();
        QCOMPARE(box.Title, QStringLiteral("Kelvaro"));
        QCOMPARE(box.Text, QStringLiteral("Invalid MONTH, month range: 1-12"));
        QCOMPARE(box.Icon, QMessageBox::Information);
        QCOMPARE(box.Buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(!box.HasParent);
        QCOMPARE(box.Modality, Qt::NonModal);
        QVERIFY(box.MainWindowEnabled);
    }

    void exceptionInEventHandlerIsShownAndRunGoesOn() {
        ThrowingReceiver receiver;
        BoxCatcher catcher;
        QCoreApplication::postEvent(&receiver, new QEvent(ThrowingReceiver::Poke));
        QCoreApplication::postEvent(&receiver, new QEvent(ThrowingReceiver::Poke));
        QTRY_COMPARE(catcher.Caught().size(), 2);
        QCOMPARE(receiver.Handled, 2);
        QCOMPARE(catcher.First().Text, QStringLiteral("Handler failed."));
        QCOMPARE(catcher.First().Icon, QMessageBox::Critical);
    }

    void createFormStoresGlobalFirstAndClearsItOnFailure() {
        TApplication* app = Application();
        app->CreateForm(SelfReaching);
        QVERIFY(SelfReaching != nullptr);
        QCOMPARE(SelfReaching->GlobalInConstructor, SelfReaching);
        QCOMPARE(app->MainForm(), static_cast<QWidget*>(SelfReaching));

        Failing = reinterpret_cast<FailingForm*>(&Failing);  // anything but null
        QVERIFY_THROWS_EXCEPTION(Exception, app->CreateForm(Failing));
        QVERIFY(Failing == nullptr);

        app->DestroyForm(SelfReaching);
        QVERIFY(SelfReaching == nullptr);
    }

    void showModalActivatesOncePerShowing() {
        TApplication* app = Application();
        app->CreateForm(Opener);
        app->CreateForm(Modal);
        Opener->show();
        QTRY_COMPARE(Opener->Activations, 1);

        int activationsSeen = -1;
        bool openerUsable = true;
        WhenShown(Modal, [&] {
            // Leaving for another program and coming back is no new showing.
            QEvent deactivate(QEvent::WindowDeactivate);
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(Modal, &deactivate);
            QApplication::sendEvent(Modal, &activate);
            QTest::qWait(50);
            activationsSeen = Modal->Activations;
            openerUsable = QApplication::activeModalWidget() != Modal;
            Modal->Close();
        });
        Modal->ShowModal();
        QCOMPARE(activationsSeen, 1);
        QVERIFY(!openerUsable);
        QVERIFY(!Modal->isVisible());
        // The window that opened it is active again.
        QCOMPARE(Opener->Activations, 2);
        QCOMPARE(app->ActiveForm(), static_cast<TForm*>(Opener));

        WhenShown(Modal, [&] { Modal->Close(); });
        Modal->ShowModal();
        QCOMPARE(Modal->Activations, 2);

        app->DestroyForm(Modal);
        app->DestroyForm(Opener);
    }

    void enterPressesTheEnabledDefaultOrTheFocusedButton() {
        class Window : public TForm {
         public:
            Window() {
                resize(300, 100);
                Box = new QLineEdit(this);
                First = new TButton(QStringLiteral("A"), this);
                Second = new TButton(QStringLiteral("B"), this);
                Other = new TButton(QStringLiteral("C"), this);
                AddDefaultButton(First);
                AddDefaultButton(Second);
            }
            QLineEdit* Box;
            TButton* First;
            TButton* Second;
            TButton* Other;
        } window;
        QStringList pressed;
        for (TButton* button : {window.First, window.Second, window.Other}) {
            connect(button, &QPushButton::clicked, &window,
                    [&pressed, button] { pressed.append(button->text()); });
        }
        window.show();
        window.First->setEnabled(false);
        QTest::keyClick(window.Box, Qt::Key_Return);
        QCOMPARE(pressed, QStringList{QStringLiteral("B")});
        QTest::keyClick(window.Other, Qt::Key_Enter);
        QCOMPARE(pressed, (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
        window.Second->setEnabled(false);
        window.First->setEnabled(true);
        QTest::keyClick(window.Box, Qt::Key_Enter);
        QCOMPARE(pressed.last(), QStringLiteral("A"));
    }

    void beepsGoToTheSink() {
        BeepCounter beeps;
        MessageBeep(100);
        MessageBeep(1);
        QCOMPARE(beeps.Beeps(), (QList<unsigned>{100, 1}));
    }

 private:
    ModalWatchdog watchdog_;
};

KELVARO_UI_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
