// The yardstick of the start-up benchmark: the least a Qt 6 Widgets program does to put
// a window on the screen, sized like the main window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(732, 576);
    window.show();
    return application.exec();
}
