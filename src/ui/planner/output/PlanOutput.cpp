// The print preview paints the plan as it was when Ctrl+P was pressed; the
// dialog is modal, so the views cannot change under it. The folder of the
// last file saved is offered next time within the session; a failed save
// asks again with the same name.
#include "PlanOutput.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

#include "AtomicFile.h"
#include "PatientTitle.h"
#include "PlainFileIcons.h"
#include "PlanPrinter.h"
#include "ReminderTimes.h"
#include "SystemFolders.h"

namespace kelvaro {

namespace {

// The window is the action's parent and so deletes it. An empty key sequence is allowed and leaves
// the action without a shortcut.
QAction* MakeAction(QWidget* window, const char* name, const QString& text,
                    const QKeySequence& keys, const QString& tip) {
    // No mnemonics: the tabs and the views have taken the useful letters.
    auto* action = new QAction(text, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // With keys the tip reads "Print the shown view, with a preview (Ctrl+P)"; without them no
    // empty brackets are added.
    action->setToolTip(keys.isEmpty() ? tip
                                      : tip + QStringLiteral(" (") +
                                            keys.toString(QKeySequence::NativeText) + u')');
    // A shortcut works only once its action is attached to a widget. Attached to the window, it
    // answers wherever the focus is inside that window.
    window->addAction(action);
    return action;
}

// "iCalendar (*.ics)" -> "ics".
QString SuffixOfFilter(const QString& filter) {
    // The two characters of "*." are skipped, leaving "ics)", and the closing bracket is chopped
    // off. A filter without "*." yields an empty suffix.
    const qsizetype star = filter.lastIndexOf(QStringLiteral("*."));
    return star < 0 ? QString() : filter.mid(star + 2).chopped(1);
}

// Only success or failure can come from a write; Cancelled is returned by a writer that asks the
// user something more first.
PlanOutput::Outcome OutcomeOf(bool written) {
    return written ? PlanOutput::Outcome::Written : PlanOutput::Outcome::Failed;
}

}  // namespace

// Builds the actions and connects them. The window is parent of this object and of the actions
// made directly here, so the stored pointers need no deleting. The first dialog opens in the
// user's documents folder.
PlanOutput::PlanOutput(QWidget* window, Sources sources)
    : QObject(window),
      window_(window),
      sources_(std::move(sources)),
      folder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
    export_ = MakeAction(window, "ExportAction", tr("Export…"), QKeySequence(Qt::CTRL | Qt::Key_E),
                         tr("Save the shown view as a calendar file or a CSV table"));
    print_ = MakeAction(window, "PrintAction", tr("Print…"), QKeySequence::Print,
                        tr("Print the shown view, with a preview"));
    pdf_ = MakeAction(window, "PdfAction", tr("Save as PDF…"), {},
                      tr("Save the shown view as a PDF document"));
    copyClock_ = MakeAction(window, "CopyClockAction", tr("Copy clock picture"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                            tr("Copy a picture of the organ clock"));
    saveClock_ = MakeAction(window, "SaveClockAction", tr("Save clock picture…"), {},
                            tr("Save a picture of the organ clock as PNG or SVG"));
    // A plain switch with nothing connected to it: its state is read whenever a clock is prepared,
    // so a change counts from the next output on.
    clockNow_ = new QAction(tr("Pictures with the current time"), window);
    clockNow_->setObjectName(QStringLiteral("ClockNowAction"));
    clockNow_->setCheckable(true);
    clockNow_->setToolTip(tr("Print and save the clock with the hand and the current period"));
    reminders_ = new QAction(window);
    reminders_->setObjectName(QStringLiteral("RemindersAction"));
    reminders_->setCheckable(true);
    reminders_->setToolTip(tr("Exported calendars remind before each period"));
    // An action group is exclusive by default, so checking one time unchecks the one before it.
    auto* times = new QActionGroup(this);
    for (const int minutes : ExportReminderChoices) {
        QAction* time = times->addAction(tr("%1 minutes before").arg(minutes));
        time->setObjectName(QStringLiteral("ReminderTime%1").arg(minutes));
        time->setCheckable(true);
        // The signal is triggered, not toggled: it comes from the user's choice and not from
        // setChecked(). Setting the time in code therefore leaves the reminders switched as they
        // were.
        connect(time, &QAction::triggered, this, [this, minutes] {
            SetReminderMinutes(minutes);
            reminders_->setChecked(true);
        });
        // Kept in the order of ExportReminderChoices, because SetReminderMinutes finds the action
        // by the index of its time.
        reminderTimes_ << time;
    }
    // Must come after the loop and after reminders_ is made: it checks one of the time actions and
    // gives reminders_ its text, which is not set before this.
    SetReminderMinutes(DefaultReminderMinutes);
    connect(export_, &QAction::triggered, this, &PlanOutput::Export);
    connect(print_, &QAction::triggered, this, &PlanOutput::Print);
    connect(pdf_, &QAction::triggered, this, &PlanOutput::SavePdf);
    connect(copyClock_, &QAction::triggered, this,
            [this] { CopyClockPicture(PictureClock(), Patient()); });
    connect(saveClock_, &QAction::triggered, this, &PlanOutput::SaveClockPicture);
}

// Asks the window for its clock at each call, so the picture follows the view and the switch as
// they are at that moment.
OrganClockContent PlanOutput::PictureClock() const {
    return PictureContent(sources_.Clock(), clockNow_->isChecked());
}

// This source may be left unset, which counts as no patient. Rows, Page and Clock are called
// without such a test and must be set.
QString PlanOutput::Patient() const { return sources_.Patient ? sources_.Patient() : QString(); }

PlanRows PlanOutput::ExportedRows() const {
    PlanRows rows = sources_.Rows();
    rows.Patient = Patient();
    return rows;
}

PrintedPlan PlanOutput::PrintedPage() const {
    PrintedPlan plan = sources_.Page();
    // The title is the PDF's title and the print job's name too.
    plan.Title = TitleForPatient(plan.Title, Patient());
    // A plan without a clock stays without one; the switch for the current time never adds it.
    if (plan.Clock) {
        plan.Clock = PictureContent(*plan.Clock, clockNow_->isChecked());
    }
    return plan;
}

// Keeps the checked action, the stored minutes and the menu text in step. A time that is not among
// the choices returns before any of the three changes.
void PlanOutput::SetReminderMinutes(int minutes) {
    const auto choice =
        std::find(ExportReminderChoices.begin(), ExportReminderChoices.end(), minutes);
    if (choice == ExportReminderChoices.end()) return;
    reminderTimes_[static_cast<int>(choice - ExportReminderChoices.begin())]->setChecked(true);
    reminderMinutes_ = minutes;
    reminders_->setText(tr("Add reminders (%1 minutes before)").arg(minutes));
}

// Without a checked reminder action the alarm is empty, which is different from an alarm of zero
// minutes.
bool PlanOutput::ExportTo(const QString& path, ExportFormat format) const {
    const std::optional<int> alarm =
        reminders_->isChecked() ? std::optional<int>(reminderMinutes_) : std::nullopt;
    return SaveWithMessage(window_, path, ExportBytes(ExportedRows(), format, alarm));
}

bool PlanOutput::SavePdfTo(const QString& path) const {
    return SaveWithMessage(window_, path, PdfOfPlan(PrintedPage()));
}

bool PlanOutput::SaveClockTo(const QString& path, int side, PictureFormat format) const {
    return SaveWithMessage(window_, path,
                           ClockPictureBytes(PictureClock(), side, format, Patient()));
}

// The index in `chosen` goes both ways: it preselects a filter, and on acceptance receives the one
// the user left selected. A cancelled dialog leaves it as it was.
QString PlanOutput::AskSavePath(const QString& title, const QString& start,
                                const QStringList& filters, int* chosen) {
    // The icons go by name and kind only, so a folder of special files
    // (/proc, /dev) is listed without a read of any of them.
    PlainFileIcons icons;
    // One path carries both the folder to open and the name to offer; they are taken apart here.
    const QFileInfo startInfo(start);
    QFileDialog dialog(window_, title, startInfo.absolutePath(),
                       filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    // The dialog does not take ownership of the provider. It is declared before the dialog and so
    // is destroyed after it.
    dialog.setIconProvider(&icons);
    dialog.selectNameFilter(filters.value(*chosen));
    dialog.selectFile(startInfo.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty()) {
        return {};
    }
    *chosen = std::max<int>(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
    // A device named as it stands (/dev/null, /dev/full) is written in
    // place, not taken for a file name that lacks its suffix.
    const QFileInfo typed(path);
    // Something that exists but is neither a regular file nor a folder, such as a character device
    // or a pipe.
    const bool device = typed.exists() && !typed.isFile() && !typed.isDir();
    // With the CSV filter "plan" becomes "plan.csv", while "plan.txt" already has a suffix and is
    // kept.
    if (typed.suffix().isEmpty() && !device) {
        path += u'.' + SuffixOfFilter(filters.value(*chosen));
    }
    return path;
}

void PlanOutput::SaveThroughDialog(const QString& title, const QString& name,
                                   const QStringList& filters, const Writer& write) {
    // Lives outside the loop, so a repeated dialog opens with the filter chosen last.
    int chosen = 0;
    QString start = QDir(folder_).filePath(name);
    for (;;) {
        const QString path = AskSavePath(title, start, filters, &chosen);
        if (path.isEmpty()) {
            return;
        }
        // QFileInfo looks at the disk when first asked, so the test after a successful write sees
        // the file just made.
        const QFileInfo saved(path);
        switch (write(path, chosen)) {
            case Outcome::Cancelled:
                return;
            case Outcome::Written:
                // Only a real file in one of the user's folders sets where the
                // next dialog opens: never /dev after /dev/null, never /proc.
                if (saved.isFile() && IsDocumentFolder(saved.absolutePath())) {
                    folder_ = saved.absolutePath();
                }
                return;
            case Outcome::Failed:
                // The user has been told why; the same name again, to put it
                // elsewhere, in its own folder if that is one to look into.
                start = QDir(SystemFileSystemOf(saved.absolutePath()).isEmpty() &&
                                     QFileInfo(saved.absolutePath()).isDir()
                                 ? saved.absolutePath()
                                 : folder_)
                            .filePath(saved.fileName());
                // Leaves the switch but not the loop, so the dialog opens again from the new
                // start.
                break;
        }
    }
}

void PlanOutput::Export() {
    const QStringList filters{tr("iCalendar (*.ics)"), tr("CSV table (*.csv)")};
    SaveThroughDialog(tr("Export"), sources_.Rows().BaseName + QStringLiteral(".ics"), filters,
                      [this](const QString& path, int chosen) {
                          // The index follows the order of the filters above: 0 is the calendar, 1
                          // the table.
                          const ExportFormat byFilter =
                              chosen == 1 ? ExportFormat::Table : ExportFormat::Calendar;
                          // The name's suffix goes before the filter: "day.csv" is written as a
                          // table even with the calendar filter selected.
                          return OutcomeOf(ExportTo(path, FormatOfName(path, byFilter)));
                      });
}

void PlanOutput::SavePdf() {
    SaveThroughDialog(tr("Save as PDF"), sources_.Rows().BaseName + QStringLiteral(".pdf"),
                      {tr("PDF document (*.pdf)")},
                      [this](const QString& path, int) { return OutcomeOf(SavePdfTo(path)); });
}

void PlanOutput::Print() {
    // Taken once and kept until the preview closes, since the paint handler below holds a
    // reference to it.
    const PrintedPlan plan = PrintedPage();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(plan.Title);
    // Orientation and margins are set before the preview is built on this printer, so it opens
    // with them.
    PreparePage(printer, plan);
    QPrintPreviewDialog preview(&printer, window_);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(tr("Print preview"));
    // The preview can ask for painting more than once, for instance after a change of page layout;
    // each time the same plan is painted anew.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&plan](QPrinter* device) { PaintPlan(*device, plan); });
    preview.exec();
}

void PlanOutput::SaveClockPicture() {
    const QStringList filters{tr("PNG image (*.png)"), tr("SVG drawing (*.svg)")};
    // The picture's L and R are a person's hands, so its name says whose.
    const QString person = PictureClock().IsMan ? QStringLiteral("man") : QStringLiteral("woman");
    // For example "kelvaro-2003-12-06-woman-clock.png".
    const QString name = sources_.Rows().BaseName + u'-' + person + QStringLiteral("-clock.png");
    std::optional<int> side;  // asked once, kept when the file is asked again
    SaveThroughDialog(
        tr("Save clock picture"), name, filters, [this, &side](const QString& path, int chosen) {
            // The size is asked after the path, inside the writer. Cancelling that question ends
            // the whole save, and nothing is written.
            if (!side) {
                side = AskPictureSide();
                if (!side) {
                    return Outcome::Cancelled;
                }
            }
            // As with the export, the typed suffix decides and the filter only fills in for a
            // suffix that names no format.
            const auto format =
                PictureFormatOfName(path, chosen == 1 ? PictureFormat::Svg : PictureFormat::Png);
            return OutcomeOf(SaveClockTo(path, *side, format));
        });
}

// Offers the sides as texts such as "1024 x 1024 pixels" and finds the number again by position,
// so the texts must stay in the order of PictureSides.
std::optional<int> PlanOutput::AskPictureSide() {
    QStringList sides;
    for (const int side : PictureSides) {
        sides << tr("%1 x %1 pixels").arg(side);
    }
    bool ok = false;
    const qsizetype defaultIndex =
        std::find(PictureSides.begin(), PictureSides.end(), DefaultPictureSide) -
        PictureSides.begin();
    // The list is not editable, so an accepted answer is one of the texts offered and its index
    // below is valid.
    const QString side = QInputDialog::getItem(window_, tr("Picture size"), tr("&Size:"), sides,
                                               static_cast<int>(defaultIndex), false, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return PictureSides[static_cast<std::size_t>(sides.indexOf(side))];
}

}  // namespace kelvaro
