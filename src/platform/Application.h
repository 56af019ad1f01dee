// The application object: creates the windows into their globals, owns the
// main window (which owns the others), runs the event loop and is the one place where an exception
// that escaped an event handler is shown. Handlers run inside RunHandler (or, as a last line,
// inside notify), so no exception ever unwinds through Qt's own frames.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Form.h"

namespace kelvaro {

class TApplication : public QApplication {
    Q_OBJECT

 public:
    // Qt sees only the program name: command-line arguments change nothing.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The start-up sequence's first step; the object needs nothing beyond
    // its constructor.
    void Initialize();

    // Builds a window into its global. The global designates the window only
    // once its constructor has succeeded: while the constructor runs it is
    // null, so no code reaches a half-built window through it, and when the
    // constructor throws it stays null and the exception goes on.
    // Each window has one owner: the first window created is the main window,
    // owned by this object; every later one is owned by the main window
    // (TForm::BelongTo) and goes with it. The global is cleared when its
    // window is destroyed by whichever owner, so it must outlive the window
    // (a namespace-scope global does).
    template <class T>
    void CreateForm(T*& global);

    // Destroys a window created by CreateForm and clears its global; the
    // main window takes the windows it owns with it.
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
    // Gives a built window its owner.
    void Adopt(TForm& form);

    // The main window, owned here; guarded, as DestroyForm may delete it.
    QPointer<TForm> mainForm_;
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
    static_assert(std::is_base_of_v<TForm, T>);
    global = nullptr;
    auto built = std::make_unique<T>(nullptr);
    Adopt(*built);
    T* const form = built.release();
    connect(form, &QObject::destroyed, this, [&global, form] {
        if (global == form) {
            global = nullptr;
        }
    });
    global = form;
}

template <class T>
void TApplication::DestroyForm(T*& global) {
    delete std::exchange(global, nullptr);
}

}  // namespace kelvaro
