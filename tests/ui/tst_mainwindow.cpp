// The main window with the real window set: layout, the flow from the
// keyboard, range messages, conversion errors, NEW and ABOUT in the middle of
// an entry, the About window, and Woman and Man handing the active point to
// the right picture window.
#include <QAbstractButton>
#include <QAccessible>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include "AboutText.h"
#include "Application.h"
#include "CycleCodes.h"
#include "SummaryTexts.h"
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

QStringList EnabledButtons() {
    QStringList names;
    for (TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4,
                            Form1->Button5, Form1->Button6, Form1->Button7, Form1->Button8}) {
        if (button->isEnabled()) {
            names.append(button->text());
        }
    }
    names.sort();
    return names;
}

QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

QStringList Lines() {
    return {Form1->StaticText1->text(), Form1->StaticText2->text(), Form1->StaticText3->text(),
            Form1->StaticText4->text()};
}

// The boxes and step buttons in step order: YEAR, MONTH, DAY, TIME.
QLineEdit* BoxOfStep(int step) {
    QLineEdit* const boxes[] = {Form1->Edit1, Form1->Edit3, Form1->Edit4, Form1->Edit2};
    return boxes[step];
}
TButton* ButtonOfStep(int step) {
    TButton* const buttons[] = {Form1->Button1, Form1->Button6, Form1->Button7, Form1->Button2};
    return buttons[step];
}

// Types a text into a box and presses Enter there, as a user would.
void Type(QLineEdit* box, const QString& text) {
    box->clear();
    for (const QChar c : text) {
        // Characters outside Latin-1 come as a key event's text, as from an
        // input method.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(box, Qt::Key_Return);
}

// One rejected step: the values before it accepted, then `text` typed into
// its box, with the buttons enabled before and the message boxes it raised.
struct RejectedStep {
    int Step = 0;
    QStringList EnabledBefore;
    QList<CaughtBox> Boxes;
};

RejectedStep TypeAfterAccepting(const QStringList& accepted, const QString& text) {
    for (int step = 0; step < accepted.size(); ++step) {
        Type(BoxOfStep(step), accepted[step]);
    }
    RejectedStep attempt;
    attempt.Step = static_cast<int>(accepted.size());
    attempt.EnabledBefore = EnabledButtons();
    BoxCatcher catcher(Form1);
    Type(BoxOfStep(attempt.Step), text);
    attempt.Boxes = catcher.Caught();
    return attempt;
}

bool NearScreenCentre(const QWidget* window) {
    const QPoint centre = window->screen()->availableGeometry().center();
    const QPoint offset = window->geometry().center() - centre;
    return std::abs(offset.x()) <= TForm::FrameWidth && std::abs(offset.y()) <= TForm::FrameHeight;
}

std::array<TPictureForm*, 4> PictureForms() { return {Form2, Form3, Form4, Form5}; }

TPictureForm* PictureForm(const QString& name) {
    for (TPictureForm* form : PictureForms()) {
        if (form->objectName() == name) {
            return form;
        }
    }
    return nullptr;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

 private slots:
    void init() {
        beeps_ = std::make_unique<BeepCounter>();
        CreateWindowSet(*Application(), StandardWindowSteps());
        startupAbout_ = Form6;
        Form1->SetClock(FixedClock(2003, 12, 6, 14, 5));
        Form1->show();
        QTRY_COMPARE(Application()->ActiveForm(), static_cast<TForm*>(Form1));
    }

    void cleanup() {
        watchdog_.Check();
        DestroyWindowSet(startupAbout_);
        beeps_.reset();
    }

    void layout_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        const auto row = [](const char* form, const char* control, QRect place) {
            QTest::addRow("%s %s", form, control) << form << control << place;
        };
        row("Form1", "", {0, 0, 706, 506});
        row("Form1", "Image1", {336, 16, 354, 477});
        row("Form1", "Button1", {192, 40, 75, 25});
        row("Form1", "Edit1", {72, 40, 57, 28});
        row("Form1", "Edit2", {72, 184, 57, 28});
        row("Form1", "Button2", {192, 184, 75, 25});
        row("Form1", "Button3", {192, 280, 75, 25});
        row("Form1", "Button4", {64, 232, 75, 25});
        row("Form1", "Button5", {192, 232, 75, 25});
        row("Form1", "Edit3", {72, 88, 57, 28});
        row("Form1", "Edit4", {72, 136, 57, 28});
        row("Form1", "Button6", {192, 88, 75, 25});
        row("Form1", "Button7", {192, 136, 75, 25});
        row("Form1", "Button8", {64, 280, 75, 25});
        row("Form1", "StaticText1", {12, 344, 309, 23});
        row("Form1", "StaticText2", {12, 376, 309, 23});
        row("Form1", "StaticText3", {12, 408, 309, 23});
        row("Form1", "StaticText4", {12, 440, 309, 23});
        row("Form2", "", {0, 0, 558, 507});
        row("Form2", "Image1", {32, 80, 490, 418});
        row("Form2", "Button1", {32, 8, 75, 25});
        row("Form5", "Image1", {32, 80, 490, 418});
        row("Form6", "", {0, 0, 547, 337});
        row("Form6", "Panel1", {16, 16, 513, 273});
        row("Form6", "Memo1", {16, 24, 473, 217});
        row("Form6", "Button1", {232, 304, 75, 25});
    }
    void layout() {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QWidget* window = nullptr;
        for (QWidget* candidate :
             std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5, Form6}) {
            if (candidate->objectName() == form) {
                window = candidate;
            }
        }
        QVERIFY(window != nullptr);
        if (control.isEmpty()) {
            QCOMPARE(window->rect(), place);
            return;
        }
        auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->geometry(), place);
    }

    void everyControlHasAnAccessibleName() {
        for (QWidget* window :
             std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5, Form6}) {
            const QList<QWidget*> controls = window->findChildren<QWidget*>();
            int named = 0;
            for (QWidget* control : controls) {
                if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_")) {
                    continue;  // Qt's own parts of a control
                }
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
                QVERIFY(accessible != nullptr);
                QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(window->objectName() + u' ' + control->objectName()));
                ++named;
            }
            QVERIFY(named >= 3);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->Edit4)->text(QAccessible::Name),
                 QStringLiteral("Day"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->StaticText1)->text(QAccessible::Name),
                 QStringLiteral("Year line"));
    }

    void everySummaryAndPictureLineFitsItsControl() {
        // Every pair of the tables, and every hour code, on the line that shows it.
        // A picture window widens its labels when it is first shown.
        for (TPictureForm* form : PictureForms()) {
            ShowWith(form, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                     [form] { form->Close(); });
        }
        const QFontMetrics lineMetrics(Form1->StaticText1->font());
        const QFontMetrics labelMetrics(Form2->StaticText2->font());
        for (std::int32_t entry = 0; entry < 60; ++entry) {
            CalculationState state;
            state.YearPair = YearPairAt(entry);
            state.MonthPair = MonthPairAt(entry);
            state.DayPair = DayPairAt(entry);
            state.HourCodeText = HourCodeAt(entry);
            for (const std::string& line : BuildSummaryLines(state)) {
                QVERIFY2(lineMetrics.horizontalAdvance(QString::fromStdString(line)) <=
                             Form1->StaticText1->width(),
                         line.c_str());
            }
            state.LineBuffer = "meridian - ";
            AppendOrganNames(state, state.HourCodeText, 1);
            for (TPictureForm* form : PictureForms()) {
                QVERIFY(labelMetrics.horizontalAdvance(QString::fromStdString(state.LineBuffer)) <=
                        form->StaticText2->width());
                QVERIFY(labelMetrics.horizontalAdvance(QStringLiteral("right hand")) <=
                            form->StaticText1->width() ||
                        form->objectName() == u"Form2" || form->objectName() == u"Form4");
                QVERIFY(labelMetrics.horizontalAdvance(QStringLiteral("kelvaro - G70")) <=
                        form->StaticText3->width());
            }
        }
    }

    void startsReadyForTheYear() {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Kelvaro v1.2"));
        QCOMPARE(Form1->Color(), QColor(230, 215, 200));
        QVERIFY(NearScreenCentre(Form1));
        QCOMPARE(EnabledButtons(), Sorted({"YEAR", "NEW", "ABOUT"}));
        QCOMPARE(Form1->focusWidget(), Form1->Edit1);
        QCOMPARE(Lines(), QStringList(4, QString()));
    }

    void wholeEntryFromTheKeyboardWithDefaults() {
        // Empty boxes take the moment of the YEAR step from the clock.
        Type(Form1->Edit1, "");
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("2003"));
        QCOMPARE(Form1->focusWidget(), Form1->Edit3);
        QCOMPARE(EnabledButtons(), Sorted({"MONTH", "NEW", "ABOUT"}));
        Type(Form1->Edit3, "");
        QCOMPARE(Form1->Edit3->text(), QStringLiteral("12"));
        QCOMPARE(Form1->focusWidget(), Form1->Edit4);
        Type(Form1->Edit4, "");
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("06"));
        QCOMPARE(Form1->focusWidget(), Form1->Edit2);
        QCOMPARE(EnabledButtons(), Sorted({"TIME", "NEW", "ABOUT"}));
        Type(Form1->Edit2, "");
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("14:05"));
        QCOMPARE(Lines(), (QStringList{"Hf-year- Kidney,Small Intestine",
                                       "Kk-month-Gall Bladder,Gall Bladder", "Hl-day- Kidney,Liver",
                                       "Df-time-Spleen,Small Intestine"}));
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->StaticText4)
                     ->text(QAccessible::Description),
                 QStringLiteral("Df-time-Spleen,Small Intestine"));
        QCOMPARE(EnabledButtons(), Sorted({"YEAR", "Woman", "Man", "NEW", "ABOUT"}));
        QCOMPARE(Form1->focusWidget(), Form1->Edit1);
        // Enter on a focused button presses that button, not the step button.
        Form1->Button4->setFocus();
        QTest::keyClick(Form1->Button4, Qt::Key_Return);
        QCOMPARE(Lines(), QStringList(4, QString()));
        QCOMPARE(Form1->StaticText4->accessibleDescription(), QString());
        QCOMPARE(EnabledButtons(), Sorted({"YEAR", "NEW", "ABOUT"}));
        QVERIFY(beeps_->Beeps().isEmpty());
    }

    void rangeMessage_data() {
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("year before 2002") << QStringList{} << "2001"
                                          << "Invalid YEAR, year range: 2002-2061";
        QTest::newRow("year after 2061") << QStringList{} << "2062"
                                         << "Invalid YEAR, year range: 2002-2061";
        QTest::newRow("month 13") << QStringList{"2003"} << "13"
                                  << "Invalid MONTH, month range: 1-12";
        QTest::newRow("29 February 2005") << QStringList{"2005", "2"} << "29"
                                          << "Invalid DAY, day range: 1-28";
        QTest::newRow("hour 24") << QStringList{"2003", "12", "6"} << "24:00"
                                 << "Invalid HOUR, hours range: 00-23)";
        QTest::newRow("minute 60") << QStringList{"2003", "12", "6"} << "12:60"
                                   << "Invalid MINUTES, minutes range: 00-59";
    }
    void rangeMessage() {
        QFETCH(QStringList, accepted);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const RejectedStep attempt = TypeAfterAccepting(accepted, text);
        const int step = attempt.Step;
        QCOMPARE(attempt.Boxes.size(), 1);
        const CaughtBox box = attempt.Boxes.first();
        QCOMPARE(box.Text, message);
        QCOMPARE(box.Title, QStringLiteral("Kelvaro"));
        QCOMPARE(box.Icon, QMessageBox::Information);
        QVERIFY(!box.HasParent);
        QVERIFY(box.MainWindowEnabled);
        QCOMPARE(BoxOfStep(step)->text(), QString());
        QCOMPARE(Form1->focusWidget(), BoxOfStep(step));
        QCOMPARE(EnabledButtons(), attempt.EnabledBefore);
        QVERIFY(ButtonOfStep(step)->isEnabled());
    }

    void conversionError_data() {
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("letter in the month") << QStringList{"2003"} << "1x"
                                             << "1x"
                                             << "'1x' is not a valid integer value.";
        QTest::newRow("year with a trailing blank") << QStringList{} << "2005 "
                                                    << "2005 "
                                                    << "'2005 ' is not a valid integer value.";
        QTest::newRow("full-width year")
            << QStringList{} << QStringLiteral("２００３") << QStringLiteral("２００３")
            << QStringLiteral("'２００３' is not a valid integer value.");
        QTest::newRow("time 9:30") << QStringList{"2003", "12", "6"} << "9:30"
                                   << "9::30"
                                   << "'9:' is not a valid integer value.";
        QTest::newRow("time 12: without minutes") << QStringList{"2003", "12", "6"} << "12:"
                                                  << "12:"
                                                  << "'' is not a valid integer value.";
        QTest::newRow("time with a letter outside ASCII")
            << QStringList{"2003", "12", "6"} << QStringLiteral("1é") << QStringLiteral("1é:05")
            << QStringLiteral("'1é' is not a valid integer value.");
    }
    void conversionError() {
        QFETCH(QStringList, accepted);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        const RejectedStep attempt = TypeAfterAccepting(accepted, text);
        const int step = attempt.Step;
        QCOMPARE(attempt.Boxes.size(), 1);
        QCOMPARE(attempt.Boxes.first().Text, message);
        QCOMPARE(attempt.Boxes.first().Icon, QMessageBox::Critical);
        QCOMPARE(attempt.Boxes.first().Title, QStringLiteral("Kelvaro"));
        QCOMPARE(BoxOfStep(step)->text(), kept);
        QCOMPARE(Form1->focusWidget(), BoxOfStep(step));
        QCOMPARE(EnabledButtons(), attempt.EnabledBefore);
    }

    void newInTheMiddleOfAnEntry() {
        Type(Form1->Edit1, "2004");
        Type(Form1->Edit3, "2");
        QTest::keyClicks(Form1->Edit4, "29");
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        for (QLineEdit* box : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4}) {
            QCOMPARE(box->text(), QString());
        }
        QCOMPARE(Lines(), QStringList(4, QString()));
        QCOMPARE(EnabledButtons(), Sorted({"YEAR", "NEW", "ABOUT"}));
        QCOMPARE(Form1->focusWidget(), Form1->Edit1);
        // YEAR reads the clock afresh.
        Form1->SetClock(FixedClock(2010, 3, 4, 5, 6));
        Type(Form1->Edit1, "");
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("2010"));
    }

    void aboutInTheMiddleOfAnEntry() {
        Type(Form1->Edit1, "2003");
        QTest::keyClicks(Form1->Edit3, "7");
        QStringList seen;
        WhenShown(
            [] { return Form6; },
            [&] {
                TForm6* about = Form6;
                seen << (about != startupAbout_ ? "fresh" : "start-up window");
                seen << about->windowTitle();
                seen << (about->Color() == QColor(217, 193, 170) ? "coloured" : "wrong colour");
                seen << (NearScreenCentre(about) ? "centred" : "not centred");
                seen << (about->Memo1->toPlainText() == AboutText() ? "text" : "wrong text");
                seen << (about->Memo1->textCursor().position() == 0 ? "at start" : "not at start");
                // No line is out of reach: the text fits, or a scroll bar shows.
                const QScrollBar* scroll = about->Memo1->verticalScrollBar();
                seen << (scroll->maximum() == 0 || scroll->isVisible() ? "reachable" : "hidden");
                // Read-only: typing changes nothing; the main window takes no input.
                QTest::keyClicks(about->Memo1, "xyz");
                // (through the window system, where modality applies)
                QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                                  Form1->Button4->geometry().center());
                seen << (about->Memo1->toPlainText() == AboutText() ? "unchanged" : "changed");
                seen << QString::number(beeps_->Beeps().size());
                // Enter in the text presses OK.
                QTest::keyClick(about->Memo1, Qt::Key_Return);
            });
        QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        QCOMPARE(seen, (QStringList{"fresh", "Kelvaro About", "coloured", "centred", "text",
                                    "at start", "reachable", "unchanged", "1"}));
        QCOMPARE(beeps_->Beeps(), (QList<unsigned>{1, 1}));
        QVERIFY(Form6 == nullptr);
        QVERIFY(!startupAbout_->isVisible());
        QVERIFY(!startupAbout_->testAttribute(Qt::WA_WState_ExplicitShowHide));
        QCOMPARE(Form1->Edit3->text(), QStringLiteral("7"));
        QCOMPARE(Form1->focusWidget(), Form1->Edit1);
        QCOMPARE(EnabledButtons(), Sorted({"MONTH", "NEW", "ABOUT"}));
        // The same click reaches the main window once no About window is open.
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                          Form1->Button4->geometry().center());
        QCOMPARE(Form1->Edit3->text(), QString());
    }

    void aboutClosedFromTheTitleBarDoesNotBeep() {
        WhenShown([] { return Form6; }, [] { Form6->close(); });
        QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        QCOMPARE(beeps_->Beeps(), (QList<unsigned>{1}));
        QVERIFY(Form6 == nullptr);
        // The next ABOUT shows a new window again.
        WhenShown([] { return Form6; }, [] { QTest::mouseClick(Form6->Button1, Qt::LeftButton); });
        QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        QCOMPARE(beeps_->Beeps(), (QList<unsigned>{1, 1, 1}));
    }

    void womanAndMan_data() {
        QTest::addColumn<QStringList>("moment");
        QTest::addColumn<QString>("nextDay");
        QTest::addColumn<bool>("man");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("meridian");
        QTest::addColumn<QString>("flag");
        const QStringList jan1{"2002", "1", "1", "03:00"};
        const QStringList jan6{"2002", "1", "6", "03:00"};
        const QStringList jan6at5{"2002", "1", "6", "05:00"};
        const QStringList dec6{"2003", "12", "6", "14:05"};
        QTest::newRow("Dd Fa2 man") << jan1 << "" << true << "Form4"
                                    << "42"
                                    << "179"
                                    << "kelvaro - A11"
                                    << "meridian - Lung"
                                    << "0";
        QTest::newRow("Dd Fa2 woman") << jan1 << "" << false << "Form5"
                                      << "444"
                                      << "180"
                                      << "kelvaro - A11"
                                      << "meridian - Lung"
                                      << "1";
        QTest::newRow("Ki Fa2 man") << jan6 << "" << true << "Form5"
                                    << "444"
                                    << "180"
                                    << "kelvaro - A11"
                                    << "meridian - Lung"
                                    << "1";
        QTest::newRow("Ki Fa2 woman") << jan6 << "" << false << "Form4"
                                      << "42"
                                      << "179"
                                      << "kelvaro - A11"
                                      << "meridian - Lung"
                                      << "0";
        QTest::newRow("Ki Eb2 man") << jan6at5 << "" << true << "Form2"
                                    << "439"
                                    << "136"
                                    << "kelvaro - B2 "
                                    << "meridian - Large Intestine"
                                    << "1";
        QTest::newRow("Ki Eb2 woman") << jan6at5 << "" << false << "Form3"
                                      << "49"
                                      << "136"
                                      << "kelvaro - B2 "
                                      << "meridian - Large Intestine"
                                      << "0";
        QTest::newRow("Hl Df3 man") << dec6 << "" << true << "Form3"
                                    << "118"
                                    << "153"
                                    << "kelvaro - F3 "
                                    << "meridian - Small Intestine"
                                    << "1";
        QTest::newRow("Hl Df3 woman") << dec6 << "" << false << "Form2"
                                      << "370"
                                      << "152"
                                      << "kelvaro - F3 "
                                      << "meridian - Small Intestine"
                                      << "0";
        QTest::newRow("Lj Fi2 man")
            << QStringList{"2002", "1", "7", "19:00"} << "" << true << "Form4"
            << "71"
            << "136"
            << "kelvaro - I11"
            << "meridian - Pericardium"
            << "0";
        QTest::newRow("Be Fi2 man")
            << QStringList{"2002", "1", "2", "19:00"} << "" << true << "Form5"
            << "416"
            << "135"
            << "kelvaro - I11"
            << "meridian - Pericardium"
            << "0";
        // A new date after TIME keeps Woman and Man: the newest day, the last hour.
        QTest::newRow("Fa2 then day Ki, man") << jan1 << "6" << true << "Form5"
                                              << "444"
                                              << "180"
                                              << "kelvaro - A11"
                                              << "meridian - Lung"
                                              << "1";
    }
    void womanAndMan() {
        QFETCH(QStringList, moment);
        QFETCH(QString, nextDay);
        QFETCH(bool, man);
        QFETCH(QString, window);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, label);
        QFETCH(QString, meridian);
        QFETCH(QString, flag);
        for (int step = 0; step < 4; ++step) {
            Type(BoxOfStep(step), moment[step]);
        }
        if (!nextDay.isEmpty()) {
            Type(Form1->Edit1, moment[0]);
            Type(Form1->Edit3, moment[1]);
            Type(Form1->Edit4, nextDay);
            QCOMPARE(EnabledButtons(), Sorted({"TIME", "Woman", "Man", "NEW", "ABOUT"}));
        }
        const QStringList lines = Lines();
        TPictureForm* picture = PictureForm(window);
        QVERIFY(picture != nullptr);
        QStringList seen;
        WhenShown(picture, [&] {
            seen << picture->Edit1->text() << picture->Edit2->text() << picture->StaticText3->text()
                 << picture->StaticText2->text() << picture->Edit3->text()
                 << picture->StaticText1->text();
            QTest::keyClick(picture->Button1, Qt::Key_Return);  // BACK holds the focus
        });
        TButton* person = man ? Form1->Button5 : Form1->Button3;
        person->setFocus();
        QTest::keyClick(person, Qt::Key_Return);
        const QString hand =
            (window == u"Form2" || window == u"Form4") ? "left hand" : "right hand";
        QCOMPARE(seen, (QStringList{x, y, label, meridian, flag, hand}));
        QCOMPARE(beeps_->Beeps(), QList<unsigned>{100});
        QVERIFY(!Form1->Button3->isEnabled());
        QVERIFY(!Form1->Button5->isEnabled());
        QCOMPARE(Form1->focusWidget(), Form1->Edit1);
        QCOMPARE(Lines(), lines);
        for (TPictureForm* other : PictureForms()) {
            QVERIFY(!other->isVisible());
            if (other != picture) {
                QCOMPARE(other->Edit1->text(), QString());
            }
        }
    }

 private:
    static QString AboutText() { return AboutLines().join(u'\n'); }

    ModalWatchdog watchdog_;
    std::unique_ptr<BeepCounter> beeps_;
    TForm6* startupAbout_ = nullptr;
};

KELVARO_UI_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
