// The controls the windows are built from, where a plain Qt widget does not
// already behave as the windows need: a button that Enter presses while it
// has the focus, an entry box whose text is selected whenever the focus comes
// to it other than by the mouse, and a picture that stretches its image over
// the whole control and reports mouse presses in its own coordinates.
#pragma once

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QKeyEvent;

namespace kelvaro {

// Enter or keypad Enter with no modifier: the one key that presses a button.
bool IsPlainEnter(const QKeyEvent* event);

class TEdit : public QLineEdit {
    Q_OBJECT

 public:
    explicit TEdit(QWidget* parent);

 protected:
    void focusInEvent(QFocusEvent* event) override;
};

class TButton : public QPushButton {
    Q_OBJECT

 public:
    explicit TButton(const QString& caption, QWidget* parent);

 protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TImage : public QWidget {
    Q_OBJECT

 public:
    explicit TImage(QWidget* parent);

    // Scaled once to the control's size, each axis by itself.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return scaled_; }

    // Lines [first, first + count) of a picture of the control's size, as an
    // image; a null image where they cannot be read.
    using LineReader = std::function<QImage(int first, int count)>;
    // A picture read a band of lines at a time as it is painted and never
    // kept; it must be the control's size. Picture() stays null.
    void SetPictureLines(LineReader read);

 signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);

 protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

 private:
    QImage scaled_;
    LineReader lines_;
};

}  // namespace kelvaro
