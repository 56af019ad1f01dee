// A second floor: the bare window with one line of bold text and one edit
// box, so that the cost every text-showing program pays for the font
// database is part of it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include "FirstPaintProbe.h"
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(706, 506);
    QLabel label(QStringLiteral("Hf-year- Kidney,Small Intestine"), &window);
    label.setFont(QFont(QStringLiteral("DejaVu Sans Condensed"), 10, QFont::Bold));
    QLineEdit edit(&window);
    edit.move(0, 40);
    FirstPaintProbe probe(&application);
    probe.setWindow(&window);
    window.show();
    return QApplication::exec();
}
