// Kelvaro's windows in each of its languages, with the catalogues built into
// the program and installed as main installs them: the finished terms show
// translated, no placeholder is left unfilled, no text is cut in a control
// of fixed width, a number a person reads has the locale's separator, and
// in the C locale every text is still exactly the English of the source.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>
#include <ctime>
#include <memory>

#include "Application.h"
#include "CheckedNumberBox.h"
#include "ClassicLines.h"
#include "DayTableModel.h"
#include "DayView.h"
#include "Explanation.h"
#include "OrganClock.h"
#include "PictureForm.h"
#include "PlaceBar.h"
#include "PlannerLauncher.h"
#include "PlannerTime.h"
#include "PlannerWindow.h"
#include "PointPicture.h"
#include "SettingsStore.h"
#include "StartOptions.h"
#include "SummaryTexts.h"
#include "Translations.h"
#include "UiTestSupport.h"
#include "Unit1.h"
#include "Unit6.h"
#include "WeekView.h"
#include "WhyDialog.h"
#include "WindowSet.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// A button's text as drawn: "&&" is an ampersand, a lone "&" marks the
// mnemonic and takes no room.
QString DrawnText(const QString& text) {
    QString drawn = text;
    drawn.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    drawn.remove(u'&');
    drawn.replace(u'\x01', u'&');
    return drawn;
}

// Whether nothing but the widget's own size decides its width: placed by
// hand (its parent has no layout) or held at one width.
bool HasFixedWidth(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return (parent != nullptr && parent->layout() == nullptr) ||
           widget->minimumWidth() == widget->maximumWidth();
}

// Every text the window shows a person: its title, labels, buttons, tabs,
// plain texts and the headers and cells of its tables.
QStringList ShownTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (const QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
    for (const QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>()) {
        texts << edit->toPlainText();
    }
    for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        if (model == nullptr) continue;
        for (int column = 0; column < model->columnCount(); ++column) {
            texts << model->headerData(column, Qt::Horizontal).toString();
            for (int row = 0; row < model->rowCount(); ++row) {
                texts << model->index(row, column).data().toString();
            }
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The widest line of a text in a font.
int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// "Label 'Button8': 'ABOUT' needs 80 px, has 71" for each visible label or
// button of fixed width whose text does not fit it.
QStringList CutTexts(QWidget* window) {
    QStringList cut;
    const auto check = [&](const QWidget* widget, const QString& text) {
        if (text.isEmpty() || !widget->isVisible() || !HasFixedWidth(widget)) return;
        const int needed = WidestLine(QFontMetrics(widget->font()), text);
        const int room = widget->contentsRect().width();
        if (needed > room) {
            cut << QStringLiteral("%1 '%2': '%3' needs %4 px, has %5")
                       .arg(QString::fromLatin1(widget->metaObject()->className()),
                            widget->objectName(), text, QString::number(needed),
                            QString::number(room));
        }
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->wordWrap() || Qt::mightBeRichText(label->text())) continue;
        check(label, label->text());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const auto* tool = qobject_cast<const QToolButton*>(button);
        if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
        check(button, DrawnText(button->text()));
    }
    return cut;
}

// A text still holding a placeholder such as "%1" or "%L2".
QStringList Unfilled(const QStringList& texts) {
    static const QRegularExpression placeholder(QStringLiteral("%L?[0-9]"));
    QStringList unfilled;
    for (const QString& text : texts) {
        if (text.contains(placeholder)) unfilled << text;
    }
    return unfilled;
}

enum class Screen { MainWindow, Picture, Planner, Why };

// What a screen showed while it was open.
struct Seen {
    bool Shown = false;
    QStringList Texts;
    QStringList Cut;
    QString Headline;  // the Planner's time header
};

Seen Look(QWidget* window) {
    const auto* header = window->findChild<QLabel*>(QStringLiteral("TimeHeader"));
    return {QTest::qWaitForWindowExposed(window), ShownTexts(window), CutTexts(window),
            header != nullptr ? header->text() : QString()};
}

}  // namespace

Q_DECLARE_METATYPE(Screen)

class LanguagesTest : public QObject {
    Q_OBJECT

 private slots:
    void initTestCase() {
        QVERIFY(configHome_.isValid());
        // The Planner's settings and patients are the test's, not the tester's.
        qputenv("XDG_CONFIG_HOME", configHome_.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", configHome_.path().toLocal8Bit());
    }

    void cleanup() {
        window_.reset();
        if (Form1 != nullptr) DestroyWindowSet(startupAbout_);
        startupAbout_ = nullptr;
        // A translator removes itself from the application as it goes.
        qDeleteAll(Application()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
        QLocale::setDefault(QLocale::c());
        watchdog_.Check();
    }

    void screens_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("language");  // the catalogue installed; "" English
        // Texts that must be shown: within a text, or in the C locale as a
        // whole text, exactly.
        QTest::addColumn<QStringList>("words");
        // The Planner's headline names the longitude as a person reads it.
        QTest::addColumn<QString>("longitude");

        const auto rows = [](const char* locale, const char* language,
                             const QStringList& mainWindow, const QStringList& picture,
                             const QStringList& planner, const QStringList& why,
                             const QString& longitude) {
            const QString name = QString::fromLatin1(locale);
            QTest::addRow("%s main window", locale)
                << name << Screen::MainWindow << QString::fromLatin1(language) << mainWindow
                << QString();
            QTest::addRow("%s picture", locale)
                << name << Screen::Picture << QString::fromLatin1(language) << picture << QString();
            QTest::addRow("%s planner", locale)
                << name << Screen::Planner << QString::fromLatin1(language) << planner << longitude;
            QTest::addRow("%s why this point", locale)
                << name << Screen::Why << QString::fromLatin1(language) << why << QString();
        };
        // 2003-12-06 14:05 UTC: the woman's point is on the Gall Bladder meridian.
        // The picture names the meridian with the longest name in most
        // languages, Spleen.
        rows("de_DE", "de", {"JAHR", "MONAT", "TAG", "ZEIT", "Frau", "Mann", "NEU", "INFO"},
             {"ZURÜCK", "Meridian - Milz-Pankreas", "linke Hand"},
             {"Kelvaro-Planer", "Meridian", "Stundencode", "Frau", "Mann", "Lunge", "Gallenblase",
              "li., palmar"},
             {"Warum dieser Punkt?", "Gallenblase", "&Kopieren"}, QStringLiteral("13,40° E"));
        rows("ru_RU", "ru", {"ГОД", "МЕСЯЦ", "ДЕНЬ", "ВРЕМЯ", "Женщина", "Мужчина", "НОВЫЙ"},
             {"НАЗАД", "меридиан - селезёнка", "левая рука"},
             {"Планировщик Kelvaro", "Меридиан", "Код часа", "лёгкие", "желчный пузырь",
              "прав., тыл"},
             {"Почему эта точка?", "желчный пузырь", "&Копировать"}, QStringLiteral("13,40° E"));
        rows("zh_CN", "zh_CN", {"年", "月", "日", "时间", "女", "男", "新建", "关于"},
             {"返回", "经络 - 脾", "左手"},
             {"Kelvaro 计划器", "经络", "时辰代码", "肺", "胆", "左手, 掌面"},
             {"为何选此穴？", "胆", "复制(&C)"}, QStringLiteral("13.40° E"));
        rows("C", "", {"YEAR", "MONTH", "DAY", "TIME", "Woman", "Man", "NEW", "ABOUT"},
             {"BACK", "meridian - Spleen", "left hand"},
             {"Kelvaro Planner", "Meridian", "Hour code", "Woman", "Man", "Lung", "Gall Bladder"},
             {"Why this point?", "&Copy"}, QStringLiteral("13.40° E"));
    }

    void screens() {
        QFETCH(QString, locale);
        QFETCH(Screen, screen);
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        QFETCH(QString, longitude);
        const QLocale chosen = locale == QLatin1String("C") ? QLocale::c() : QLocale(locale);
        QLocale::setDefault(chosen);
        QCOMPARE(InstallTranslations(*Application(), chosen), language);

        const Seen seen = Open(screen);
        QVERIFY(seen.Shown);
        const QStringList& texts = seen.Texts;
        const bool english = language.isEmpty();
        for (const QString& word : words) {
            const bool shown =
                english ? texts.contains(word)
                        : std::any_of(texts.cbegin(), texts.cend(),
                                      [&](const QString& text) { return text.contains(word); });
            QVERIFY2(shown, qPrintable(word + QStringLiteral(" not in: ") +
                                       texts.join(QStringLiteral(" | "))));
        }
        QVERIFY2(Unfilled(texts).isEmpty(), qPrintable(Unfilled(texts).join(u'\n')));
        QVERIFY2(seen.Cut.isEmpty(), qPrintable(seen.Cut.join(u'\n')));
        if (!longitude.isEmpty()) {
            QVERIFY2(seen.Headline.contains(longitude), qPrintable(seen.Headline));
            if (english) {
                QVERIFY2(seen.Headline.startsWith(QStringLiteral("True solar time at 13.40° E")),
                         qPrintable(seen.Headline));
            }
        }
    }

    // The main window refuses a value in the user's language, a pasted page
    // quoted by its start whatever the language's quotation marks.
    void refusals_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // the box's text; in C exactly
        const QString page = QString(500, u'x');
        const QString start = QString(40, u'x') + QChar(0x2026);
        QTest::newRow("de_DE year") << "de_DE"
                                    << "2070"
                                    << "Ungültiges JAHR, Jahresbereich: 2002-2061";
        QTest::newRow("de_DE text") << "de_DE"
                                    << "abc"
                                    << "'abc' ist keine gültige ganze Zahl";
        QTest::newRow("ru_RU page")
            << "ru_RU" << page << "«" + start + "» не является допустимым целым числом";
        QTest::newRow("zh_CN year") << "zh_CN"
                                    << "2070"
                                    << "无效的年份，年份范围：2002-2061";
        QTest::newRow("C year") << "C"
                                << "2070"
                                << "Invalid YEAR, year range: 2002-2061";
        QTest::newRow("C page") << "C" << page << "'" + start + "' is not a valid integer value.";
    }
    void refusals() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const QLocale chosen = locale == QLatin1String("C") ? QLocale::c() : QLocale(locale);
        InstallTranslations(*Application(), chosen);
        CreateWindowSet(*Application(), StandardWindowSteps());
        startupAbout_ = Form6;
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->Edit1->setText(typed);  // pasted: one change
        BoxCatcher catcher(Form1);
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QTRY_COMPARE(catcher.Caught().size(), 1);
        const QString shown = catcher.First().Text;
        QVERIFY2(locale == QLatin1String("C") ? shown == message : shown.startsWith(message),
                 qPrintable(shown));
    }

    // The Planner refuses a longitude in the user's language.
    void longitudeRefusals_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // the start of what the bar says
        QTest::newRow("de_DE") << "de_DE"
                               << "200"
                               << "'200' liegt außerhalb der Längengrade";
        QTest::newRow("ru_RU") << "ru_RU"
                               << "1e2"
                               << "'1e2' — не долгота";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "abc"
                               << "'abc' 不是经度";
        QTest::newRow("C") << "C"
                           << "200"
                           << "'200' is outside the longitudes -180 to 180 degrees";
    }
    void longitudeRefusals() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const QLocale chosen = locale == QLatin1String("C") ? QLocale::c() : QLocale(locale);
        QLocale::setDefault(chosen);
        InstallTranslations(*Application(), chosen);
        auto* planner = new PlannerWindow(ProgramHost(Clock()));
        window_.reset(planner);
        planner->show();
        QVERIFY(QTest::qWaitForWindowExposed(planner));
        CheckedNumberBox* box = planner->Place()->Longitude();
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        const QString shown = planner->Place()->Message()->text();
        QVERIFY2(shown.startsWith(message), qPrintable(shown));
    }

    // A --now the zone has no such reading for is refused in the user's
    // language, the reading and the offsets as given.
    void nowRefusals_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("de_DE skipped")
            << "de_DE"
            << "2010-03-28 02:30"
            << "--now: 2010-03-28 02:30 kommt in Europe/Berlin nicht vor";
        QTest::newRow("zh_CN offsets") << "zh_CN"
                                       << "2010-10-31 02:30+00:00"
                                       << "--now：2010-10-31 02:30+00:00 在 Europe/Berlin 中不存在"
                                          "（该时刻的 UTC 偏移为 +02:00 和 +01:00）";
        QTest::newRow("C skipped")
            << "C"
            << "2010-03-28 02:30"
            << "--now: 2010-03-28 02:30 does not occur in Europe/Berlin (the clocks skip it)";
    }
    void nowRefusals() {
        QFETCH(QString, locale);
        QFETCH(QString, given);
        QFETCH(QString, refusal);
        const QLocale chosen = locale == QLatin1String("C") ? QLocale::c() : QLocale(locale);
        InstallTranslations(*Application(), chosen);
        const QByteArray oldTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        const QByteArray now = given.toUtf8();
        const std::array<const char*, 3> argv{"kelvaro", "--now", now.constData()};
        const StartOptions options = ReadStartOptions(int(argv.size()), argv.data());
        if (oldTz.isNull()) {
            qunsetenv("TZ");
        } else {
            qputenv("TZ", oldTz);
        }
        tzset();
        QCOMPARE(int(options.Mode), int(StartMode::UsageError));
        const QString said = QString::fromStdString(options.Problem);
        QVERIFY2(said.startsWith(refusal), qPrintable(said));
    }

    // A date a person reads is written the way of their language.
    void readableDates_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date");
        QTest::newRow("de_DE") << "de_DE"
                               << "am 06.12.2003";
        QTest::newRow("ru_RU") << "ru_RU"
                               << "06.12.2003";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "2003年12月6日";
        QTest::newRow("C") << "C"
                           << "on 2003-12-06";
    }
    void readableDates() {
        QFETCH(QString, locale);
        QFETCH(QString, date);
        const QLocale chosen = locale == QLatin1String("C") ? QLocale::c() : QLocale(locale);
        QLocale::setDefault(chosen);
        InstallTranslations(*Application(), chosen);
        const QString headline =
            SolarHeadline(PlanTime{UtcZone(), TimeBasis{true, 13.4}}, {2003, 12, 6}, false);
        QVERIFY2(headline.contains(date), qPrintable(headline));
    }

    // Every summary line a moment can show fits its fixed label in every
    // language: each of the sixty codes of the year, month, day and time.
    void summaryLinesFit_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"de_DE", "ru_RU", "zh_CN", "C"}) {
            QTest::newRow(locale) << QString::fromLatin1(locale);
        }
    }
    void summaryLinesFit() {
        QFETCH(QString, locale);
        const QLocale chosen = locale == QLatin1String("C") ? QLocale::c() : QLocale(locale);
        InstallTranslations(*Application(), chosen);
        CreateWindowSet(*Application(), StandardWindowSteps());
        startupAbout_ = Form6;
        Form1->show();
        const std::array<QLabel*, 4> labels{Form1->StaticText1, Form1->StaticText2,
                                            Form1->StaticText3, Form1->StaticText4};
        QStringList cut;
        for (std::size_t field = 0; field < labels.size(); ++field) {
            const QFontMetrics metrics(labels[field]->font());
            const int room = labels[field]->contentsRect().width();
            for (std::int32_t entry = 0; entry < CycleLength; ++entry) {
                PeriodCodes codes;
                std::array<std::int32_t*, 4> entries{&codes.YearEntry, &codes.MonthEntry,
                                                     &codes.DayEntry, &codes.HourEntry};
                *entries[field] = entry;
                const QString line = SummaryLineText(SummaryLinesOf(codes)[field]);
                if (metrics.horizontalAdvance(line) > room) cut << line;
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // The Planner's Day and Week at 1024x768 in every language, on an ordinary day
    // and on one whose clocks go back (two more rows, so the table scrolls):
    // the clock beside the table with its labels whole, every column in
    // view and none scrolled away, most of the day and the Now row shown,
    // and nothing of the window out of reach; in the Week every cell's lines
    // whole.
    void plannerAt1024_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("utc");  // the clock's instant, in Berlin
        for (const char* locale : {"de_DE", "ru_RU", "zh_CN", "C"}) {
            QTest::addRow("%s, an ordinary day", locale)
                << QString::fromLatin1(locale) << QStringLiteral("2003-12-06 13:05");
            QTest::addRow("%s, the clocks go back", locale)
                << QString::fromLatin1(locale) << QStringLiteral("2010-10-31 09:00");
        }
    }
    void plannerAt1024() {
        QFETCH(QString, locale);
        QFETCH(QString, utc);
        const QLocale chosen = locale == QLatin1String("C") ? QLocale::c() : QLocale(locale);
        QLocale::setDefault(chosen);
        InstallTranslations(*Application(), chosen);
        const std::unique_ptr<QSettings> store = OpenPlannerStore();
        store->remove(QString());
        store->setValue(QStringLiteral("zone"), QStringLiteral("Europe/Berlin"));
        store->sync();
        std::tm reading{};
        QVERIFY(strptime(qPrintable(utc), "%Y-%m-%d %H:%M", &reading) != nullptr);
        const UtcInstant instant{std::int64_t{timegm(&reading)} * 1000};
        auto* planner = new PlannerWindow(ProgramHost([instant] { return instant; }));
        window_.reset(planner);
        planner->show();
        QVERIFY(QTest::qWaitForWindowExposed(planner));
        planner->resize(1000, 700);
        DayView* day = planner->Day();
        QTableView* table = day->Table();
        QTRY_VERIFY(table->isVisible());
        QTRY_COMPARE(planner->size(), QSize(1000, 700));
        QCoreApplication::processEvents();

        QCOMPARE(planner->Scroller()->verticalScrollBar()->maximum(), 0);
        QCOMPARE(planner->Scroller()->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(day->Arrangement(), Qt::Horizontal);
        const OrganClock* clock = day->Clock();
        QCOMPARE(OrganClock::ElidedLabels(QRectF(clock->rect()), clock->Content(), clock->font()),
                 0);
        const QHeaderView* columns = table->horizontalHeader();
        const QRect viewport = table->viewport()->rect();
        QVERIFY2(columns->length() <= viewport.width(),
                 qPrintable(QStringLiteral("%1 px of columns in %2")
                                .arg(columns->length())
                                .arg(viewport.width())));
        QCOMPARE(columns->sectionViewportPosition(0), 0);
        const int now = day->Model()->CurrentRow();
        QVERIFY(now >= 0);
        QVERIFY(viewport.contains(table->visualRect(day->Model()->index(now, 0))));
        int shown = 0;
        for (int row = 0; row < day->Model()->rowCount(); ++row) {
            shown += viewport.contains(table->visualRect(day->Model()->index(row, 0))) ? 1 : 0;
        }
        QVERIFY2(shown >= 6, qPrintable(QString::number(shown)));

        // The Week: every cell's lines whole in its row, the grid scrolling
        // where the rows need more than the window has (lower here than the
        // screen, as a CJK font's taller lines are under X).
        planner->Tabs()->setCurrentIndex(PlannerWindow::WeekTab);
        planner->resize(1000, 560);
        QTRY_COMPARE(planner->size(), QSize(1000, 560));
        QTableView* grid = planner->Week()->Grid();
        QTRY_VERIFY(grid->isVisible());
        QCoreApplication::processEvents();
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                const QModelIndex cell = grid->model()->index(row, column);
                QStyleOptionViewItem option;
                option.initFrom(grid->viewport());
                if (const QVariant font = cell.data(Qt::FontRole); font.isValid()) {
                    option.font = font.value<QFont>();
                }
                option.fontMetrics = QFontMetrics(option.font);
                option.features = QStyleOptionViewItem::HasDisplay;
                const int needed = grid->itemDelegate()->sizeHint(option, cell).height();
                QVERIFY2(needed <= grid->rowHeight(row),
                         qPrintable(QStringLiteral("%1: %2 px in a row of %3")
                                        .arg(cell.data().toString())
                                        .arg(needed)
                                        .arg(grid->rowHeight(row))));
            }
        }
    }

 private:
    Seen Open(Screen screen) {
        switch (screen) {
            case Screen::MainWindow:
                CreateWindowSet(*Application(), StandardWindowSteps());
                startupAbout_ = Form6;
                Form1->show();
                return Look(Form1);
            case Screen::Picture: {
                CreateWindowSet(*Application(), StandardWindowSteps());
                startupAbout_ = Form6;
                // Modal, as the main window opens it, so it is looked at
                // from inside its loop and closed with BACK.
                const PointHandOver point{PictureWindow::LeftPalm, 200, 150, "kelvaro - A11",
                                          "meridian - Spleen",     "0", ""};
                TPictureForm* picture = PictureFormOf(point.Window);
                picture->SetPoint(PicturePointOf(point));
                Seen seen;
                WhenShown(picture, [&] {
                    seen = Look(picture);
                    QTest::mouseClick(picture->Button1, Qt::LeftButton);
                });
                picture->ShowModal();
                return seen;
            }
            case Screen::Planner: {
                // By the sun at 13.4° E, so that the headline names a number.
                const std::unique_ptr<QSettings> store = OpenPlannerStore();
                store->remove(QString());
                store->setValue(QStringLiteral("solar"), QStringLiteral("true"));
                store->setValue(QStringLiteral("longitude"), QStringLiteral("13.4"));
                store->sync();
                window_ = std::make_unique<PlannerWindow>(ProgramHost(Clock()));
                window_->show();
                return Look(window_.get());
            }
            case Screen::Why: {
                const UtcMinute start =
                    UtcZone().InstantsOf(ReadingMinuteOf({2003, 12, 6}, 14 * 60 + 5)).First;
                const ExplanationResult explained = ExplainInstant(start, UtcZone(), TimeBasis{});
                if (!explained.Value) return {};
                window_ = std::make_unique<WhyDialog>(*explained.Value, nullptr);
                window_->show();
                return Look(window_.get());
            }
        }
        return {};
    }

    static InstantClock Clock() { return ClockAt(2003, 12, 6, 14, 5); }

    QTemporaryDir configHome_;
    std::unique_ptr<QWidget> window_;
    TForm6* startupAbout_ = nullptr;
    ModalWatchdog watchdog_;
};

KELVARO_UI_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
