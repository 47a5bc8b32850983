// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks of the start-up benchmark: the least a Qt 6 Widgets program does to put
// a window on the screen, sized like the main window; built a second time with
// BARE_WINDOW_LABEL, the same window showing one line of text (what the first text costs:
// the font database and one face).
#include <QApplication>
#include <QWidget>
#ifdef BARE_WINDOW_LABEL
#include <QLabel>
#endif

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(732, 576);
#ifdef BARE_WINDOW_LABEL
    QLabel label(QStringLiteral("0000"), &window);
    label.move(430, 463);
#endif
    window.show();
    return application.exec();
}
