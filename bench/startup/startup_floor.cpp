// The toolkit's floor: a bare Qt Widgets program that shows one empty window
// of the main window's client size and stops at its first paint.
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(706, 506);
    FirstPaintProbe probe(&application);
    probe.setWindow(&window);
    window.show();
    return QApplication::exec();
}
