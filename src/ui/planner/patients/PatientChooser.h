// The Planner's "For:" chooser: whom the plan is for. A name typed that is
// new is a patient for this window's life; "Keep in my list" stores the
// chosen patient in the patient list file, "Remove" takes it out and
// "Forget all" removes the file. The list is read once, when the window is
// made; a file that cannot be read is refused, its reason told once, and
// left as it is until the user changes the list and agrees to replace it.
// The window sets the Woman / Man switch from the patient chosen and tells
// the chooser when the switch changes.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "PatientList.h"

class QAction;
class QComboBox;
class QToolButton;

namespace kelvaro {

class PatientChooser : public QWidget {
    Q_OBJECT

 public:
    // Answers a yes-or-no question; a message box unless replaced.
    using Asker = std::function<bool(const QString& question)>;

    explicit PatientChooser(QWidget* parent = nullptr, QString path = PatientListPath());

    // The patient chosen; none when the field is empty.
    const std::optional<Patient>& Current() const { return current_; }
    QString CurrentName() const { return current_ ? current_->Name : QString(); }
    // The patients the list file holds, as last read or written.
    const std::vector<Patient>& Kept() const { return kept_; }
    // Why the list file was refused; empty when it was read.
    const QString& Problem() const { return problem_; }

    QComboBox* Field() const { return field_; }
    QAction* KeepAction() const { return keep_; }
    QAction* RemoveAction() const { return remove_; }
    QAction* ForgetAllAction() const { return forgetAll_; }
    void SetAsker(Asker asker) { ask_ = std::move(asker); }

    // Chooses the patient a typed text names: a kept one by its name, a new
    // one with the switch's person, none for an empty text.
    void Choose(const QString& text);
    // The switch changed: the chosen patient now has that person.
    void SetPerson(bool isMan);
    void Keep();
    void Remove();
    void ForgetAll();

 signals:
    // Another patient or none was chosen.
    void PatientChanged(const std::optional<Patient>& patient);
    // Something the user should read, for the window's notice line.
    void Notice(const QString& text);

 private:
    // The constructor's steps, in the order the chooser is built.
    void CreateField();
    QToolButton* CreateListMenu();
    void LoadList();
    void ConnectControls();

    // False when the user would rather keep a file that could not be read.
    bool MayReplaceRefusedFile();
    // Writes the list; true when written, else the reason is told.
    bool Store(std::vector<Patient> patients);
    void Fill();

    QString path_;
    std::vector<Patient> kept_;
    std::vector<Patient> windowOnly_;  // typed, not kept
    std::optional<Patient> current_;
    bool switchIsMan_ = false;
    QString problem_;
    Asker ask_;
    QComboBox* field_;
    QAction* keep_;
    QAction* remove_;
    QAction* forgetAll_;
};

}  // namespace kelvaro
