// The application object: owns every window, creates them into their globals,
// runs the event loop and is the one place where an exception that escaped an
// event handler is shown. Handlers run inside RunHandler (or, as a last line,
// inside notify), so no exception ever unwinds through Qt's own frames.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <new>
#include <vector>

namespace kelvaro {

class TForm;

class TApplication : public QApplication {
    Q_OBJECT

 public:
    // Qt sees only the program name: command-line arguments change nothing.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    // Builds a window owned by this object. The global designates the window
    // from before its constructor runs, because window code reaches windows
    // through their globals even while they are being built; it is set back
    // to null when the constructor throws, and the exception goes on. The
    // first window created is the main window; every later one belongs to it
    // (TForm::BelongTo).
    template <class T>
    void CreateForm(T*& global);

    // Destroys a window created by CreateForm and clears its global.
    template <class T>
    void DestroyForm(T*& global);

    // Shows the main window and dispatches events until it is closed; the
    // event loop's status (0 without a main window, as nothing ran).
    int Run();

    // The standard error box for an exception.
    void ShowException(const std::exception& error);

    QWidget* MainForm() const { return mainForm_; }

    // The window whose activation ran last and that has not been left since;
    // a modal window gives activation back to it when it closes.
    TForm* ActiveForm() const;
    void SetActiveForm(TForm* form);

    // Where MessageBeep goes; the default sounds the desktop's beep.
    using BeepSink = std::function<void(unsigned type)>;
    void SetBeepSink(BeepSink sink);
    void Beep(unsigned type) const;

    bool notify(QObject* receiver, QEvent* event) override;

 private:
    void Adopt(QWidget* form);
    void Release(QWidget* form);

    std::vector<QPointer<QWidget>> forms_;
    QPointer<QWidget> mainForm_;
    QPointer<TForm> activeForm_;
    BeepSink beepSink_;
};

// The running application object, or null when there is none.
TApplication* Application();

// Runs one event handler; an exception it raises is shown in the standard
// error box and the program goes on with the state the handler reached.
template <class Handler>
void RunHandler(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        if (TApplication* app = Application()) {
            app->ShowException(error);
        }
    } catch (...) {
        if (TApplication* app = Application()) {
            app->ShowException(std::runtime_error("Unknown error"));
        }
    }
}

template <class T>
void TApplication::CreateForm(T*& global) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    void* memory = ::operator new(sizeof(T));
    global = static_cast<T*>(memory);
    T* form = nullptr;
    try {
        form = ::new (memory) T(nullptr);
    } catch (...) {
        global = nullptr;
        ::operator delete(memory, sizeof(T));
        throw;
    }
    Adopt(form);
}

template <class T>
void TApplication::DestroyForm(T*& global) {
    T* form = global;
    global = nullptr;
    if (form != nullptr) {
        Release(form);
        delete form;
    }
}

}  // namespace kelvaro
