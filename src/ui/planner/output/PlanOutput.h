// The Planner's ways out: export the shown view (Ctrl+E), print it through
// a preview (Ctrl+P), save it as PDF, and copy (Ctrl+Shift+C) or save a
// picture of the organ clock. The clock goes on paper and into pictures
// without the screen's selection, and with the current time only when its
// menu entry asks for it. The window hands in what its current view
// shows and whom it is for; the dialogs ask where, the ...To functions
// write (the tests call those), every file through the safe write with a
// message on failure.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "ClockPicture.h"
#include "PlanExport.h"
#include "PrintedPlan.h"

class QAction;
class QWidget;

namespace kelvaro {

class PlanOutput : public QObject {
    Q_OBJECT

 public:
    enum class Outcome { Written, Failed, Cancelled };

    struct Sources {
        std::function<PlanRows()> Rows;
        std::function<PrintedPlan()> Page;
        std::function<OrganClockContent()> Clock;
        // Whom the plan is for, or empty; named on every way out.
        std::function<QString()> Patient;
    };

    PlanOutput(QWidget* window, Sources sources);

    QAction* ExportAction() const { return export_; }
    QAction* PrintAction() const { return print_; }
    QAction* PdfAction() const { return pdf_; }
    QAction* CopyClockAction() const { return copyClock_; }
    QAction* SaveClockAction() const { return saveClock_; }
    // Checked: the current time's hand and period go on paper and pictures.
    QAction* ClockNowAction() const { return clockNow_; }
    // Checked: exported calendars remind ReminderMinutes() before each period.
    QAction* RemindersAction() const { return reminders_; }
    // The times before a period that an export's reminders can take, one
    // checked; choosing one also switches the reminders on.
    const QList<QAction*>& ReminderTimeActions() const { return reminderTimes_; }
    int ReminderMinutes() const { return reminderMinutes_; }
    // One of ExportReminderChoices; another time is ignored.
    void SetReminderMinutes(int minutes);

    // The clock and the page as they go on paper and into pictures, and
    // the rows as they go into files.
    OrganClockContent PictureClock() const;
    PrintedPlan PrintedPage() const;
    PlanRows ExportedRows() const;
    QString Patient() const;

    // True when written; otherwise the user has been told why.
    bool ExportTo(const QString& path, ExportFormat format) const;
    bool SavePdfTo(const QString& path) const;
    bool SaveClockTo(const QString& path, int side, PictureFormat format) const;

    void Export();
    void Print();
    void SavePdf();
    void SaveClockPicture();

 private:
    // Writes the chosen path with the chosen filter's index.
    using Writer = std::function<Outcome(const QString& path, int chosen)>;

    // The desktop's save dialog, opened on `start`; empty when cancelled.
    // The chosen filter's suffix is added to a name typed without one.
    QString AskSavePath(const QString& title, const QString& start, const QStringList& filters,
                        int* chosen);
    // Asks for a path and writes it until written or cancelled; after a
    // failure the dialog opens again on the same name.
    void SaveThroughDialog(const QString& title, const QString& name, const QStringList& filters,
                           const Writer& write);
    std::optional<int> AskPictureSide();

    QWidget* window_;
    Sources sources_;
    QString folder_;
    QAction* export_;
    QAction* print_;
    QAction* pdf_;
    QAction* copyClock_;
    QAction* saveClock_;
    QAction* clockNow_;
    QAction* reminders_;
    QList<QAction*> reminderTimes_;
    int reminderMinutes_ = 0;
};

}  // namespace kelvaro
