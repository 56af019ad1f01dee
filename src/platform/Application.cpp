// The application object. Windows are kept as guarded pointers, so a window
// destroyed by its creator is simply skipped when the application ends.
#include "Application.h"

#include <QEvent>

#include "Exception.h"
#include "Form.h"
#include "MessageBoxes.h"

namespace kelvaro {

namespace {

// Qt parses options such as -platform, -style or -reverse out of argv; the
// program reads no command line, so Qt is given the program name alone.
int& QtArgumentCount() {
    static int count = 1;
    return count;
}

char** QtArguments(char** argv) {
    static char fallbackName[] = "kelvaro";
    static char* arguments[2] = {nullptr, nullptr};
    arguments[0] = (argv != nullptr && argv[0] != nullptr) ? argv[0] : fallbackName;
    return arguments;
}

}  // namespace

TApplication::TApplication(int& /*argc*/, char** argv)
    : QApplication(QtArgumentCount(), QtArguments(argv)) {
    // The window class the desktop entry names. No display name is set: Qt
    // would append it to every caption ("Kelvaro v1.2 - Kelvaro").
    setApplicationName(QStringLiteral("kelvaro"));
    // The main window's own close ends the run (see Run); hidden picture
    // windows must never keep the program alive or end it.
    setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
    // Last created first, as their owner destroys them.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        delete it->data();
    }
    forms_.clear();
}

// The text cursor blinks as the desktop says: it blinks only in the active
// window, so the program still sleeps while none of its windows is active.
void TApplication::Initialize() {}

void TApplication::Adopt(QWidget* form) {
    forms_.emplace_back(form);
    if (mainForm_.isNull()) {
        mainForm_ = form;
    } else if (auto* secondary = qobject_cast<TForm*>(form)) {
        secondary->BelongTo(mainForm_.data());
    }
}

void TApplication::Release(QWidget* form) {
    std::erase_if(forms_, [form](const QPointer<QWidget>& owned) {
        return owned.isNull() || owned.data() == form;
    });
    // This object owns every window: a main window destroyed before the
    // others must not take them with it.
    for (const QPointer<QWidget>& owned : forms_) {
        if (!owned.isNull() && owned->parentWidget() == form) {
            owned->setParent(nullptr, Qt::Window);
        }
    }
}

int TApplication::Run() {
    QWidget* main = mainForm_.data();
    if (main == nullptr) {
        return 0;
    }
    if (auto* form = qobject_cast<TForm*>(main)) {
        connect(form, &TForm::Closed, this, &QCoreApplication::quit);
    }
    main->show();
    return exec();
}

void TApplication::ShowException(const std::exception& error) { ShowErrorBox(MessageOf(error)); }

TForm* TApplication::ActiveForm() const { return activeForm_.data(); }

void TApplication::SetActiveForm(TForm* form) { activeForm_ = form; }

void TApplication::SetBeepSink(BeepSink sink) { beepSink_ = std::move(sink); }

void TApplication::Beep(unsigned type) const {
    if (beepSink_) {
        beepSink_(type);
    } else {
        QApplication::beep();
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

TApplication* Application() { return qobject_cast<TApplication*>(QCoreApplication::instance()); }

}  // namespace kelvaro
