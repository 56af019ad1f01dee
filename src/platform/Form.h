// TForm: a top-level window as the program's windows expect one. Sizes are
// given as the classic outer size, positions as client coordinates; centring
// on the screen with the frame the desktop really gives; ShowModal in a
// nested event loop with application modality; FormActivate exactly once per
// showing (never for a desktop switch back); the classic palette; Enter
// pressing the window's enabled default button, which is drawn as one.
#pragma once

#include <QColor>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <vector>

class QEventLoop;

namespace kelvaro {

// The frame of a modal window: title, system menu and close, but no minimise
// button, so it cannot be minimised away from the window it blocks.
inline Qt::WindowFlags ModalFrameFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

class TForm : public QWidget {
    Q_OBJECT

 public:
    // The classic window frame around the client area.
    static constexpr int FrameWidth = 8;
    static constexpr int FrameHeight = 30;

    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Makes this window one that belongs to the main window: the desktop
    // keeps it above the main window, gives it no task bar entry of its own
    // and minimises and restores it with the main window. Such a window is
    // only ever shown modally, so it has no minimise button.
    void BelongTo(QWidget* mainWindow);

    // The client area becomes the outer size less the classic frame.
    void SetOuterSize(int width, int height);

    // The window's background colour (the form's Color).
    void SetColor(const QColor& color);
    QColor Color() const;

    // Centred on the screen now (poScreenCenter on a shown window).
    void CenterOnScreen();
    // Centred on the screen when next shown (poScreenCenter before showing).
    void CenterWhenShown();

    // Shows the window application-modally and returns when it has closed.
    void ShowModal();
    bool IsModal() const { return modalLoop_ != nullptr; }

    // Hides the window; a modal showing ends.
    void Close();

    // Runs the activation of a shown window now: FormActivate as a handler.
    void Activate();

    // The button that Enter presses now: the focused button, else the first
    // enabled default button.
    QPushButton* EnterButton() const;

 signals:
    void Closed();

 protected:
    // Runs once at the start of every showing and when a modal window that
    // this window opened has closed.
    virtual void FormActivate() {}

    // Prepares what a modal showing needs, before the window is mapped. An
    // exception leaves the window hidden and goes to ShowModal's caller.
    virtual void BeforeShowing() {}

    // Buttons that Enter presses while the focus is not on a button.
    void AddDefaultButton(QPushButton* button);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

 private:
    void MarkDefaultButton();

    QEventLoop* modalLoop_ = nullptr;
    // Centred before the desktop had framed the window: centred again once
    // the real frame is known.
    bool centerWhenFramed_ = false;
    std::vector<QPointer<QPushButton>> defaultButtons_;
    // The button drawn as the default one now.
    QPointer<QPushButton> markedDefault_;
    QMetaObject::Connection focusWatch_;
};

}  // namespace kelvaro
