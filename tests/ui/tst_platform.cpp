// The platform layer: box-text conversions, the error box and its full-stop
// rule, the range message box, boxes that fit the screen, exceptions leaving
// event handlers, window creation into globals, modal showing with its
// activation, Enter and default buttons, entry boxes selecting their text,
// and the beep sink.
#include <QLineEdit>
#include <QScreen>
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
    // A fixed size of 200 by 100 keeps the window from depending on a layout, since it has no
    // child widgets to give it one.
    explicit CountingForm(QWidget* owner) : TForm(owner) { resize(200, 100); }
    // Raised by FormActivate and by nothing else, so a test can read it as the exact number of
    // activations since the window was built.
    int Activations = 0;

 protected:
    void FormActivate() override { ++Activations; }
};

// An object whose event handler changes state and then raises. (Widgets'
// own handlers are wrapped where they are connected; this is the dispatch's
// last line for anything that still escapes.)
class ThrowingReceiver : public QObject {
 public:
    // QEvent::User is the first type number Qt leaves to applications, so no built-in event can be
    // mistaken for a Poke.
    static constexpr QEvent::Type Poke = QEvent::User;
    int Handled = 0;

 protected:
    bool event(QEvent* event) override {
        // Other events QObject relies on, such as timers and deferred deletion, must still reach
        // the base class; without this the receiver would swallow or throw on them.
        if (event->type() != Poke) {
            return QObject::event(event);
        }
        // Counted before the throw, because nothing after it runs. Handled therefore tells that
        // the handler was entered even though it never returned normally.
        ++Handled;
        throw Exception(QStringLiteral("Handler failed"));
    }
};

// Records what its global held while its constructor ran.
class SelfReachingForm;
// Declared ahead of the class because the constructor's initialiser reads it; the forward
// declaration is enough for a pointer.
SelfReachingForm* SelfReaching = nullptr;
class SelfReachingForm : public TForm {
 public:
    // The initialiser copies the global while the object is still being built. Reading it later in
    // the test would show the finished window instead, so the value has to be taken here.
    explicit SelfReachingForm(QWidget* owner) : TForm(owner), GlobalInConstructor(SelfReaching) {}
    SelfReachingForm* GlobalInConstructor;
};

// A window whose activation fails.
class FailingActivationForm : public TForm {
 public:
    // Takes no owner, unlike the forms above: its test builds it on the stack and shows it
    // directly, without CreateForm.
    FailingActivationForm() { resize(200, 100); }

 protected:
    // Every activation throws, so the error must be dealt with somewhere between this override and
    // the ShowModal call in the test.
    void FormActivate() override { throw Exception(QStringLiteral("Activation failed")); }
};

class FailingForm;
FailingForm* Failing = nullptr;
class FailingForm : public TForm {
 public:
    // The throw comes after the TForm base is complete, so unwinding destroys the base and the
    // caller never gets an object. A global that pointed at it would be left dangling, which is
    // why its test looks at Failing afterwards.
    explicit FailingForm(QWidget* owner) : TForm(owner) {
        throw Exception(QStringLiteral("The photograph cannot be decoded"));
    }
};

// Qt gives a widget the keyboard focus only while its window is the active one, so tests that read
// hasFocus or the default button wait here until the activation has really arrived.
void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Two globals of one class, since CreateForm stores each window through the pointer it is given.
// Tests destroy what they create here before ending; a window left behind would still be the main
// one for the next test.
CountingForm* Opener = nullptr;
CountingForm* Modal = nullptr;

// An entry box, two default buttons and a third button.
class ButtonWindow : public TForm {
 public:
    // The widgets sit side by side without overlapping: the box covers 0 to 80, the buttons start
    // at 100, 150 and 200, each 40 wide. The order of creation is also the Tab order, so Shift+Tab
    // from First leads back to Box.
    ButtonWindow() {
        resize(300, 100);
        Box = new TEdit(this);
        Box->setGeometry(0, 0, 80, 25);
        First = new TButton(QStringLiteral("A"), this);
        First->setGeometry(100, 0, 40, 25);
        Second = new TButton(QStringLiteral("B"), this);
        Second->setGeometry(150, 0, 40, 25);
        Other = new TButton(QStringLiteral("C"), this);
        Other->setGeometry(200, 0, 40, 25);
        // The order of these two calls sets the preference: First is the default while it is
        // enabled, and Second takes over when First is disabled. Other is left out on purpose, so
        // it can be pressed by Enter only when it is the button in use.
        AddDefaultButton(First);
        AddDefaultButton(Second);
    }
    TEdit* Box;
    TButton* First;
    TButton* Second;
    TButton* Other;
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. The tests share one application object, so
// windows and globals left over from one would be seen by the next.
class PlatformTest : public QObject {
    Q_OBJECT

 private slots:
    // Qt Test calls cleanup after each test and after each data row, passed or failed, so the
    // watchdog is asked while the row concerned is still the current one.
    void cleanup() { watchdog_.Check(); }

    // Only one of the last two columns counts in a row: value where the text converts, message
    // where it does not. The other holds a filler.
    void strToInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("decimal") << "2003" << true << 2003 << "";
        QTest::newRow("sign and leading blank") << " -17" << true << -17 << "";
        // The dollar sign marks base 16: F is 15, so $FF is 15 * 16 + 15 = 255.
        QTest::newRow("hexadecimal") << "$FF" << true << 255 << "";
        QTest::newRow("empty") << "" << false << 0 << "'' is not a valid integer value";
        // A blank before the number is accepted but one after it is not, and the message quotes
        // the text with its blank kept.
        QTest::newRow("trailing blank")
            << "12 " << false << 0 << "'12 ' is not a valid integer value";
        QTest::newRow("full-width digits shown as typed")
            << QStringLiteral("２００３") << false << 0
            << QStringLiteral("'２００３' is not a valid integer value");
        // U+0663 is the Arabic-Indic digit three. Unicode classes it as a decimal digit, so a
        // conversion built on QChar::isDigit would wrongly let it through.
        QTest::newRow("Arabic-Indic digit")
            << QStringLiteral("1\u0663") << false << 0
            << QStringLiteral("'1\u0663' is not a valid integer value");
        // This digit takes two UTF-16 units, a surrogate pair. Both must come through into the
        // message unbroken.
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
            // The way back is checked on the same number in plain decimal: the row for $FF expects
            // 255 here, not the hexadecimal text.
            QCOMPARE(IntToStr(value), QString::number(value));
            return;
        }
        // QFAIL makes a conversion that succeeds fail the test, and the handler names
        // EConvertError alone, so an exception of another kind does not count as the expected
        // refusal.
        try {
            StrToInt(text);
            QFAIL("converted a text that is not an integer");
        } catch (const EConvertError& error) {
            QCOMPARE(error.Message(), message);
        }
    }

    // The rows spell out when a full stop is added: after a letter, a digit or a slash, but not
    // after a full stop, an exclamation mark, a closing bracket or a comma. An empty message stays
    // empty instead of becoming a lone stop.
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
        // The catcher must exist before the box is raised, because ShowException shows it during
        // the call and the checks below read what was recorded.
        BoxCatcher catcher;
        Application()->ShowException(Exception(message));
        QCOMPARE(catcher.Caught().size(), 1);
        const CaughtBox box = catcher.First();
        QCOMPARE(box.Text, shown);
        QCOMPARE(box.Title, QStringLiteral("Kelvaro"));
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.Buttons, QStringList{QStringLiteral("OK")});
        // This box has no owner window, so it blocks the whole application; the range box in the
        // next test blocks by window instead.
        QCOMPARE(box.Modality, Qt::ApplicationModal);
        // CustomizeWindowHint switches off the title-bar buttons a window gets by default, so that
        // the ones it has are those asked for by name.
        QVERIFY(box.Flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!box.Flags.testFlag(Qt::WindowMinimizeButtonHint));
    }

    void rangeBoxIsModalToItsOwner() {
        CountingForm main(nullptr);
        // Puts the window's centre at 400, 260 (100 + 600 / 2 and 60 + 400 / 2), so the box has a
        // definite place to be centred on.
        main.setGeometry(100, 60, 600, 400);
        main.show();
        BoxCatcher catcher(&main);
        ShowRangeMessage(QStringLiteral("Invalid MONTH, month range: 1-12"), &main);
        QCOMPARE(catcher.Caught().size(), 1);
        const CaughtBox box = catcher.First();
        QCOMPARE(box.Title, QStringLiteral("Kelvaro"));
        QCOMPARE(box.Text, QStringLiteral("Invalid MONTH, month range: 1-12"));
        QCOMPARE(box.Icon, QMessageBox::Information);
        QCOMPARE(box.Buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(box.HasParent);
        QCOMPARE(box.Modality, Qt::WindowModal);
        QVERIFY(!box.MainWindowEnabled);
        QVERIFY(box.Centred);
        // No minimise button of its own: a minimised box would leave its
        // window looking normal but deaf.
        QVERIFY(box.Flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!box.Flags.testFlag(Qt::WindowMinimizeButtonHint));
        // With CustomizeWindowHint set, the close button is no longer there by default and has to
        // be requested explicitly.
        QVERIFY(box.Flags.testFlag(Qt::WindowCloseButtonHint));
    }

    // A message that fits is shown as it stands; a longer one is shortened
    // in the middle, keeping its start and end, and the box fits the screen.
    void messageBoxesFitTheScreen_data() {
        // typed is the length of the text and wordLength the run of letters between two blanks.
        // Where both are equal the blank is never reached, which makes one unbroken word that
        // cannot be wrapped at a space.
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("wordLength");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("short") << 5 << 5 << false;
        QTest::newRow("one long word") << 60 << 60 << false;
        QTest::newRow("a paragraph") << 600 << 7 << false;
        QTest::newRow("10,000 characters, no blank") << 10000 << 10000 << true;
        QTest::newRow("10,000 characters of words") << 10000 << 7 << true;
        QTest::newRow("32,767 characters") << 32767 << 32767 << true;
    }
    void messageBoxesFitTheScreen() {
        QFETCH(int, typed);
        QFETCH(int, wordLength);
        QFETCH(bool, shortened);
        QString text;
        for (int i = 0; i < typed; ++i) {
            // With wordLength 7 the pattern repeats after 8 characters: positions 0 to 6 are
            // letters, 7 is a blank, 8 is a letter again. Letters follow the position, so
            // neighbours differ and a piece cut from the wrong place would not match the start.
            text.append(i % (wordLength + 1) == wordLength ? QChar(u' ') : QChar(u'a' + i % 26));
        }
        const QString message = NotAnIntegerText(text);
        CountingForm main(nullptr);
        main.show();
        const QRect screen = main.screen()->availableGeometry();
        // The same message goes through both boxes. The range box shows it unchanged while the
        // error box adds its full stop, hence the two forms of shown below.
        for (const bool range : {false, true}) {
            BoxCatcher catcher(&main);
            if (range) {
                ShowRangeMessage(message, &main);
            } else {
                Application()->ShowException(EConvertError(message));
            }
            QCOMPARE(catcher.Caught().size(), 1);
            const CaughtBox box = catcher.First();
            const QString shown = range ? message : message + u'.';
            if (!shortened) {
                QCOMPARE(box.Text, shown);
            } else {
                QVERIFY(box.Text.size() < shown.size());
                // U+2026 is the single ellipsis character that marks the cut. The 20 characters
                // compared at each end are the opening quote with the first letters typed, and the
                // fixed wording that closes the message.
                QVERIFY(box.Text.contains(QChar(0x2026)));
                QVERIFY(box.Text.startsWith(shown.left(20)));
                QVERIFY(box.Text.endsWith(shown.right(20)));
            }
            QVERIFY2(
                box.Size.height() <= screen.height() && box.Size.width() <= screen.width(),
                qPrintable(QStringLiteral("%1 x %2").arg(box.Size.width()).arg(box.Size.height())));
        }
    }

    // Left to itself a QMessageBox guesses whether its text is rich text, and would show the typed
    // tags as a bold 1. The format has to be set to plain for the user to see what was typed.
    void messageTextIsNeverMarkup() {
        BoxCatcher catcher;
        Application()->ShowException(EConvertError(NotAnIntegerText(QStringLiteral("<b>1</b>"))));
        QCOMPARE(catcher.First().Format, Qt::PlainText);
        QCOMPARE(catcher.First().Text, QStringLiteral("'<b>1</b>' is not a valid integer value."));
    }

    void exceptionInEventHandlerIsShownAndRunGoesOn() {
        ThrowingReceiver receiver;
        BoxCatcher catcher;
        // Posted, not sent, so the handler runs from the event loop and its exception meets the
        // application's dispatch, not this function. The queue owns the events and deletes them.
        // The second one shows that the loop survived the first.
        QCoreApplication::postEvent(&receiver, new QEvent(ThrowingReceiver::Poke));
        QCoreApplication::postEvent(&receiver, new QEvent(ThrowingReceiver::Poke));
        QTRY_COMPARE(catcher.Caught().size(), 2);
        QCOMPARE(receiver.Handled, 2);
        QCOMPARE(catcher.First().Text, QStringLiteral("Handler failed."));
        QCOMPARE(catcher.First().Icon, QMessageBox::Critical);
    }

    // No code reaches a half-built window through its global.
    void createFormStoresGlobalOnceBuiltAndClearsItOnFailure() {
        TApplication* app = Application();
        // The invented address is never followed. It lets the test tell a global that CreateForm
        // set to null before construction from one that merely started out null.
        SelfReaching = reinterpret_cast<SelfReachingForm*>(&SelfReaching);  // anything but null
        app->CreateForm(SelfReaching);
        QVERIFY(SelfReaching != nullptr);
        QVERIFY(SelfReaching->GlobalInConstructor == nullptr);
        QCOMPARE(app->MainForm(), static_cast<QWidget*>(SelfReaching));

        Failing = reinterpret_cast<FailingForm*>(&Failing);  // anything but null
        // The exception must come out of CreateForm to its caller, and the global must be null
        // again by then, although it held a non-null value before the call.
        QVERIFY_THROWS_EXCEPTION(Exception, app->CreateForm(Failing));
        QVERIFY(Failing == nullptr);

        app->DestroyForm(SelfReaching);
        QVERIFY(SelfReaching == nullptr);
    }

    // The main window is the one owner of every later window: destroyed, it
    // takes them with it, and their globals designate nothing.
    void theMainWindowOwnsTheLaterWindows() {
        TApplication* app = Application();
        app->CreateForm(Opener);
        app->CreateForm(Modal);
        QCOMPARE(app->MainForm(), static_cast<QWidget*>(Opener));
        QCOMPARE(Modal->parentWidget(), static_cast<QWidget*>(Opener));
        // A QPointer turns null when its object is deleted, independently of the Modal global.
        // Checking both shows that the window is really gone and that its global was cleared too.
        const QPointer<CountingForm> owned(Modal);
        app->DestroyForm(Opener);
        QVERIFY(owned.isNull());
        QVERIFY(Modal == nullptr);
        QVERIFY(app->MainForm() == nullptr);
        // The next window created is the main window again.
        app->CreateForm(Modal);
        QCOMPARE(app->MainForm(), static_cast<QWidget*>(Modal));
        app->DestroyForm(Modal);
    }

    void showModalActivatesOncePerShowing() {
        TApplication* app = Application();
        app->CreateForm(Opener);
        app->CreateForm(Modal);
        Opener->show();
        // Activation arrives through the event loop some time after show, so the count is awaited.
        // It is the base for the later check that closing the modal window raises it to 2.
        QTRY_COMPARE(Opener->Activations, 1);

        // These starting values would fail the checks below, so a callback that never ran cannot
        // pass unnoticed.
        int activationsSeen = -1;
        bool openerUsable = true;
        // Registered before ShowModal because that call returns only once the window has closed,
        // and closing it is this callback's last step.
        WhenShown(Modal, [&] {
            // Leaving for another program and coming back is no new showing.
            QEvent deactivate(QEvent::WindowDeactivate);
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(Modal, &deactivate);
            QApplication::sendEvent(Modal, &activate);
            // Runs the event loop for a moment, so that an activation queued by the two events
            // above would be counted before the number is read.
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

        // Modal goes first, while its owner still exists; destroying Opener first would already
        // take Modal with it.
        app->DestroyForm(Modal);
        app->DestroyForm(Opener);
    }

    // A failed activation is shown in the error box and leaves the window
    // open, so its own buttons can still close it.
    void failedActivationLeavesTheWindowOpen() {
        FailingActivationForm window;
        BoxCatcher catcher;
        bool open = false;
        // The callback runs while ShowModal is waiting. It notes that the window is still visible
        // after the failure and then closes it, which lets ShowModal return.
        WhenShown(&window, [&] {
            open = window.isVisible();
            window.Close();
        });
        window.ShowModal();
        QCOMPARE(catcher.Caught().size(), 1);
        QCOMPARE(catcher.First().Text, QStringLiteral("Activation failed."));
        QVERIFY(open);
        QVERIFY(!window.isVisible());
    }

    void enterPressesTheEnabledDefaultOrTheFocusedButton() {
        // The box here is a plain QLineEdit, not the TEdit of ButtonWindow, so the handling of
        // Enter cannot rest on the entry box's own class.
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
        // The steps go through three cases: with A disabled, Enter in the box presses B; on C it
        // presses C, though C is no default button; with B disabled and A enabled again, it
        // presses A.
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

    // Only an unmodified Enter, of the main keys or the keypad, presses a
    // button: the focused one, else the enabled default one.
    void enterKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<QString>("pressed");
        // Qt reports keypad keys with this modifier set although the user holds nothing down, so
        // it must not count as a modified Enter. With Ctrl added, the press is a modified one
        // again.
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Return in the box") << int(Qt::Key_Return) << 0 << false << "A";
        QTest::newRow("keypad Enter in the box") << int(Qt::Key_Enter) << keypad << false << "A";
        QTest::newRow("main Enter key in the box") << int(Qt::Key_Enter) << 0 << false << "A";
        QTest::newRow("Shift+Return in the box")
            << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << "";
        QTest::newRow("Ctrl+Return in the box")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << "";
        QTest::newRow("Ctrl+keypad Enter in the box")
            << int(Qt::Key_Enter) << int(keypad | Qt::ControlModifier) << false << "";
        QTest::newRow("Alt+Return in the box")
            << int(Qt::Key_Return) << int(Qt::AltModifier) << false << "";
        QTest::newRow("Return on a button") << int(Qt::Key_Return) << 0 << true << "C";
        QTest::newRow("keypad Enter on a button") << int(Qt::Key_Enter) << keypad << true << "C";
        QTest::newRow("Shift+Return on a button")
            << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true << "";
        QTest::newRow("Ctrl+keypad Enter on a button")
            << int(Qt::Key_Enter) << int(keypad | Qt::ControlModifier) << true << "";
    }
    void enterKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, onButton);
        QFETCH(QString, pressed);
        ButtonWindow window;
        QString seen;
        for (TButton* button : {window.First, window.Other}) {
            connect(button, &QPushButton::clicked, &window,
                    [&seen, button] { seen.append(button->text()); });
        }
        window.show();
        QWidget* target = onButton ? static_cast<QWidget*>(window.Other) : window.Box;
        target->setFocus();
        QTest::keyClick(target, static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
        // An empty string means that neither connected button was pressed, and a button pressed
        // twice would show as a doubled letter.
        QCOMPARE(seen, pressed);
    }

    // The style draws the button that Enter presses with its default frame:
    // the first enabled default button, or the focused button.
    void defaultButtonIsDrawnAsOne() {
        ButtonWindow window;
        ShowActive(window);
        window.Box->setFocus();
        // Collects the letters of the buttons marked as default, so one comparison checks both
        // which button is marked and that no second one is.
        const auto defaults = [&] {
            QString marked;
            for (TButton* button : {window.First, window.Second, window.Other}) {
                if (button->isDefault()) {
                    marked.append(button->text());
                }
            }
            return marked;
        };
        QCOMPARE(defaults(), QStringLiteral("A"));
        window.First->setEnabled(false);
        QCOMPARE(defaults(), QStringLiteral("B"));
        // Focus makes C the default although it was never registered. Once the focus returns to
        // the box the mark goes to B, since A is still disabled, and with B disabled as well no
        // button carries it.
        window.Other->setFocus(Qt::TabFocusReason);
        QCOMPARE(defaults(), QStringLiteral("C"));
        window.Box->setFocus(Qt::TabFocusReason);
        QCOMPARE(defaults(), QStringLiteral("B"));
        window.Second->setEnabled(false);
        QCOMPARE(defaults(), QString());
        window.First->setEnabled(true);
        QCOMPARE(defaults(), QStringLiteral("A"));
    }

    // An entry box selects its whole text when the focus comes to it by the
    // program, Tab, Shift+Tab or the window's activation; a click places the
    // cursor instead.
    void entryBoxSelectsItsTextOnFocus_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("selected");
        QTest::newRow("by the program") << int(Qt::OtherFocusReason) << true;
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason) << true;
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << false;
    }
    void entryBoxSelectsItsTextOnFocus() {
        QFETCH(int, reason);
        QFETCH(bool, selected);
        ButtonWindow window;
        auto* box = new TEdit(&window);
        box->setText(QStringLiteral("14:05"));
        // The text has five characters, so the cursor stands at its end. Typing 16 then gives
        // 14:0516 when nothing is selected, and 16 when the whole text is.
        box->setCursorPosition(5);
        ShowActive(window);
        // The other box takes the focus first, so that the next call is a real change of focus
        // carrying the reason under test.
        window.Box->setFocus();
        box->setFocus(static_cast<Qt::FocusReason>(reason));
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), selected ? QStringLiteral("14:05") : QString());
        QTest::keyClicks(box, "16");
        QCOMPARE(box->text(), selected ? QStringLiteral("16") : QStringLiteral("14:0516"));
    }

    void entryBoxByTabAndClick() {
        ButtonWindow window;
        window.Box->setText(QStringLiteral("12"));
        ShowActive(window);
        window.First->setFocus();
        QTest::keyClick(window.First, Qt::Key_Backtab);  // back into the box
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.Box));
        // One typed character replacing the whole 12 proves that Shift+Tab had selected it.
        QTest::keyClicks(window.Box, "5");
        QCOMPARE(window.Box->text(), QStringLiteral("5"));
        window.First->setFocus();
        // Clicks 4 pixels inside the right edge, at 76 of the box's 80, beyond the short text, so
        // a click there places the cursor without selecting anything.
        QTest::mouseClick(window.Box, Qt::LeftButton, {}, QPoint(window.Box->width() - 4, 8));
        QVERIFY(window.Box->hasFocus());
        QCOMPARE(window.Box->selectedText(), QString());
    }

    void beepsGoToTheSink() {
        // Declared before the calls so that it receives both beeps; the list comparison also
        // checks their order.
        BeepCounter beeps;
        MessageBeep(SelectionBeep);
        MessageBeep(AboutBeep);
        QCOMPARE(beeps.Beeps(), (QList<unsigned>{SelectionBeep, AboutBeep}));
    }

 private:
    // One watchdog serves the whole test object and is asked after each row by cleanup.
    ModalWatchdog watchdog_;
};

// Takes the place of Qt's own test main macro. The moc file has to be included after the class,
// because a Q_OBJECT class declared in a .cpp file has no header to generate its code from.
KELVARO_UI_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
