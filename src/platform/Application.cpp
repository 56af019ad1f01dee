// The application object. The main window is kept as a guarded pointer, so
// one destroyed before the application ends is simply skipped.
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

// The main window takes the windows it owns with it.
TApplication::~TApplication() { delete mainForm_.data(); }

void TApplication::Initialize() {}

void TApplication::Adopt(TForm& form) {
    if (mainForm_.isNull()) {
        mainForm_ = &form;
    } else {
        form.BelongTo(mainForm_.data());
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
