// The field's list holds the kept patients and then those typed in this
// window; its first, empty entry is no patient. Every change of the file
// goes through Store, so the refused file is replaced only after asking.
#include "PatientChooser.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

namespace kelvaro {

namespace {

// Only a pressed Yes gives true; No, Escape and closing the box all count as a refusal.
bool AskWithBox(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, PatientChooser::tr("Kelvaro Planner"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Names and reasons are shown as written, never read as markup.
    box.setTextFormat(Qt::PlainText);
    // Enter pressed without reading must not lose a list, so No is the default.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// The lambda holds its own copy of the name, so it stays valid when the string it was made from
// changes. The match is exact, upper and lower case included.
auto Named(const QString& name) {
    return [name](const Patient& patient) { return patient.Name == name; };
}

QAction* MakeAction(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(tip);
    return action;
}

}  // namespace

// The order matters: LoadList ends in Fill, which needs field_, and the connections come last so
// that building the list chooses nothing. The default asker looks up window() when it asks, so the
// box belongs to whatever window holds the chooser by then.
PatientChooser::PatientChooser(QWidget* parent, QString path)
    : QWidget(parent),
      path_(std::move(path)),
      ask_([this](const QString& question) { return AskWithBox(window(), question); }) {
    setObjectName(QStringLiteral("PatientChooser"));
    setAccessibleName(tr("Patient"));
    CreateField();
    // No mnemonic: the letters of "For" are taken in this window.
    auto* label = new QLabel(tr("For:"), this);
    label->setBuddy(field_);
    QToolButton* menuButton = CreateListMenu();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->setSpacing(3);
    layout->addWidget(label);
    layout->addWidget(field_);
    layout->addWidget(menuButton);
    LoadList();
    ConnectControls();
}

void PatientChooser::CreateField() {
    field_ = new QComboBox(this);
    field_->setObjectName(QStringLiteral("PatientField"));
    field_->setEditable(true);
    // Fill alone builds the items from kept_ and windowOnly_; an entry added by the combo box
    // itself would be in neither.
    field_->setInsertPolicy(QComboBox::NoInsert);
    field_->setMinimumContentsLength(12);
    field_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    field_->lineEdit()->setMaxLength(LongestPatientName);
    field_->lineEdit()->setPlaceholderText(tr("no patient"));
    field_->setAccessibleName(tr("For"));
    field_->setToolTip(
        tr("Whom the plan is for: a name or a file number, printed and exported "
           "with the plan"));
}

// The actions on the list, behind a button of their own.
QToolButton* PatientChooser::CreateListMenu() {
    keep_ = MakeAction(this, "KeepPatientAction", tr("&Keep in my list"),
                       tr("Store the patient and the person in your patient list"));
    remove_ = MakeAction(this, "RemovePatientAction", tr("&Remove from my list"),
                         tr("Take the patient out of your patient list"));
    forgetAll_ = MakeAction(this, "ForgetPatientsAction", tr("&Forget all…"),
                            tr("Remove your patient list"));
    auto* menuButton = new QToolButton(this);
    menuButton->setObjectName(QStringLiteral("PatientMenuButton"));
    menuButton->setText(tr("…"));
    menuButton->setAccessibleName(tr("Patient list"));
    menuButton->setToolTip(tr("Keep or remove patients in your list"));
    menuButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(menuButton);
    menu->addActions({keep_, remove_});
    menu->addSeparator();
    menu->addAction(forgetAll_);
    menuButton->setMenu(menu);
    return menuButton;
}

// A refused file leaves kept_ empty and problem_ filled, and the other methods tell a refused list
// from an empty one by problem_. The reason is stored rather than emitted, as nobody can be
// connected to Notice during construction.
void PatientChooser::LoadList() {
    const PatientFile file = LoadPatientList(path_);
    kept_ = file.Patients;
    if (!file.Problem.isEmpty()) {
        // Both values go into one arg() call, so a "%2" inside the path is not taken for the place
        // of the reason.
        problem_ = tr("Your patient list %1 was not read and is left as it is: %2")
                       .arg(QDir::toNativeSeparators(path_), file.Problem);
    }
    Fill();
}

void PatientChooser::ConnectControls() {
    // editingFinished comes on Enter and again when the field loses focus, so Choose is often
    // called with the name already chosen and must then change nothing.
    connect(field_->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { Choose(field_->currentText()); });
    connect(field_, &QComboBox::activated, this,
            [this](int index) { Choose(field_->itemText(index)); });
    connect(keep_, &QAction::triggered, this, &PatientChooser::Keep);
    connect(remove_, &QAction::triggered, this, &PatientChooser::Remove);
    connect(forgetAll_, &QAction::triggered, this, &PatientChooser::ForgetAll);
}

// Each way out calls Fill, so the field ends up showing current_ and not the raw text: " A 17 "
// becomes "A 17", and a refused text gives way to the patient chosen before. An empty text clears
// the choice, and PatientChanged is emitted only if there was one to clear.
void PatientChooser::Choose(const QString& text) {
    const QString name = text.trimmed();
    std::optional<Patient> chosen;
    if (!name.isEmpty()) {
        if (const QString problem = PatientNameProblem(name); !problem.isEmpty()) {
            emit Notice(tr("Not taken as a patient's name: %1").arg(problem));
            Fill();
            return;
        }
        // Looking the name up again would undo SetPerson: for a patient kept as a woman and
        // switched to man, the kept entry would bring the woman back at the next loss of focus.
        if (current_ && current_->Name == name) {
            Fill();
            return;
        }
        // One typed in this window first: it has the person the switch gave it.
        const auto typed = std::find_if(windowOnly_.begin(), windowOnly_.end(), Named(name));
        const auto kept = std::find_if(kept_.begin(), kept_.end(), Named(name));
        if (typed != windowOnly_.end()) {
            chosen = *typed;
        } else if (kept != kept_.end()) {
            chosen = *kept;
        } else {
            // The name is in neither list here, so no name gets a second entry. It stays in
            // windowOnly_ when another patient is chosen, and can be picked again.
            chosen = Patient{name, switchIsMan_};
            windowOnly_.push_back(*chosen);
        }
    } else if (!current_) {
        Fill();
        return;
    }
    // current_ is set before Fill, which writes its name into the field, and the signal comes last
    // so that listeners find chooser and field in agreement.
    current_ = chosen;
    Fill();
    emit PatientChanged(current_);
}

// The switch is remembered even with no patient chosen, because the next new name takes its person
// from it. The entry in kept_ is left alone: a changed person reaches the list only through Keep.
// No signal is emitted, so the window can call this from its switch without starting a loop.
void PatientChooser::SetPerson(bool isMan) {
    switchIsMan_ = isMan;
    if (!current_) {
        return;
    }
    current_->IsMan = isMan;
    const auto typed = std::find_if(windowOnly_.begin(), windowOnly_.end(), Named(current_->Name));
    if (typed != windowOnly_.end()) {
        typed->IsMan = isMan;
    }
}

// The text in the field is taken first, so a name not yet confirmed with Enter can be kept
// directly.
void PatientChooser::Keep() {
    Choose(field_->currentText());
    if (!current_) {
        emit Notice(tr("Type a patient's name or file number first."));
        return;
    }
    if (!MayReplaceRefusedFile()) {
        return;
    }
    // The change is made on a copy, so kept_ still matches the file if writing fails.
    std::vector<Patient> patients = problem_.isEmpty() ? kept_ : std::vector<Patient>();
    // A name already in the list is overwritten in its place, which also works when the list is
    // full; the limit concerns new names only. A longer list would be refused by PatientsOfBytes
    // at the next start.
    const auto kept = std::find_if(patients.begin(), patients.end(), Named(current_->Name));
    if (kept != patients.end()) {
        *kept = *current_;
    } else if (static_cast<int>(patients.size()) >= MostPatients) {
        emit Notice(tr("Your patient list holds %1 patients, as many as it can; remove one first.")
                        .arg(MostPatients));
        return;
    } else {
        patients.push_back(*current_);
    }
    if (Store(std::move(patients))) {
        std::erase_if(windowOnly_, Named(current_->Name));
        emit Notice(tr("%1 is kept in your patient list.").arg(current_->Name));
    }
}

void PatientChooser::Remove() {
    Choose(field_->currentText());
    // After a refused file kept_ is empty, so this check also stops Remove before it could write
    // over that file; no question is needed here.
    if (!current_ || std::none_of(kept_.begin(), kept_.end(), Named(current_->Name))) {
        emit Notice(tr("Choose a patient of your list first."));
        return;
    }
    std::vector<Patient> patients = kept_;
    std::erase_if(patients, Named(current_->Name));
    if (Store(std::move(patients))) {
        // Still chosen in this window, as one typed.
        windowOnly_.push_back(*current_);
        // Store has already filled the field, but before the name went into windowOnly_, so the
        // items are built again to include it.
        Fill();
        emit Notice(tr("%1 is no longer in your patient list.").arg(current_->Name));
    }
}

// Nothing in memory changes until the file is gone: a refused question or a failed removal leaves
// the lists and the choice as they were. A file that does not exist counts as removed.
void PatientChooser::ForgetAll() {
    const QString question =
        problem_.isEmpty() ? tr("Forget all %n patients of your list? The list file is removed.",
                                "", static_cast<int>(kept_.size()))
                           : problem_ + QStringLiteral("\n\n") +
                                 tr("Forget all the same? The list file is removed.");
    if (!ask_(question)) {
        return;
    }
    QFile file(path_);
    if (file.exists() && !file.remove()) {
        emit Notice(tr("The patient list %1 could not be removed: %2")
                        .arg(QDir::toNativeSeparators(path_), file.errorString()));
        return;
    }
    kept_.clear();
    // Names typed in this window are forgotten too, not just those from the file.
    windowOnly_.clear();
    // With the refused file gone, a later Keep has nothing left to ask about.
    problem_.clear();
    current_.reset();
    Fill();
    emit PatientChanged(current_);
    emit Notice(tr("Your patient list is forgotten."));
}

bool PatientChooser::MayReplaceRefusedFile() {
    return problem_.isEmpty() ||
           ask_(problem_ + QStringLiteral("\n\n") +
                tr("Store a new list in its place? The patients of the old file are lost."));
}

// Callers must have settled the matter of a refused file before, as this writes without asking.
// kept_ takes the new list only after the write succeeded, and problem_ is cleared because the
// file now holds a list written here.
bool PatientChooser::Store(std::vector<Patient> patients) {
    const QString reason = SavePatientList(patients, path_);
    if (!reason.isEmpty()) {
        emit Notice(tr("The patient list %1 could not be written: %2")
                        .arg(QDir::toNativeSeparators(path_), reason));
        return false;
    }
    kept_ = std::move(patients);
    problem_.clear();
    Fill();
    return true;
}

// The combo box's signals are blocked while its items are replaced, so the rebuilding is not seen
// as a choice. The name is written last because clearing and adding items can change the text in
// the field.
void PatientChooser::Fill() {
    const QSignalBlocker block(field_);
    field_->clear();
    field_->addItem(QString());
    for (const std::vector<Patient>* patients : {&kept_, &windowOnly_}) {
        for (const Patient& patient : *patients) {
            field_->addItem(patient.Name);
        }
    }
    field_->setEditText(CurrentName());
}

}  // namespace kelvaro
