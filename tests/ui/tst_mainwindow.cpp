// The main window with the real window set: layout, the flow from the
// keyboard, moments typed over the previous ones, range messages, conversion
// errors, NEW and ABOUT in the middle of an entry, the About window, Woman
// and Man handing the active point to the right picture window, the windows
// belonging to the main one, and readable texts under any desktop theme.
#include <QAbstractButton>
#include <QAccessible>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <cmath>
#include <optional>

#include "AboutText.h"
#include "Application.h"
#include "Beep.h"
#include "Conversions.h"
#include "CycleCodes.h"
#include "CycleTables.h"
#include "EntrySteps.h"
#include "GoldenMoments.h"
#include "KelvaroVersion.h"
#include "MarkerLayer.h"
#include "Photographs.h"
#include "PointLabels.h"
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

// The caption the build's version gives: "Kelvaro v1.2".
QString Caption() { return QString::fromStdString(std::string(KelvaroCaption)); }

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

// Types into whatever box has the focus, then Enter there: the keyboard
// alone, over whatever the box held.
void TypeHere(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QTest::keyClicks(focused, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The summary lines the calculation gives for the four texts.
QStringList ExpectedLines(const QStringList& texts) {
    CalculationState state;
    const LocalClock clock = FixedClock(2003, 12, 6, 14, 5);
    EnterYear(state, texts[0].toStdString(), clock);
    EnterMonth(state, texts[1].toStdString());
    EnterDay(state, texts[2].toStdString());
    EnterTime(state, texts[3].toStdString());
    QStringList lines;
    for (const std::string& line : BuildSummaryLines(state)) {
        lines.append(QString::fromStdString(line));
    }
    return lines;
}

// WCAG contrast of two colours.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a label's text is drawn on: its own, or that of the nearest
// control under it that paints its background.
QColor BackgroundOf(const QWidget* widget, QPalette::ColorGroup group) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow()) {
            return w->palette().color(group, QPalette::Window);
        }
    }
    return {};
}

// Every control of a window that has a name of its own tells a screen
// reader what it is; a window has at least three.
void CheckEveryControlIsNamed(QWidget* window) {
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    int named = 0;
    for (QWidget* control : controls) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_") ||
            control->window() != window) {
            continue;  // Qt's own parts of a control, or another window's
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        // An empty summary line says at least which line it is.
        const QString said =
            accessible->text(QAccessible::Name) + accessible->text(QAccessible::Description);
        QVERIFY2(!said.trimmed().isEmpty(),
                 qPrintable(window->objectName() + u' ' + control->objectName()));
        ++named;
    }
    QVERIFY2(named >= 3, qPrintable(window->objectName()));
}

// Every text of a window whose contrast with its background is below 4.5:1.
QStringList Unreadable(const QWidget* window) {
    QStringList faults;
    const auto check = [&](const QWidget* w, const QString& what, const QColor& text,
                           const QColor& background) {
        const double ratio = Contrast(text, background);
        if (ratio < 4.5) {
            faults << QStringLiteral("%1 %2 %3: %4 on %5 (%6)")
                          .arg(window->objectName(), w->objectName(), what, text.name(),
                               background.name())
                          .arg(ratio, 0, 'f', 2);
        }
    };
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window)) {
            continue;
        }
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QPalette& p = w->palette();
        if (qobject_cast<const QLineEdit*>(w) != nullptr ||
            qobject_cast<const QPlainTextEdit*>(w) != nullptr) {
            check(w, "text", p.color(group, QPalette::Text), p.color(group, QPalette::Base));
            check(w, "selection", p.color(group, QPalette::HighlightedText),
                  p.color(group, QPalette::Highlight));
        } else if (qobject_cast<const QPushButton*>(w) != nullptr) {
            check(w, "caption", p.color(group, QPalette::ButtonText),
                  p.color(group, QPalette::Button));
        } else if (qobject_cast<const QLabel*>(w) != nullptr) {
            check(w, "text", p.color(group, QPalette::WindowText), BackgroundOf(w, group));
        }
    }
    return faults;
}

// The controls a window lays out: named, shown, its own, and not the marker
// layer, which lies over the whole window on purpose and lets every press
// through.
QList<QWidget*> LaidOutControls(const QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() == window && !w->objectName().isEmpty() &&
            !w->objectName().startsWith(u"qt_") && w->isVisibleTo(window) &&
            qobject_cast<MarkerLayer*>(w) == nullptr) {
            controls.append(w);
        }
    }
    return controls;
}

// The text a control shows in a single line and the room it has for it:
// a button's within its frame, as the style lays out its caption; an edit
// box's within its frame and the margins QLineEdit keeps on either side.
struct TextRoom {
    QString Text;
    QSize Room;
};

std::optional<TextRoom> TextRoomOf(const QWidget* control) {
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return TextRoom{button->text(), room.size()};
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return TextRoom{label->text(), label->contentsRect().size()};
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        constexpr int SideMargin = 2;  // QLineEdit's own, inside the contents
        return TextRoom{box->text(), room.size() - QSize(2 * SideMargin, 0)};
    }
    return std::nullopt;
}

QStringList LayoutFaults(const QWidget* window) {
    QStringList faults;
    const QList<QWidget*> controls = LaidOutControls(window);
    const auto name = [window](const QWidget* w) {
        return window->objectName() + u' ' + w->objectName();
    };
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* control = controls[i];
        if (!control->parentWidget()->rect().contains(control->geometry())) {
            faults << name(control) + QStringLiteral(" lies outside its parent");
        }
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* other = controls[j];
            if (other->parentWidget() == control->parentWidget() &&
                other->geometry().intersects(control->geometry())) {
                faults << name(control) + QStringLiteral(" overlaps ") + other->objectName();
            }
        }
        if (const auto text = TextRoomOf(control)) {
            const QFontMetrics metrics(control->font());
            const QSize needed(metrics.horizontalAdvance(text->Text), metrics.height());
            if (needed.width() > text->Room.width() || needed.height() > text->Room.height()) {
                faults << name(control) + QStringLiteral(" cuts '%1' short: %2 x %3 in %4 x %5")
                                              .arg(text->Text)
                                              .arg(needed.width())
                                              .arg(needed.height())
                                              .arg(text->Room.width())
                                              .arg(text->Room.height());
            }
        }
    }
    return faults;
}

QPalette DesktopPalette(const QString& theme) {
    if (theme == u"light") {
        return QPalette(QColor(239, 239, 239));
    }
    const bool dark = theme == u"dark";
    const QColor back = dark ? QColor(36, 36, 36) : QColor(0, 0, 0);
    const QColor face = dark ? QColor(53, 53, 53) : QColor(0, 0, 0);
    const QColor text = dark ? QColor(238, 238, 236) : QColor(255, 255, 255);
    QPalette p(face);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base,
                            QPalette::AlternateBase, QPalette::ToolTipBase}) {
        p.setColor(role, role == QPalette::Button ? face : back);
    }
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                            QPalette::ToolTipText, QPalette::HighlightedText}) {
        p.setColor(role, dark ? text : QColor(255, 255, 0));
    }
    p.setColor(QPalette::Highlight, dark ? QColor(53, 132, 228) : QColor(0, 0, 255));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, dark ? QColor(145, 145, 144) : Qt::green);
    return p;
}
}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

 private slots:
    void init() {
        beeps_ = std::make_unique<BeepCounter>();
        CreateWindowSet(*Application(), StandardWindowSteps());
        startupAbout_ = Form6;
        Form1->SetClock(ClockAt(2003, 12, 6, 14, 5));
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTRY_COMPARE(Application()->ActiveForm(), static_cast<TForm*>(Form1));
    }

    void cleanup() {
        watchdog_.Check();
        DestroyWindowSet(startupAbout_);
        beeps_.reset();
    }

    // As each window is shown: every control inside its parent, no two
    // controls of one parent on top of each other, every text within its
    // control, and each picture exactly the size the point tables were
    // measured in.
    void layout_data() {
        QTest::addColumn<QString>("form");
        for (const char* form : {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"}) {
            QTest::newRow(form) << form;
        }
    }
    void layout() {
        QFETCH(QString, form);
        QStringList faults;
        if (form == u"Form1") {
            for (const char* text : {"2003", "12", "6", "1405"}) {
                TypeHere(text);  // every box and summary line holds a text
            }
            faults = LayoutFaults(Form1);
        } else if (form == u"Form6") {
            WhenShown([] { return Form6; },
                      [&] {
                          faults = LayoutFaults(Form6);
                          Form6->Close();
                      });
            QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        } else {
            TPictureForm* picture = PictureForm(form);
            QVERIFY(picture != nullptr);
            QSize pictureSize;
            ShowWith(picture, "0", "0", "0", [&] {
                faults = LayoutFaults(picture);
                pictureSize = picture->Image1->size();
                picture->Close();
            });
            QCOMPARE(pictureSize, QSize(CycleTables::PictureWidth, CycleTables::PictureHeight));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The photograph on screen is the photograph, pixel for pixel, whether
    // the whole of it is painted or a part cut across its bands of lines.
    void paintsThePhotographAsItIs_data() {
        QTest::addColumn<QRect>("area");
        QTest::newRow("whole") << QRect();
        QTest::newRow("a part across bands") << QRect(17, 29, 200, 70);
        QTest::newRow("the last lines") << QRect(0, 470, 354, 7);
    }
    void paintsThePhotographAsItIs() {
        QFETCH(QRect, area);
        const QImage photo = LoadPhotograph(Photograph::Main).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(Form1->Image1->size(), photo.size());
        const QRect shown = area.isNull() ? photo.rect() : area;
        const QImage painted =
            Form1->Image1->grab(shown).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted, photo.copy(shown));
    }

    void everyControlHasAnAccessibleName() {
        for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5}) {
            CheckEveryControlIsNamed(window);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        // The About window makes its text box when it is first shown, so its
        // controls are checked where a screen reader meets them: shown.
        bool aboutChecked = false;
        WhenShown([] { return Form6; },
                  [&] {
                      CheckEveryControlIsNamed(Form6);
                      aboutChecked = true;
                      Form6->Close();
                  });
        QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        QVERIFY(aboutChecked);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->Edit4)->text(QAccessible::Name),
                 QStringLiteral("Day"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->StaticText1)
                     ->text(QAccessible::Description),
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
        for (std::int32_t entry = 0; entry < CycleLength; ++entry) {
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
            }
        }
        for (std::int32_t point = 0; point < CycleTables::PointCount; ++point) {
            const QString label = QString::fromStdString(LabelLineOf(point));
            const QString meridian = QString::fromStdString(MeridianLineOf(MeridianOfPoint(point)));
            for (TPictureForm* form : PictureForms()) {
                QVERIFY2(labelMetrics.horizontalAdvance(label) <= form->StaticText3->width(),
                         qPrintable(form->objectName() + u' ' + label));
                QVERIFY2(labelMetrics.horizontalAdvance(meridian) <= form->StaticText2->width(),
                         qPrintable(form->objectName() + u' ' + meridian));
            }
        }
    }

    void startsReadyForTheYear() {
        QCOMPARE(Form1->windowTitle(), Caption());
        QCOMPARE(Form1->Color(), QColor(230, 215, 200));
        QVERIFY(NearScreenCentre(Form1));
        QCOMPARE(EnabledButtons(), Sorted({"YEAR", "NEW", "ABOUT"}));
        QCOMPARE(Form1->focusWidget(), Form1->Edit1);
        QCOMPARE(Lines(), QStringList(4, QString()));
    }

    void wholeEntryFromTheKeyboardWithDefaults() {
        // Empty boxes take the moment of the YEAR step from the clock.
        QVERIFY(Form1->Button1->isDefault());
        Type(Form1->Edit1, "");
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("2003"));
        QCOMPARE(Form1->focusWidget(), Form1->Edit3);
        // Drawn as the default button: the step button that Enter presses.
        QVERIFY(Form1->Button6->isDefault());
        QVERIFY(!Form1->Button1->isDefault());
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
        // Read as a label is: its text as the name, which line it is as the
        // description.
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(Form1->StaticText4);
        QCOMPARE(line->text(QAccessible::Name), QStringLiteral("Df-time-Spleen,Small Intestine"));
        QCOMPARE(line->text(QAccessible::Description), QStringLiteral("Time line"));
        QCOMPARE(EnabledButtons(), Sorted({"YEAR", "Woman", "Man", "NEW", "ABOUT"}));
        QCOMPARE(Form1->focusWidget(), Form1->Edit1);
        // Enter on a focused button presses that button, not the step button.
        Form1->Button4->setFocus();
        QTest::keyClick(Form1->Button4, Qt::Key_Return);
        QCOMPARE(Lines(), QStringList(4, QString()));
        QCOMPARE(line->text(QAccessible::Name), QString());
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
        QVERIFY(box.HasParent);
        QCOMPARE(box.Modality, Qt::WindowModal);
        QVERIFY(!box.MainWindowEnabled);
        QVERIFY(box.Centred);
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

    // A pasted page in a box: the message quotes its start, and the box
    // comes at once instead of laying out the whole text.
    void pastedPage_data() {
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString page = QString(10000, u'x');
        const QString start = QString(QuotedLength, u'x');
        QTest::newRow("year") << QStringList{} << page
                              << QStringLiteral("'") + start +
                                     QStringLiteral("…' is not a valid integer value.");
        QTest::newRow("month") << QStringList{"2003"} << QStringLiteral("1") + page
                               << QStringLiteral("'1") + start.left(QuotedLength - 1) +
                                      QStringLiteral("…' is not a valid integer value.");
        QTest::newRow("just short enough")
            << QStringList{} << start
            << QStringLiteral("'") + start + QStringLiteral("' is not a valid integer value.");
    }
    void pastedPage() {
        QFETCH(QStringList, accepted);
        QFETCH(QString, text);
        QFETCH(QString, message);
        for (int step = 0; step < accepted.size(); ++step) {
            Type(BoxOfStep(step), accepted[step]);
        }
        QLineEdit* box = BoxOfStep(static_cast<int>(accepted.size()));
        box->setText(text);  // pasted: one change, not ten thousand keys
        BoxCatcher catcher(Form1);
        QElapsedTimer took;
        took.start();
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY2(took.elapsed() < 1500, qPrintable(QString::number(took.elapsed())));
        const QList<CaughtBox> boxes = catcher.Caught();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().Text, message);
        QCOMPARE(box->text(), text);  // the text itself is kept to be corrected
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
        Form1->SetClock(ClockAt(2010, 3, 4, 5, 6));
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
                seen << (about == startupAbout_ ? "start-up window" : "another window");
                seen << about->windowTitle();
                seen << (about->Color() == QColor(217, 193, 170) ? "coloured" : "wrong colour");
                seen << (NearScreenCentre(about) ? "centred" : "not centred");
                seen << (about->Memo1->toPlainText() == AboutText() ? "text" : "wrong text");
                seen << (about->Memo1->textCursor().position() == 0 ? "at start" : "not at start");
                // No line is out of reach: the text fits, or a scroll bar shows.
                const QScrollBar* scroll = about->Memo1->verticalScrollBar();
                seen << (scroll->maximum() == 0 || scroll->isVisible() ? "reachable" : "hidden");
                seen << (about->Button1->isDefault() ? "OK is default" : "OK not default");
                // Read-only: typing changes nothing; the main window takes no input.
                QTest::keyClicks(about->Memo1, "xyz");
                // (through the window system, where modality applies)
                QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                                  Form1->Button4->geometry().center());
                seen << (about->Memo1->toPlainText() == AboutText() ? "unchanged" : "changed");
                seen << QString::number(beeps_->Beeps().size());
                // Tab goes from the text to OK and back: the text box comes
                // first, however late it was made.
                QTest::keyClick(about->Memo1, Qt::Key_Tab);
                seen << about->focusWidget()->objectName();
                QTest::keyClick(about->Button1, Qt::Key_Tab);
                seen << about->focusWidget()->objectName();
                // Enter in the text presses OK.
                QTest::keyClick(about->Memo1, Qt::Key_Return);
            });
        QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        QCOMPARE(seen, (QStringList{"start-up window", "Kelvaro About", "coloured", "centred",
                                    "text", "at start", "reachable", "OK is default", "unchanged",
                                    "1", "Button1", "Memo1"}));
        QCOMPARE(beeps_->Beeps(), (QList<unsigned>{AboutBeep, AboutBeep}));
        QCOMPARE(Form6, startupAbout_);
        QVERIFY(!startupAbout_->isVisible());
        QCOMPARE(Form1->Edit3->text(), QStringLiteral("7"));
        // The box of the pending step, its text selected.
        QCOMPARE(Form1->focusWidget(), Form1->Edit3);
        QCOMPARE(Form1->Edit3->selectedText(), QStringLiteral("7"));
        QCOMPARE(EnabledButtons(), Sorted({"MONTH", "NEW", "ABOUT"}));
        // The same click reaches the main window once no About window is open.
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                          Form1->Button4->geometry().center());
        QCOMPARE(Form1->Edit3->text(), QString());
    }

    void aboutClosedFromTheTitleBarDoesNotBeep() {
        WhenShown([] { return Form6; }, [] { Form6->close(); });
        QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        QCOMPARE(beeps_->Beeps(), (QList<unsigned>{AboutBeep}));
        QCOMPARE(Form6, startupAbout_);
        // The next ABOUT shows it again.
        WhenShown([] { return Form6; }, [] { QTest::mouseClick(Form6->Button1, Qt::LeftButton); });
        QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        QCOMPARE(beeps_->Beeps(), (QList<unsigned>{AboutBeep, AboutBeep, AboutBeep}));
    }

    // ABOUT shows the window made at start-up; whatever a showing left in
    // it, the next one opens as the first did.
    void aboutShowsTheStartUpWindowAsFirstShown() {
        const QSize designed = startupAbout_->size();
        WhenShown([] { return Form6; },
                  [] {
                      Form6->Memo1->moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
                      Form6->Button1->setFocus();
                      Form6->resize(QSize(300, 200));
                      Form6->close();
                  });
        QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        QStringList seen;
        WhenShown([] { return Form6; },
                  [&] {
                      QPlainTextEdit* memo = Form6->Memo1;
                      seen << (Form6 == startupAbout_ ? "start-up window" : "another window");
                      seen << QString::number(memo->textCursor().position());
                      seen << (memo->textCursor().hasSelection() ? "selection" : "no selection");
                      seen << QString::number(memo->verticalScrollBar()->value());
                      seen << Form6->focusWidget()->objectName();
                      seen << (Form6->size() == designed ? "designed size" : "another size");
                      QTest::mouseClick(Form6->Button1, Qt::LeftButton);
                  });
        QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        QCOMPARE(seen, (QStringList{"start-up window", "0", "no selection", "0", "Memo1",
                                    "designed size"}));
    }

    void womanAndMan_data() { golden::AddMomentRows(); }
    void womanAndMan() {
        QFETCH(int, moment);
        const golden::GoldenMoment& golden = golden::FetchMoment(moment);
        QStringList typed = QString::fromLatin1(golden.Date).split(u'-');
        typed << QString::fromLatin1(golden.Time);
        for (int step = 0; step < 4; ++step) {
            Type(BoxOfStep(step), typed[step]);
        }
        const QStringList lines = Lines();
        TPictureForm* picture = PictureForm(QStringLiteral("Form%1").arg(golden.Window));
        QVERIFY(picture != nullptr);
        QStringList seen;
        QString title;
        WhenShown(picture, [&] {
            seen << picture->Edit1->text() << picture->Edit2->text() << picture->StaticText3->text()
                 << picture->StaticText2->text() << picture->Edit3->text()
                 << picture->StaticText1->text();
            seen << (picture->Button1->isDefault() ? "BACK is default" : "BACK not default");
            title = picture->windowTitle();
            QTest::keyClick(picture->Button1, Qt::Key_Return);  // BACK holds the focus
        });
        TButton* person = golden.IsMan ? Form1->Button5 : Form1->Button3;
        person->setFocus();
        QTest::keyClick(person, Qt::Key_Return);
        const bool left = golden.SideFace[0] == 'L';
        QCOMPARE(seen, (QStringList{QString::number(golden.X), QString::number(golden.Y),
                                    golden::LabelLine(golden),
                                    QStringLiteral("meridian - %1").arg(golden.Meridian),
                                    QString::fromLatin1(golden.MarkerFlag),
                                    left ? "left hand" : "right hand", "BACK is default"}));
        // The caption, then whose point it is and the moment entered.
        const QDate date = QDate::fromString(QString::fromLatin1(golden.Date), "yyyy-M-d");
        const QString time = QString::fromLatin1(golden.Time);
        QCOMPARE(title, Caption() + QStringLiteral(" \u2014 ") +
                            (golden.IsMan ? QStringLiteral("Man") : QStringLiteral("Woman")) +
                            QStringLiteral(" \u2014 ") + date.toString(Qt::ISODate) + u' ' +
                            time.left(2) + u':' + time.mid(2));
        QCOMPARE(beeps_->Beeps(), QList<unsigned>{SelectionBeep});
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

    // A practitioner's day: moment after moment typed over the previous
    // values by the keyboard alone, Woman or Man by Tab and Enter, BACK by
    // Enter.
    void threeMomentsTypedOverThePreviousValues_data() {
        QTest::addColumn<QList<QStringList>>("moments");
        QTest::addColumn<QList<bool>>("men");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("windows");
        QTest::newRow("a longer value, then shorter ones")
            << QList<QStringList>{{"2003", "12", "6", "1405"},
                                  {"2002", "1", "6", "0500"},
                                  {"2002", "1", "1", "0300"}}
            << QList<bool>{false, true, false}
            << QStringList{"kelvaro - F3 ", "kelvaro - B2 ", "kelvaro - A11"}
            << QStringList{"Form2", "Form2", "Form5"};
        QTest::newRow("a month 1 under 2, a time under a time")
            << QList<QStringList>{{"2002", "1", "7", "19:00"},
                                  {"2002", "2", "2", "14:05"},
                                  {"2003", "12", "6", "1405"}}
            << QList<bool>{true, false, true} << QStringList{"kelvaro - I11", "", "kelvaro - F3 "}
            << QStringList{"Form4", "", "Form3"};
    }
    void threeMomentsTypedOverThePreviousValues() {
        QFETCH(QList<QStringList>, moments);
        QFETCH(QList<bool>, men);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, windows);
        for (int i = 0; i < moments.size(); ++i) {
            const QStringList& moment = moments[i];
            BoxCatcher catcher(Form1);
            for (int step = 0; step < 4; ++step) {
                QCOMPARE(QApplication::focusWidget(), BoxOfStep(step));
                TypeHere(moment[step]);
            }
            QVERIFY2(catcher.Caught().isEmpty(), qPrintable(catcher.First().Text));
            QCOMPARE(Lines(), ExpectedLines(moment));
            QCOMPARE(Form1->focusWidget(), Form1->Edit1);
            QCOMPARE(Form1->Edit1->selectedText(), Form1->Edit1->text());
            if (windows[i].isEmpty()) {
                continue;
            }
            // Woman is two Tabs from the year box, Man two more.
            for (int tab = 0; tab < (men[i] ? 4 : 2); ++tab) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(QApplication::focusWidget(), men[i] ? Form1->Button5 : Form1->Button3);
            TPictureForm* picture = PictureForm(windows[i]);
            QString label;
            WhenShown(picture, [&] {
                label = picture->StaticText3->text();
                // (the offscreen platform does not activate a modal window)
                QTest::keyClick(picture->focusWidget(), Qt::Key_Return);  // BACK
            });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(label, labels[i]);
            QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1);
            QCOMPARE(Form1->Edit1->selectedText(), moment[0]);
        }
    }

    // Woman and Man always answer for the moment that the summary lines show.
    void womanAndManThroughASecondEntry() {
        const QStringList both = Sorted({"YEAR", "Woman", "Man", "NEW", "ABOUT"});
        for (const char* text : {"2003", "12", "6", "1405"}) {
            TypeHere(text);
        }
        QCOMPARE(EnabledButtons(), both);
        {
            BoxCatcher catcher(Form1);
            TypeHere("2070");  // rejected: the moment shown still stands
            QCOMPARE(catcher.Caught().size(), 1);
        }
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(EnabledButtons(), both);
        TypeHere("2002");
        QCOMPARE(EnabledButtons(), Sorted({"MONTH", "NEW", "ABOUT"}));
        TypeHere("1");
        TypeHere("6");
        QCOMPARE(EnabledButtons(), Sorted({"TIME", "NEW", "ABOUT"}));
        QCOMPARE(Lines(), ExpectedLines({"2003", "12", "6", "1405"}));
        TypeHere("0500");
        QCOMPARE(EnabledButtons(), both);
        QCOMPARE(Lines(), ExpectedLines({"2002", "1", "6", "0500"}));
        QString label;
        WhenShown(Form2, [&] {
            label = Form2->StaticText3->text();
            Form2->Close();
        });
        QTest::mouseClick(Form1->Button5, Qt::LeftButton);
        QCOMPARE(label, QStringLiteral("kelvaro - B2 "));
    }

    // After About the focus is in the box of the pending step, its text
    // selected, and what is typed there goes to that step.
    void focusAfterAboutInTheMiddleOfAnEntry_data() {
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("next");
        QTest::newRow("year pending") << QStringList{} << "2004"
                                      << "2004";
        QTest::newRow("month pending") << QStringList{"2004"} << "2"
                                       << "2";
        QTest::newRow("day pending") << QStringList{"2004", "2"} << "29"
                                     << "29";
        QTest::newRow("time pending") << QStringList{"2004", "2", "29"} << "0930"
                                      << "09:30";
        QTest::newRow("after a whole moment") << QStringList{"2004", "2", "29", "0930"} << "2005"
                                              << "2005";
    }
    void focusAfterAboutInTheMiddleOfAnEntry() {
        QFETCH(QStringList, accepted);
        QFETCH(QString, typed);
        QFETCH(QString, next);
        for (const QString& text : accepted) {
            TypeHere(text);
        }
        const int pending = static_cast<int>(accepted.size()) % 4;
        QLineEdit* box = BoxOfStep(pending);
        box->setText(QStringLiteral("99"));  // a value left in the box
        WhenShown([] { return Form6; }, [] { QTest::keyClick(Form6->Memo1, Qt::Key_Return); });
        QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        // The focus comes back with the window's activation, which a busy
        // machine may deliver a moment after the window is active.
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->selectedText(), QStringLiteral("99"));
        BoxCatcher catcher(Form1);
        TypeHere(typed);
        QVERIFY2(catcher.Caught().isEmpty(), qPrintable(catcher.First().Text));
        QCOMPARE(box->text(), next);
        QVERIFY(!ButtonOfStep(pending)->isEnabled());
        QVERIFY(ButtonOfStep((pending + 1) % 4)->isEnabled());
    }

    // While a range box is open, the main window takes no click and no key:
    // no second box, and the box empties the step it reports on.
    void oneRangeBoxAtATime() {
        int boxes = 0;
        bool blocked = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            QMessageBox* box = VisibleMessageBox();
            if (box == nullptr) {
                return;
            }
            poll.stop();
            ++boxes;
            blocked = QApplication::activeModalWidget() == box;
            // Through the window system, where modality applies.
            QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {},
                              Form1->Button1->geometry().center());
            QTest::keyClick(Form1->windowHandle(), Qt::Key_Return);
            QTest::qWait(50);
            int open = 0;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                open += qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible();
            }
            boxes = open;
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();
        TypeHere("2001");
        QCOMPARE(boxes, 1);
        QVERIFY(blocked);
        QCOMPARE(Form1->Edit1->text(), QString());
        QCOMPARE(Form1->focusWidget(), Form1->Edit1);
        QCOMPARE(EnabledButtons(), Sorted({"YEAR", "NEW", "ABOUT"}));
        QVERIFY(VisibleMessageBox() == nullptr);
    }

    // NEW starts over: nothing it cleared comes back with Ctrl+Z.
    void newForgetsWhatItCleared() {
        for (const char* text : {"2003", "12", "6"}) {
            TypeHere(text);
        }
        QTest::keyClicks(Form1->Edit2, QString(2000, u'7'));
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        for (QLineEdit* box : {Form1->Edit1, Form1->Edit3, Form1->Edit4, Form1->Edit2}) {
            QVERIFY2(!box->isUndoAvailable(), qPrintable(box->objectName()));
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(box->text(), QString());
        }
    }

    // The picture windows, the About window and the message boxes belong to
    // the main window: kept above it, no task bar entry, minimised with it,
    // no minimise button of their own; captions unchanged.
    void secondaryWindowsBelongToTheMainWindow() {
        QList<TForm*> secondary{Form2, Form3, Form4, Form5, Form6};
        for (TForm* window : secondary) {
            QCOMPARE(window->parentWidget(), static_cast<QWidget*>(Form1));
            QVERIFY(window->isWindow());
            QCOMPARE(window->windowType(), Qt::Dialog);
            QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        }
        QStringList captions;
        QList<QWindow*> transientFor;
        for (TPictureForm* picture : PictureForms()) {
            ShowWith(picture, "10", "10", "0", [&] {
                captions << picture->windowTitle();
                transientFor << picture->windowHandle()->transientParent();
                picture->Close();
            });
        }
        WhenShown([] { return Form6; },
                  [&] {
                      captions << Form6->windowTitle();
                      transientFor << Form6->windowHandle()->transientParent();
                      QCOMPARE(Form6->parentWidget(), static_cast<QWidget*>(Form1));
                      Form6->Close();
                  });
        QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        QCOMPARE(captions, (QStringList{Caption(), Caption(), Caption(), Caption(),
                                        QStringLiteral("Kelvaro About")}));
        QCOMPARE(transientFor, QList<QWindow*>(5, Form1->windowHandle()));
        BoxCatcher catcher(Form1);
        TypeAfterAccepting({}, "1x");
        QVERIFY(catcher.First().HasParent);
    }

    // Whatever the desktop's theme, every text of the windows keeps a
    // contrast of at least 4.5:1 with the background it is drawn on.
    void readableUnderEveryDesktopTheme_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
        QTest::newRow("high contrast") << "high contrast";
    }
    void readableUnderEveryDesktopTheme() {
        QFETCH(QString, theme);
        const QPalette desktop = QApplication::palette();
        DestroyWindowSet(startupAbout_);
        QApplication::setPalette(DesktopPalette(theme));
        QApplication::setPalette(DesktopPalette(theme), "QLineEdit");
        CreateWindowSet(*Application(), StandardWindowSteps());
        startupAbout_ = Form6;
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTRY_COMPARE(Application()->ActiveForm(), static_cast<TForm*>(Form1));
        for (const char* text : {"2003", "12", "6", "1405"}) {
            TypeHere(text);  // summary lines, enabled and disabled buttons
        }
        QStringList faults = Unreadable(Form1);
        for (TPictureForm* picture : PictureForms()) {
            ShowWith(picture, "10", "10", "0", [&] {
                faults << Unreadable(picture);
                picture->Close();
            });
        }
        WhenShown([] { return Form6; },
                  [&] {
                      faults << Unreadable(Form6);
                      Form6->Close();
                  });
        QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        QApplication::setPalette(desktop);
        QApplication::setPalette(desktop, "QLineEdit");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The About text in a face narrow enough that a line wraps only where it
    // is longer than the box, and a scroll bar only where the text is
    // taller than the box.
    void aboutLinesWrapOnlyWhereLonger() {
        int wrapped = -1;
        int expected = -2;
        bool scrollAsNeeded = false;
        QString family;
        WhenShown([] { return Form6; },
                  [&] {
                      QPlainTextEdit* memo = Form6->Memo1;
                      family = QFontInfo(memo->font()).family();
                      const QFontMetrics metrics(memo->font());
                      const int room = memo->viewport()->width() -
                                       2 * static_cast<int>(memo->document()->documentMargin());
                      wrapped = 0;
                      expected = 0;
                      for (QTextBlock block = memo->document()->begin(); block.isValid();
                           block = block.next()) {
                          wrapped += block.layout()->lineCount() > 1;
                          expected += metrics.horizontalAdvance(block.text()) > room;
                      }
                      const QScrollBar* scroll = memo->verticalScrollBar();
                      const bool taller = memo->document()->size().height() *
                                              QFontMetrics(memo->font()).lineSpacing() >
                                          memo->viewport()->height();
                      scrollAsNeeded = (scroll->maximum() > 0) == taller;
                      Form6->Close();
                  });
        QTest::mouseClick(Form1->Button8, Qt::LeftButton);
        QCOMPARE(family, QStringLiteral("Liberation Sans Narrow"));
        QCOMPARE(wrapped, expected);
        QCOMPARE(wrapped, 0);
        QVERIFY(scrollAsNeeded);
    }

 private:
    static QString AboutText() { return AboutLines().join(u'\n'); }

    ModalWatchdog watchdog_;
    std::unique_ptr<BeepCounter> beeps_;
    TForm6* startupAbout_ = nullptr;
};

KELVARO_UI_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
