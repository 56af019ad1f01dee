// The Planner's plans leaving the program: each view exported as a calendar
// that libical reads back and as a CSV table, the Day view's PDF as text,
// the Week's landscape page, a long Find list over pages, the print preview,
// pictures of the organ clock, files that cannot be written (and the dialog
// that asks again), a named pipe that must not hold the window, and true
// solar time in the views and the header, and the patient's name on every
// output, under a fixed clock and zone.
#include <fcntl.h>
#include <libical/ical.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <thread>

#include "CheckedNumberBox.h"
#include "ClockPicture.h"
#include "Commands.h"
#include "CycleCodes.h"
#include "CycleTables.h"
#include "DayTableModel.h"
#include "DayView.h"
#include "FindView.h"
#include "MeridianColors.h"
#include "OrganClock.h"
#include "PaperPalette.h"
#include "PatientChooser.h"
#include "PersonSwitch.h"
#include "PlaceBar.h"
#include "PlainFileIcons.h"
#include "PlanOutput.h"
#include "PlannerDates.h"
#include "PlannerTime.h"
#include "PlannerWindow.h"
#include "PointLabels.h"
#include "PrintedPlan.h"
#include "SystemTimeZone.h"
#include "UiTestSupport.h"
#include "WeekGridModel.h"
#include "WeekView.h"
#include "ZoneChooser.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The output of a poppler tool; fails the test when the tool is missing.
QString Poppler(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s not found: install poppler-utils", qPrintable(tool));
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& path) {
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(Poppler(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfText(const QString& path, int page = 0) {
    QStringList arguments;
    if (page > 0) {
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    }
    arguments << path << QStringLiteral("-");
    return Poppler(QStringLiteral("pdftotext"), arguments);
}

int CalendarEvents(const QByteArray& text) {
    icalcomponent* calendar = icalparser_parse_string(text.constData());
    if (calendar == nullptr) {
        return -1;
    }
    const int events = icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT);
    icalcomponent_free(calendar);
    return events;
}

// The SUMMARY of each VEVENT and of each alarm, read back with libical.
QList<QByteArray> SummariesOf(const QByteArray& text) {
    QList<QByteArray> summaries;
    icalcomponent* calendar = icalparser_parse_string(text.constData());
    if (calendar == nullptr) {
        return summaries;
    }
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        summaries << QByteArray(icalcomponent_get_summary(event));
    }
    icalcomponent_free(calendar);
    return summaries;
}

// A calendar without its DTSTAMP lines, which hold the second it was made.
QByteArray WithoutStamps(const QByteArray& calendar) {
    QByteArray kept;
    for (const QByteArray& line : calendar.split('\n')) {
        if (!line.startsWith("DTSTAMP:")) {
            kept += line + '\n';
        }
    }
    return kept;
}

QString SvgTitle(const QByteArray& svg) {
    QXmlStreamReader reader(svg);
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == u"title") {
            return reader.readElementText();
        }
    }
    return {};
}

QString PdfInfoTitle(const QString& path) {
    const auto match = QRegularExpression(QStringLiteral("Title:\\s+([^\\n]*)"))
                           .match(Poppler(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// Answers the next file dialog from inside its own event loop.
// The polls of the running test; cleanup() ends those still waiting, so
// that none outlives the test whose variables its answer writes to.
QObject& PendingAnswers() {
    static QObject pending;
    return pending;
}

void AnswerNextFileDialog(const std::function<void(QFileDialog*)>& act) {
    auto* poll = new QTimer(&PendingAnswers());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(20);
}

// Types a path into a file dialog and saves, as its Save button does. A
// row still selected in the dialog's list would be saved instead of the
// typed name; a user's typing deselects it because the name field has the
// focus, which a freshly shown dialog on a busy machine may not have yet,
// so the list is cleared as the typing would. A dialog that stays open
// fails the test here, with what it held, instead of waiting for the
// watchdog to close it.
void SaveAs(QFileDialog* dialog, const QString& path) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    if (auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"))) {
        list->clearSelection();
    }
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept();
    if (dialog->isVisible()) {
        const QString held = dialog->selectedFiles().join(QStringLiteral(", "));
        dialog->reject();
        QFAIL(
            qPrintable(QStringLiteral("the dialog stayed open on %1, holding %2").arg(path, held)));
    }
}

// Opens a named pipe's reading end if the writer is still waiting for one
// after a while, so a write that blocks fails the test instead of hanging it.
class PipeRescue {
 public:
    explicit PipeRescue(const QByteArray& path)
        : thread_([this, path] {
              const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
              while (!done_ && std::chrono::steady_clock::now() < deadline) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
              if (!done_) {
                  rescued_ = true;
                  const int reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
                  char buffer[4096];
                  while (!done_) {
                      if (reader >= 0 && ::read(reader, buffer, sizeof buffer) <= 0) {
                          std::this_thread::sleep_for(std::chrono::milliseconds(20));
                      }
                  }
                  if (reader >= 0) {
                      ::close(reader);
                  }
              }
          }) {}
    ~PipeRescue() {
        done_ = true;
        thread_.join();
    }
    bool Rescued() const { return rescued_; }
    void Finish() { done_ = true; }

 private:
    std::atomic<bool> done_{false};
    std::atomic<bool> rescued_{false};
    std::thread thread_;
};

// Limits the size of the files this process writes while it lives, as a
// nearly full disk would, without needing one.
class FileSizeLimit {
 public:
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
    void (*signal_)(int);
    rlimit before_{};
};

// The UID and SUMMARY lines of a calendar, in order: what identifies an
// event to a calendar program and what it shows.
QStringList EventLines(const QByteArray& calendar) {
    QStringList lines;
    for (const QString& line : QString::fromUtf8(calendar).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u"UID:") || line.startsWith(u"SUMMARY:")) {
            lines << line;
        }
    }
    return lines;
}

// What kelvaro-calc writes for `arguments`, through its own entry point.
QByteArray CommandLineOutput(const std::vector<std::string_view>& arguments,
                             const InstantClock& clock) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    QByteArray bytes;
    if (out != nullptr && err != nullptr &&
        cli::RunCommandLine(arguments, nullptr, out, err, clock) == cli::ExitDone) {
        std::rewind(out);
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, out)) > 0;) {
            bytes.append(buffer, static_cast<qsizetype>(read));
        }
    }
    for (std::FILE* file : {out, err}) {
        if (file != nullptr) {
            std::fclose(file);
        }
    }
    return bytes;
}

}  // namespace

class PlanExportTest : public QObject {
    Q_OBJECT

 private slots:
    void initTestCase() {
        QVERIFY(configHome_.isValid());
        QVERIFY(files_.isValid());
        qputenv("XDG_CONFIG_HOME", configHome_.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", configHome_.path().toLocal8Bit());
        // A fixed zone: the calendar's times and the sun's shift depend on it.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void init() {
        QSettings(QStringLiteral("kelvaro"), QStringLiteral("kelvaro")).clear();
        now_ = {2003, 12, 6, 14, 5};
    }

    void cleanup() {
        const QList<QTimer*> polls = PendingAnswers().findChildren<QTimer*>();
        const bool unanswered = std::any_of(polls.begin(), polls.end(),
                                            [](const QTimer* poll) { return poll->isActive(); });
        qDeleteAll(polls);
        planner_.reset();
        // The watchdog first, so that what it closed is told in this test,
        // never carried into the next.
        watchdog_.Check();
        QVERIFY2(!unanswered, "a file dialog that was to be answered never opened");
    }

    // Export… through its dialog: a name without an extension takes the
    // chosen filter's, a name's own extension decides the format, and the
    // next dialog opens in the folder used last.
    void exportThroughTheDialog_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("calendar");
        QTest::newRow("no extension, iCalendar") << "plan" << 0 << "plan.ics" << true;
        QTest::newRow("no extension, CSV") << "plan" << 1 << "plan.csv" << false;
        QTest::newRow("the name's own extension") << "plan.csv" << 0 << "plan.csv" << false;
        // 252 and 255 bytes: no room is left for a temporary name built on the whole name.
        QTest::newRow("a name near the longest")
            << QString(248, u'p') << 0 << QString(248, u'p') + QStringLiteral(".ics") << true;
        QTest::newRow("a name of the longest length")
            << QString(251, u'q') + QStringLiteral(".csv") << 0
            << QString(251, u'q') + QStringLiteral(".csv") << false;
    }
    void exportThroughTheDialog() {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, saved);
        QFETCH(bool, calendar);
        PlannerWindow* planner = OpenPlanner();
        const auto answer = AnswerNextFileDialog;
        QStringList filters;
        answer([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            dialog->selectNameFilter(dialog->nameFilters().value(filter));
            SaveAs(dialog, files_.filePath(typed));
        });
        planner->Output()->ExportAction()->trigger();
        QCOMPARE(filters, (QStringList{"iCalendar (*.ics)", "CSV table (*.csv)"}));
        const QByteArray bytes = ReadAll(files_.filePath(saved));
        if (calendar) {
            QCOMPARE(CalendarEvents(bytes), 13);
        } else {
            QCOMPARE(bytes.count("\r\n"), 13 + 1);
        }
        QCOMPARE(QDir(files_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{saved});

        QString folder;
        answer([&](QFileDialog* dialog) {
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        planner->Output()->ExportAction()->trigger();
        QCOMPARE(folder, QDir(files_.path()).absolutePath());
        QCOMPARE(QDir(files_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{saved});
        QFile::remove(files_.filePath(saved));
    }

    // The dialog's icons and types come from names and kinds: a special
    // file, here a pipe no one writes to, is listed without a read, which
    // would never return.
    void fileDialogReadsNoFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::newRow("a pipe") << "kmsg"
                                << "File";
        QTest::newRow("a plan") << "plan.pdf"
                                << "pdf file";
        QTest::newRow("a folder") << "folder"
                                  << "Folder";
    }
    void fileDialogReadsNoFile() {
        QFETCH(QString, name);
        QFETCH(QString, type);
        const QString path = files_.filePath(name);
        if (name == QStringLiteral("kmsg")) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (name == QStringLiteral("folder")) {
            QVERIFY(QDir(files_.path()).mkdir(name));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        PlannerWindow* planner = OpenPlanner();
        bool plain = false;
        QString shownType;
        AnswerNextFileDialog([&](QFileDialog* dialog) {
            const QAbstractFileIconProvider* icons = dialog->iconProvider();
            plain = dynamic_cast<const PlainFileIcons*>(icons) != nullptr &&
                    dialog->testOption(QFileDialog::DontUseCustomDirectoryIcons);
            if (icons != nullptr) {
                (void)icons->icon(QFileInfo(path));
                shownType = icons->type(QFileInfo(path));
            }
            dialog->reject();
        });
        QElapsedTimer took;
        took.start();
        planner->Output()->ExportAction()->trigger();
        QVERIFY(took.elapsed() < 5000);
        QVERIFY(plain);
        QCOMPARE(shownType, type);
        QFile::remove(path);
        QDir(files_.path()).rmdir(name);
    }

    // Each view exports the rows it shows: 13 a day, 7 x 13 a week, one per
    // interval found (both persons in one event); the table has a header.
    void exportsTheShownView_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("calendar");
        for (const bool calendar : {true, false}) {
            const char* form = calendar ? "ics" : "csv";
            QTest::addRow("day %s", form) << int(PlannerWindow::DayTab) << calendar;
            QTest::addRow("week %s", form) << int(PlannerWindow::WeekTab) << calendar;
            QTest::addRow("find %s", form) << int(PlannerWindow::FindTab) << calendar;
        }
    }
    void exportsTheShownView() {
        QFETCH(int, tab);
        QFETCH(bool, calendar);
        PlannerWindow* planner = OpenPlanner();
        planner->Find()->SetPoint(*PointOfLabel("F3"));
        QTRY_VERIFY(!planner->Find()->Searching());
        planner->Tabs()->setCurrentIndex(tab);
        const int found = static_cast<int>(planner->Find()->Result().Found.size());
        QVERIFY(found > 0);
        const int expected = tab == PlannerWindow::DayTab    ? 13
                             : tab == PlannerWindow::WeekTab ? 7 * 13
                                                             : found;
        const QString path = files_.filePath(calendar ? "plan.ics" : "plan.csv");
        QVERIFY(planner->Output()->ExportTo(
            path, calendar ? ExportFormat::Calendar : ExportFormat::Table));
        const QByteArray bytes = ReadAll(path);
        if (calendar) {
            QCOMPARE(CalendarEvents(bytes), expected);
            QVERIFY(bytes.contains("TZID=Europe/Berlin"));
        } else {
            QCOMPARE(bytes.count("\r\n"), expected + 1);
        }
        QCOMPARE(QDir(files_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QFile::remove(path);
    }

    // The Day and Week views export the persons they show, with the same
    // events (UID and summary) as kelvaro-calc for that period and persons,
    // so the same plan from either replaces rather than doubles.
    void exportMatchesTheCommandLine_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("man");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("events");
        const QStringList day{"--ics", "day", "2003-12-06"};
        const QStringList week{"--ics", "week", "2003-12-06", "--person"};
        QTest::newRow("day, woman chosen: both shown")
            << int(PlannerWindow::DayTab) << false << day << 13;
        QTest::newRow("day, man chosen: both shown")
            << int(PlannerWindow::DayTab) << true << day << 13;
        QTest::newRow("week, woman")
            << int(PlannerWindow::WeekTab) << false << (week + QStringList{"woman"}) << 7 * 13;
        QTest::newRow("week, man")
            << int(PlannerWindow::WeekTab) << true << (week + QStringList{"man"}) << 7 * 13;
    }
    void exportMatchesTheCommandLine() {
        QFETCH(int, tab);
        QFETCH(bool, man);
        QFETCH(QStringList, arguments);
        QFETCH(int, events);
        PlannerWindow* planner = OpenPlanner();
        planner->Person()->SetMan(man);
        planner->Tabs()->setCurrentIndex(tab);
        const QString path = files_.filePath("plan.ics");
        QVERIFY(planner->Output()->ExportTo(path, ExportFormat::Calendar));
        const QStringList fromWindow = EventLines(ReadAll(path));
        QFile::remove(path);

        std::vector<QByteArray> bytes;
        for (const QString& argument : arguments) {
            bytes.push_back(argument.toUtf8());
        }
        const std::vector<std::string_view> views(bytes.begin(), bytes.end());
        const QStringList fromCommand = EventLines(CommandLineOutput(views, ClockShowing(&now_)));
        QCOMPARE(fromWindow.size(), 2 * events);
        QCOMPARE(fromWindow, fromCommand);
    }

    // Paper and pictures show the day: not the table's selection, and the
    // current time's hand and period only when the clock's menu asks.
    void picturesShowTheDay_data() {
        QTest::addColumn<bool>("withNow");
        QTest::newRow("as the day") << false;
        QTest::newRow("with the current time") << true;
    }
    void picturesShowTheDay() {
        QFETCH(bool, withNow);
        PlannerWindow* planner = OpenPlanner();
        planner->Day()->SelectMinute(11 * 60 + 30);
        const OrganClockContent screen = planner->Day()->Clock()->Content();
        QVERIFY(screen.SelectedPeriod >= 0 && screen.NowMinute && screen.HighlightedPeriod >= 0);
        planner->Output()->ClockNowAction()->setChecked(withNow);
        QVERIFY(planner->Day()->Clock()->actions().contains(planner->Output()->ClockNowAction()));

        const OrganClockContent picture = planner->Output()->PictureClock();
        const std::optional<OrganClockContent> printed = planner->Output()->PrintedPage().Clock;
        QVERIFY(printed.has_value());
        for (const OrganClockContent& content : {picture, *printed}) {
            QCOMPARE(content.SelectedPeriod, -1);
            QCOMPARE(content.NowMinute, withNow ? screen.NowMinute : std::nullopt);
            QCOMPARE(content.HighlightedPeriod, withNow ? screen.HighlightedPeriod : -1);
        }
        // The file is that picture, not the screen's.
        const QString path = files_.filePath("clock.png");
        QVERIFY(planner->Output()->SaveClockTo(path, 512, PictureFormat::Png));
        const QImage saved(path);
        QCOMPARE(saved, ClockImage(picture, 512).convertToFormat(saved.format()));
        QVERIFY(saved != ClockImage(screen, 512).convertToFormat(saved.format()));
        QFile::remove(path);
        // The on-screen clock keeps its selection and hand.
        QCOMPARE(planner->Day()->Clock()->Content().SelectedPeriod, screen.SelectedPeriod);
    }

    // A clock picture names the person whose hands its L and R give.
    void clockPictureNamesItsPerson_data() {
        QTest::addColumn<bool>("man");
        QTest::newRow("woman") << false;
        QTest::newRow("man") << true;
    }
    void clockPictureNamesItsPerson() {
        QFETCH(bool, man);
        PlannerWindow* planner = OpenPlanner();
        planner->Person()->SetMan(man);
        const QString path = files_.filePath("clock.svg");
        QVERIFY(planner->Output()->SaveClockTo(path, 1024, PictureFormat::Svg));
        const QByteArray text = ReadAll(path);
        QCOMPARE(text.contains(">Man</text>") || text.contains(">Man<"), man);
        QCOMPARE(text.contains(">Woman</text>") || text.contains(">Woman<"), !man);
        QFile::remove(path);
    }

    // The patient is named on every output: before each calendar summary,
    // in a last CSV column, in the PDF's title and heading, in the clock
    // picture's title; with the field emptied again every file is as it
    // was before a patient was chosen.
    void patientNamedOnEveryOutput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("csvField");
        QTest::newRow("name") << "Anna K."
                              << "Anna K." << QByteArray("Anna K.");
        QTest::newRow("file number, spaces trimmed") << "  12-345 "
                                                     << "12-345" << QByteArray("12-345");
        QTest::newRow("comma, quote, accents")
            << QString::fromUtf8("Müller, \"Jo\"") << QString::fromUtf8("Müller, \"Jo\"")
            << QByteArray("\"M\xc3\xbcller, \"\"Jo\"\"\"");
    }
    void patientNamedOnEveryOutput() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QByteArray, csvField);
        PlannerWindow* planner = OpenPlanner();
        PlanOutput* output = planner->Output();
        const auto write = [&](const QString& file,
                               const std::function<bool(const QString&)>& how) {
            const QString path = files_.filePath(file);
            QFile::remove(path);
            return how(path) ? ReadAll(path) : QByteArray("failed");
        };
        const auto csv = [&] {
            return write("plan.csv", [&](const QString& path) {
                return output->ExportTo(path, ExportFormat::Table);
            });
        };
        const auto ics = [&] {
            return write("plan.ics", [&](const QString& path) {
                return output->ExportTo(path, ExportFormat::Calendar);
            });
        };
        const auto svg = [&] {
            return write("clock.svg", [&](const QString& path) {
                return output->SaveClockTo(path, 512, PictureFormat::Svg);
            });
        };
        const auto png = [&] {
            return write("clock.png", [&](const QString& path) {
                return output->SaveClockTo(path, 512, PictureFormat::Png);
            });
        };
        const QByteArray csvBefore = csv();
        const QByteArray icsBefore = ics();
        const QByteArray svgBefore = svg();
        const QByteArray pngBefore = png();

        planner->Patients()->Choose(typed);
        QCOMPARE(planner->Patients()->CurrentName(), name);

        // Every CSV line as before with the name last.
        const QList<QByteArray> lines = csvBefore.split('\n');
        const QList<QByteArray> named = csv().split('\n');
        QCOMPARE(named.size(), lines.size());
        QCOMPARE(named.first(), lines.first().chopped(1) + ",patient\r");
        for (qsizetype row = 1; row + 1 < lines.size(); ++row) {
            QCOMPARE(named[row], lines[row].chopped(1) + ',' + csvField + '\r');
        }

        // Every summary (and its alarm) as before behind "For <name>: ".
        const QList<QByteArray> summaries = SummariesOf(icsBefore);
        const QList<QByteArray> namedSummaries = SummariesOf(ics());
        QCOMPARE(summaries.size(), 13);
        QCOMPARE(namedSummaries.size(), summaries.size());
        for (qsizetype event = 0; event < summaries.size(); ++event) {
            QCOMPARE(namedSummaries[event], "For " + name.toUtf8() + ": " + summaries[event]);
        }

        // The PDF: its title and its heading.
        const QString pdf = files_.filePath("day.pdf");
        QVERIFY(output->SavePdfTo(pdf));
        const QString title = QStringLiteral("For %1: ").arg(name);
        QVERIFY2(PdfInfoTitle(pdf).startsWith(title), qPrintable(PdfInfoTitle(pdf)));
        QVERIFY2(PdfText(pdf, 1).simplified().contains(title.simplified()),
                 qPrintable(PdfText(pdf, 1)));
        QVERIFY(output->PrintedPage().Title.startsWith(title));

        // The clock picture's title, in SVG and PNG.
        QCOMPARE(SvgTitle(svg()), title + QStringLiteral("Organ clock"));
        QImage picture;
        QVERIFY(picture.loadFromData(png(), "PNG"));
        QCOMPARE(picture.text(QStringLiteral("Title")), title + QStringLiteral("Organ clock"));

        // No patient: as before, to the byte (a calendar's stamp aside).
        planner->Patients()->Choose(QString());
        QVERIFY(!planner->Patients()->Current());
        QCOMPARE(csv(), csvBefore);
        QCOMPARE(WithoutStamps(ics()), WithoutStamps(icsBefore));
        QCOMPARE(svg(), svgBefore);
        QCOMPARE(png(), pngBefore);
        QVERIFY(output->SavePdfTo(pdf));
        QVERIFY(!PdfInfoTitle(pdf).startsWith(u"For "));
        QVERIFY(!PdfText(pdf, 1).contains(name));
        for (const char* file : {"plan.csv", "plan.ics", "clock.svg", "clock.png", "day.pdf"}) {
            QVERIFY(QFile::remove(files_.filePath(file)));
        }
    }

    // One page with the date and every point of the Day view as text.
    void dayPdfHoldsTheDayAsText() {
        PlannerWindow* planner = OpenPlanner();
        const QString path = files_.filePath("day.pdf");
        QVERIFY(planner->Output()->SavePdfTo(path));
        QCOMPARE(PdfPages(path), 1);
        const QString text = PdfText(path);
        QVERIFY2(text.contains(QStringLiteral("Saturday 2003-12-06")), qPrintable(text));
        const DaySchedule& schedule = planner->Day()->Model()->Schedule();
        QCOMPARE(schedule.Rows.size(), std::size_t{13});
        // A cell beside the clock puts a point's label and hand over its
        // side: each line is text as a whole.
        const QString words = text.simplified();
        for (const ScheduleRow& row : schedule.Rows) {
            for (const ActivePoint& point : {row.Period.Woman, row.Period.Man}) {
                const QString label =
                    QString::fromStdString(std::string(LabelOf(point.PointIndex)));
                for (const QString& part :
                     {label + QStringLiteral(", ") + QString::fromLatin1(HandText(point)) + u',',
                      QString::fromLatin1(FaceText(point))}) {
                    QVERIFY2(words.contains(part), qPrintable(part));
                }
            }
        }
        for (const QString& line : planner->Day()->CodeLines()) {
            QVERIFY2(text.contains(line), qPrintable(line));
        }
        QFile::remove(path);
    }

    // A printed day has the screen's lines (the switch among them where the
    // clocks switch), is titled for the persons its table shows, and every
    // word on it, the organ clock's labels too, is at least 9 pt high.
    void dayPdfLinesTitleAndSize_data() {
        QTest::addColumn<QString>("zone");  // empty: the system's
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("solar");
        QTest::addColumn<bool>("classical");
        QTest::addColumn<QString>("title");
        QTest::newRow("Berlin, clocks back") << "Europe/Berlin" << QDate(2010, 10, 31) << false
                                             << false << "Sunday 2010-10-31, woman and man";
        QTest::newRow("Berlin, clocks forward, by the sun")
            << "Europe/Berlin" << QDate(2010, 3, 28) << true << false
            << "Sunday 2010-03-28, woman and man";
        QTest::newRow("St Johns, clocks back across midnight")
            << "America/St_Johns" << QDate(2010, 11, 6) << false << false
            << "Saturday 2010-11-06, woman and man";
        QTest::newRow("Lord Howe, half an hour back, classical points")
            << "Australia/Lord_Howe" << QDate(2026, 4, 5) << false << true
            << "Sunday 2026-04-05, woman and man";
        QTest::newRow("an ordinary day")
            << "" << QDate(2003, 12, 6) << false << false << "Saturday 2003-12-06, woman and man";
    }
    void dayPdfLinesTitleAndSize() {
        QFETCH(QString, zone);
        QFETCH(QDate, date);
        QFETCH(bool, solar);
        QFETCH(bool, classical);
        QFETCH(QString, title);
        PlannerWindow* planner = OpenPlanner();
        if (!zone.isEmpty()) {
            ZoneChooser* chooser = planner->Place()->Zone();
            chooser->lineEdit()->selectAll();
            QTest::keyClicks(chooser->lineEdit(), zone);
            QTest::keyClick(chooser->lineEdit(), Qt::Key_Return);
        }
        if (solar) planner->Place()->SetBasis({true, 13.4});
        planner->Day()->SetClassical(classical);
        planner->Day()->SetDate(FromQDate(date));
        const QString path = files_.filePath("day.pdf");
        QVERIFY(planner->Output()->SavePdfTo(path));
        QCOMPARE(PdfPages(path), 1);
        const QString text = PdfText(path).simplified();
        QStringList lines{title};
        lines << planner->Day()->CodeLines().at(0) << planner->Day()->CodeLines().at(2);
        const QString switchLine = planner->Day()->SwitchLine();
        QCOMPARE(switchLine.isEmpty(), planner->Day()->Model()->Schedule().Switches.empty());
        if (!switchLine.isEmpty()) lines << switchLine;
        for (const QString& line : lines) {
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" in ") + text));
        }
        // Every word at least 9 pt high: pdftotext's boxes span the font's
        // ascent and descent, a little more than its size; a word of the
        // clock turned along its sector has a box at least as high.
        const QString boxes = Poppler(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        QFile::remove(path);
        const QRegularExpression word(
            QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)<"));
        int seen = 0;
        for (auto match = word.globalMatch(boxes); match.hasNext();) {
            const auto found = match.next();
            const double width = found.captured(3).toDouble() - found.captured(1).toDouble();
            const double height = found.captured(4).toDouble() - found.captured(2).toDouble();
            // Turned any way, a word longer than high has a box no smaller
            // either way than its height.
            if (found.captured(5).size() >= 3) {
                QVERIFY2(std::min(width, height) >= 9.0,
                         qPrintable(found.captured(5) + u' ' + QString::number(width) + u'x' +
                                    QString::number(height)));
                ++seen;
            }
        }
        QVERIFY(seen > 100);
        // The clock's labels as the page draws them: none under 9 pt, none cut.
        const OrganClockLabels labels = OrganClock::LabelsIn(
            QRectF(0, 0, 480, 480), planner->Output()->PrintedPage().Clock.value(), QFont(), 9.0);
        QVERIFY(labels.SmallestPoints >= 9.0 - 0.01);
    }

    // The printed week carries the meridians as the screen's Week does: each
    // cell in its meridian's colour (the paper's), and the meridian named
    // under its row's title, for a printer without colours.
    void weekPdfCarriesTheMeridians_data() {
        QTest::addColumn<bool>("solar");
        QTest::newRow("by the clock") << false;
        QTest::newRow("by the sun") << true;
    }
    void weekPdfCarriesTheMeridians() {
        QFETCH(bool, solar);
        PlannerWindow* planner = OpenPlanner();
        if (solar) planner->Place()->SetBasis({true, 13.4});
        planner->Tabs()->setCurrentIndex(PlannerWindow::WeekTab);
        const PrintedPlan page = planner->Output()->PrintedPage();
        const WeekGridModel* model = planner->Week()->Model();
        QCOMPARE(page.Table.Fills.size(), static_cast<std::size_t>(model->rowCount()));
        QSet<QRgb> fills;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QStringList& cells = page.Table.Rows[static_cast<std::size_t>(row)];
            for (int column = 0; column < model->columnCount(); ++column) {
                const PeriodPoints* period = model->PeriodAt(model->index(row, column));
                QVERIFY(period != nullptr);
                const QColor fill = MeridianColor(period->Meridian, PaperPalette());
                QCOMPARE(page.Table.Fills[static_cast<std::size_t>(row)]
                                         [static_cast<std::size_t>(column) + 1],
                         fill);
                fills.insert(fill.rgb());
                const QString name = QString::fromLatin1(MeridianName(period->Meridian));
                QVERIFY2(
                    cells[0].endsWith(u'\n' + name) || cells[column + 1].endsWith(u'\n' + name),
                    qPrintable(cells.join(u'|')));
            }
        }
        QCOMPARE(fills.size(), 12);

        // On paper: one landscape page with every meridian's name, and the
        // fills where the cells are.
        const QString path = files_.filePath("week.pdf");
        QVERIFY(planner->Output()->SavePdfTo(path));
        QCOMPARE(PdfPages(path), 1);
        const QString text = PdfText(path).simplified();
        for (const std::string_view name : CycleTables::MeridianNames) {
            QVERIFY2(text.contains(QString::fromLatin1(name.data(), name.size())), name.data());
        }
        const QString picture = files_.filePath("week");
        Poppler(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                 QStringLiteral("-singlefile"), path, picture});
        const QImage image(picture + QStringLiteral(".png"));
        QFile::remove(path);
        QFile::remove(picture + QStringLiteral(".png"));
        QVERIFY(!image.isNull());
        QSet<QRgb> printed;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                for (const QRgb fill : std::as_const(fills)) {
                    const QColor seen = image.pixelColor(x, y);
                    const QColor wanted(fill);
                    if (std::abs(seen.red() - wanted.red()) +
                            std::abs(seen.green() - wanted.green()) +
                            std::abs(seen.blue() - wanted.blue()) <=
                        6) {
                        printed.insert(fill);
                    }
                }
            }
        }
        QCOMPARE(printed.size(), fills.size());
    }

    // The week grid is one landscape page.
    void weekPdfIsOneLandscapePage() {
        PlannerWindow* planner = OpenPlanner();
        planner->Tabs()->setCurrentIndex(PlannerWindow::WeekTab);
        const QString path = files_.filePath("week.pdf");
        QVERIFY(planner->Output()->SavePdfTo(path));
        QCOMPARE(PdfPages(path), 1);
        const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"))
                              .match(Poppler(QStringLiteral("pdfinfo"), {path}));
        QVERIFY(size.hasMatch());
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
        QVERIFY(PdfText(path).contains(QStringLiteral("2003-12-12")));
        QFile::remove(path);
    }

    // A year of one point for both persons runs over pages, each with the
    // header row and its number.
    void longFindListRepeatsItsHeader() {
        PlannerWindow* planner = OpenPlanner();
        planner->Tabs()->setCurrentIndex(PlannerWindow::FindTab);
        planner->Find()->SetPoint(*PointOfLabel("F3"));
        planner->Find()->SetDays(365);
        QTRY_VERIFY(!planner->Find()->Searching());
        const QString path = files_.filePath("find.pdf");
        QVERIFY(planner->Output()->SavePdfTo(path));
        const int pages = PdfPages(path);
        QVERIFY2(pages > 2, qPrintable(QString::number(pages)));
        int rows = 0;
        for (int page = 1; page <= pages; ++page) {
            const QString text = PdfText(path, page);
            QVERIFY2(text.contains(QStringLiteral("Hand and side")), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)));
            rows += static_cast<int>(
                text.count(QRegularExpression(QStringLiteral("\\b(Woman|Man)\\b"))));
        }
        QCOMPARE(rows, planner->Find()->Results()->model()->rowCount());
        QFile::remove(path);
    }

    // Ctrl+P opens the preview of the shown view.
    void printPreviewOpens() {
        PlannerWindow* planner = OpenPlanner();
        bool seen = false;
        QTimer::singleShot(200, this, [&seen] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* preview = qobject_cast<QPrintPreviewDialog*>(window);
                    preview != nullptr && preview->isVisible()) {
                    seen = true;
                    preview->reject();
                }
            }
        });
        QTest::keyClick(planner, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(seen);
    }

    // Pictures at the size asked for, PNG as pixels and SVG as a drawing.
    void clockPictures_data() {
        QTest::addColumn<bool>("svg");
        QTest::addColumn<int>("side");
        QTest::newRow("png 512") << false << 512;
        QTest::newRow("png 2048") << false << 2048;
        QTest::newRow("svg 1024") << true << 1024;
    }
    void clockPictures() {
        QFETCH(bool, svg);
        QFETCH(int, side);
        PlannerWindow* planner = OpenPlanner();
        const QString path = files_.filePath(svg ? "clock.svg" : "clock.png");
        QVERIFY(planner->Output()->SaveClockTo(path, side,
                                               svg ? PictureFormat::Svg : PictureFormat::Png));
        if (svg) {
            const QByteArray text = ReadAll(path);
            QVERIFY(text.contains("<svg"));
            QVERIFY(text.contains(QStringLiteral("viewBox=\"0 0 %1 %1\"").arg(side).toLatin1()));
            // Texts stay text in the drawing: every sector's point label.
            for (const PeriodPoints& period : planner->Day()->Model()->Schedule().Periods) {
                const std::string_view label = LabelOf(period.Point);
                QVERIFY(
                    text.contains(QByteArray(label.data(), static_cast<qsizetype>(label.size()))));
            }
        } else {
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray("png"));
            QCOMPARE(reader.size(), QSize(side, side));
            // Paper colours under a dark desktop: white round the dial, a
            // light sector fill.
            const QPalette desktop = QApplication::palette();
            QApplication::setPalette(QPalette(QColor(0x30, 0x30, 0x30)));
            const QString dark = files_.filePath("dark.png");
            QVERIFY(planner->Output()->SaveClockTo(dark, side, PictureFormat::Png));
            QApplication::setPalette(desktop);
            const QImage image(dark);
            QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
            QVERIFY(image.pixelColor(side / 2, side / 5).lightnessF() > 0.6);
            QFile::remove(dark);
        }
        QFile::remove(path);
    }

    // Ctrl+Shift+C puts the same picture on the clipboard as Save clock
    // picture writes at its default size.
    void clockPictureCopied() {
        PlannerWindow* planner = OpenPlanner();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(planner, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(DefaultPictureSide, DefaultPictureSide));
        const QString path = files_.filePath("clock.png");
        QVERIFY(planner->Output()->SaveClockTo(path, DefaultPictureSide, PictureFormat::Png));
        QVERIFY(copied.convertToFormat(QImage::Format_ARGB32) ==
                QImage(path).convertToFormat(QImage::Format_ARGB32));
        QFile::remove(path);
    }

    // A file that cannot be written: a message naming it and the reason,
    // and nothing left behind, neither the file nor a temporary.
    void unwritableFilesAreReported_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("directory");
        QTest::newRow("no such folder")
            << QStringLiteral("missing/plan.ics") << QStringLiteral("No such file");
        QTest::newRow("read-only system")
            << QStringLiteral("/proc/plan.ics") << QStringLiteral("Permission denied");
        QTest::newRow("full disk")
            << QStringLiteral("/dev/full") << QStringLiteral("No space left");
    }
    void unwritableFilesAreReported() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        PlannerWindow* planner = OpenPlanner();
        QTemporaryDir scratch;
        QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("folder")));
        const QString target = QDir(scratch.path()).filePath(path);
        const bool wasDevice = QFileInfo(target).exists() && !QFileInfo(target).isFile();
        BoxCatcher catcher(planner);
        QVERIFY(!planner->Output()->ExportTo(target, ExportFormat::Calendar));
        QTRY_VERIFY(catcher.First().Seen);
        const CaughtBox box = catcher.First();
        QCOMPARE(box.Icon, QMessageBox::Warning);
        QVERIFY2(box.Text.contains(target), qPrintable(box.Text));
        QVERIFY2(box.Text.contains(reason), qPrintable(box.Text));
        QVERIFY(box.Text.section(u'\n', 1).trimmed().size() > 3);  // a reason is given
        QCOMPARE(box.Format, Qt::PlainText);
        // Only the folder made above remains; the device is still a device.
        QCOMPARE(
            QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("folder")});
        QVERIFY(QDir(QDir(scratch.path()).filePath(QStringLiteral("folder")))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        if (wasDevice) {
            QVERIFY(QFileInfo(target).exists() && !QFileInfo(target).isFile());
        } else if (!QFileInfo(target).isDir()) {
            QVERIFY(!QFileInfo::exists(target));
        }
    }

    // A save that fails asks again with the same name, in a folder worth
    // looking into; only a written file sets where the next dialog opens.
    void failedSaveAsksAgain_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a system folder")
            << QStringLiteral("/proc/kelvaro.ics") << QStringLiteral("Permission denied");
        QTest::newRow("no such folder")
            << QStringLiteral("missing/plan.ics") << QStringLiteral("No such file or directory");
        // Typed without a suffix: the device itself, written in place, not "/dev/full.ics".
        QTest::newRow("a full device")
            << QStringLiteral("/dev/full") << QStringLiteral("No space left on device");
    }
    void failedSaveAsksAgain() {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        const QString target = QDir(files_.path()).filePath(typed);
        PlannerWindow* planner = OpenPlanner();
        const QString first = files_.filePath(QStringLiteral("first.ics"));
        AnswerNextFileDialog([&](QFileDialog* dialog) { SaveAs(dialog, first); });
        planner->Output()->ExportAction()->trigger();
        // A new file gets the permissions the umask gives, not a temporary's 0600.
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(first).constData(), &status), 0);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(status.st_mode & 0777, 0666 & ~mask);
        QVERIFY(QFile::remove(first));

        BoxCatcher catcher(planner);
        QString askedName;
        QString askedFolder;
        AnswerNextFileDialog([&](QFileDialog* dialog) {
            AnswerNextFileDialog([&](QFileDialog* again) {
                askedName = again->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                askedFolder = again->directory().absolutePath();
                again->reject();
            });
            // An existing device is confirmed as the user would.
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            SaveAs(dialog, target);
        });
        planner->Output()->ExportAction()->trigger();
        QCOMPARE(catcher.Caught().size(), 1);
        QVERIFY2(catcher.First().Text.contains(QDir::toNativeSeparators(target)),
                 qPrintable(catcher.First().Text));
        QVERIFY2(catcher.First().Text.contains(reason), qPrintable(catcher.First().Text));
        QCOMPARE(askedName, QFileInfo(target).fileName());
        QCOMPARE(askedFolder, QDir(files_.path()).absolutePath());

        QString nextFolder;
        AnswerNextFileDialog([&](QFileDialog* dialog) {
            nextFolder = dialog->directory().absolutePath();
            dialog->reject();
        });
        planner->Output()->ExportAction()->trigger();
        QCOMPARE(nextFolder, QDir(files_.path()).absolutePath());
        QCOMPARE(QDir(files_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A write the system stops part-way through (the file size limit here,
    // a full disk alike) is told in the system's words, never as an unknown
    // error, and leaves neither the file nor a temporary behind.
    void stoppedWriteNamesTheReason() {
        PlannerWindow* planner = OpenPlanner();
        planner->Tabs()->setCurrentIndex(PlannerWindow::WeekTab);
        QTemporaryDir scratch;
        const QString target = QDir(scratch.path()).filePath(QStringLiteral("week.ics"));
        BoxCatcher catcher(planner);
        bool written = true;
        {
            const FileSizeLimit limit(1024);
            written = planner->Output()->ExportTo(target, ExportFormat::Calendar);
        }
        QVERIFY(!written);
        QTRY_VERIFY(catcher.First().Seen);
        const QString text = catcher.First().Text;
        QVERIFY2(text.contains(target) && text.contains(QStringLiteral("File too large")),
                 qPrintable(text));
        QCOMPARE(
            QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
    }

    // A named pipe nobody reads is refused at once, with a message; the
    // window never waits for a reader.
    void namedPipeRefusedAtOnce() {
        PlannerWindow* planner = OpenPlanner();
        QTemporaryDir scratch;
        const QString pipe = QDir(scratch.path()).filePath(QStringLiteral("plan.ics"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        BoxCatcher catcher(planner);
        PipeRescue rescue(QFile::encodeName(pipe));
        QElapsedTimer clock;
        clock.start();
        const bool written = planner->Output()->ExportTo(pipe, ExportFormat::Calendar);
        rescue.Finish();
        QVERIFY2(!rescue.Rescued(), "the write waited for a reader");
        QVERIFY(!written);
        QVERIFY(clock.elapsed() < 5000);
        QTRY_VERIFY(catcher.First().Seen);
        QVERIFY2(catcher.First().Text.contains(pipe), qPrintable(catcher.First().Text));
        QVERIFY2(catcher.First().Text.contains(QStringLiteral("named pipe")),
                 qPrintable(catcher.First().Text));
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    }

    // By the sun at a longitude: the Day table is the core's solar schedule,
    // the current period is the sun's, Week and Find follow, the header says
    // how far and that the main window keeps the clock; the choice is kept.
    void solarTimeInTheViews() {
        now_ = {2003, 12, 6, 14, 59};  // the sun reads 15:01 at 13.40° E
        PlannerWindow* planner = OpenPlanner();
        const DaySchedule byClock = planner->Day()->Model()->Schedule();
        QVERIFY(planner->TimeHeader()->isHidden());
        planner->Place()->Longitude()->SetValue(13.40);
        planner->Place()->Switch()->setChecked(true);

        const ZoneRules zone = PlannerLocalZone();
        const TimeBasis sun{true, 13.40};
        const DaySchedule expected = ScheduleOf({2003, 12, 6}, zone, sun);
        const DaySchedule& shown = planner->Day()->Model()->Schedule();
        QCOMPARE(shown.Rows.size(), expected.Rows.size());
        QVERIFY(shown.Rows[1].Interval != byClock.Rows[1].Interval);
        const QAbstractItemModel* table = planner->Day()->Table()->model();
        for (std::size_t i = 0; i < expected.Rows.size(); ++i) {
            QCOMPARE(shown.Rows[i].Interval, expected.Rows[i].Interval);
            QCOMPARE(shown.Rows[i].Period.HourCode, expected.Rows[i].Period.HourCode);
            QVERIFY(table->index(static_cast<int>(i), DayTableModel::IntervalColumn)
                        .data()
                        .toString()
                        .startsWith(IntervalText(expected.Rows[i].Interval)));
        }
        const int sunPeriod = DoubleHourOf(15 * 60 + 1);
        QVERIFY(sunPeriod != DoubleHourOf(14 * 60 + 59));
        const int current = planner->Day()->Model()->CurrentRow();
        QVERIFY(current >= 0);
        QCOMPARE(shown.Rows[static_cast<std::size_t>(current)].Period.DoubleHour, sunPeriod);
        QCOMPARE(planner->Day()->Clock()->Content().HighlightedPeriod, sunPeriod);

        QTRY_VERIFY(!planner->Find()->Searching());
        const SearchResult found = planner->Find()->Result();
        QCOMPARE(found.Found.size(),
                 FindActivePeriods(*planner->Find()->Point(), {2003, 12, 6}, 30, zone, sun)
                     .Found.size());
        QCOMPARE(found.Found.front().Interval,
                 FindActivePeriods(*planner->Find()->Point(), {2003, 12, 6}, 30, zone, sun)
                     .Found.front()
                     .Interval);
        planner->Tabs()->setCurrentIndex(PlannerWindow::WeekTab);
        const QString path = files_.filePath("solar-week.ics");
        QVERIFY(planner->Output()->ExportTo(path, ExportFormat::Calendar));
        int solarRows = 0;
        for (int day = 0; day < 7; ++day) {
            solarRows +=
                static_cast<int>(ScheduleOf(*AddDays({2003, 12, 6}, day), zone, sun).Rows.size());
        }
        QCOMPARE(CalendarEvents(ReadAll(path)), solarRows);
        QFile::remove(path);

        // By the sun the grid holds each date's own rows; a cell names its
        // row's interval, which moves through the week.
        const WeekGridModel* grid = planner->Week()->Model();
        int movedCells = 0;
        for (int column = 0; column < grid->columnCount(); ++column) {
            const CalendarDate date = *AddDays({2003, 12, 6}, column);
            const DaySchedule day = ScheduleOf(date, zone, sun);
            for (int row = 0; row < static_cast<int>(day.Rows.size()); ++row) {
                const QString interval =
                    IntervalText(day.Rows[static_cast<std::size_t>(row)].Interval);
                const QString tip = grid->index(row, column).data(Qt::ToolTipRole).toString();
                QVERIFY2(tip.startsWith(LongDateText(date) + QStringLiteral(", ") + interval +
                                        QStringLiteral(": ")),
                         qPrintable(tip));
                QVERIFY(grid->index(row, column).data().toString().startsWith(interval));
                movedCells +=
                    column > 0 && interval != IntervalText(ScheduleOf({2003, 12, 6}, zone, sun)
                                                               .Rows[static_cast<std::size_t>(row)]
                                                               .Interval)
                        ? 1
                        : 0;
            }
        }
        QVERIFY(movedCells > 0);

        QVERIFY(planner->TimeHeader()->isVisible());
        QCOMPARE(planner->TimeHeader()->text(),
                 QStringLiteral("True solar time at 13.40° E: the periods start about 2 minutes "
                                "before the hour on the clock today. The main window keeps the "
                                "clock time."));

        planner->close();
        planner_.reset();
        PlannerWindow* again = OpenPlanner();
        QVERIFY(again->Place()->Switch()->isChecked());
        QCOMPARE(again->Place()->Longitude()->Value(), 13.40);
        QCOMPARE(again->Day()->Model()->Schedule().Rows.size(), expected.Rows.size());
    }

    // The header's words for a shift before, after and under a minute,
    // worked out by hand from the rule for noon in Berlin.
    void solarHeadline_data() {
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        // 12:00 CET - 60 + 53.60 + 8.81 (equation of time) = 12:02.41
        QTest::newRow("east, before") << 13.40 << QDate(2003, 12, 6)
                                      << QStringLiteral(
                                             "True solar time at 13.40° E: the "
                                             "periods start about 2 minutes before the "
                                             "hour on the clock today.");
        // 12:00 CET - 60 + 51.60 + 8.81 = 12:00.41
        QTest::newRow("on the hour") << 12.90 << QDate(2003, 12, 6)
                                     << QStringLiteral(
                                            "True solar time at 12.90° E: the "
                                            "periods start on the hour on the clock "
                                            "today.");
        // 12:00 CEST - 120 - 33.00 - 3.55 = 09:23.45, 157 minutes behind
        QTest::newRow("west, after, another day")
            << -8.25 << QDate(2004, 7, 1)
            << QStringLiteral(
                   "True solar time at 8.25° W: the periods start about 2 h 37 min "
                   "after the hour on the clock on 2004-07-01.");
    }
    void solarHeadline() {
        QFETCH(double, longitude);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        const CalendarDate day = FromQDate(date);
        const bool today = day == CalendarDate{2003, 12, 6};
        QCOMPARE(SolarHeadline(PlanTime{PlannerLocalZone(), {true, longitude}}, day, today),
                 expected + QStringLiteral(" The main window keeps the clock time."));
    }

 private:
    PlannerWindow* OpenPlanner() {
        planner_ = std::make_unique<PlannerWindow>(PlannerHost(ClockShowing(&now_)));
        planner_->show();
        planner_->activateWindow();
        if (!QTest::qWaitForWindowActive(planner_.get())) {
            qWarning("the Planner did not become active");
        }
        return planner_.get();
    }

    QTemporaryDir configHome_;
    QTemporaryDir files_;
    LocalDateTime now_;
    std::unique_ptr<PlannerWindow> planner_;
    ModalWatchdog watchdog_;
};

KELVARO_UI_TEST_MAIN(PlanExportTest)
#include "tst_planexport.moc"
