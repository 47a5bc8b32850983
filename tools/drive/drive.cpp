// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the program's own main routine (src/app/main.cpp, linked unchanged) through one
// short session, as a user would, for tools/valgrind.sh:
//   the main window comes up; "  Calc." runs the sizing with the start-up values; a run
//   with a speed that is not a number shows the error box, which is dismissed; the
//   material reference and the portfolio open modally (a page chosen, the up arrow
//   pressed) and are closed; the main window is closed, which ends the program.
// Every step waits for the window it needs to be exposed, not for a fixed time, so the
// session runs the same under valgrind's slowdown. Nothing is read from outside.
#include "app/forms.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

bool exposed(QWidget* window) {
    return window->isVisible() && window->windowHandle() != nullptr &&
           window->windowHandle()->isExposed();
}

// Runs `step` once `ready` holds, looking again every 20 ms.
void when(std::function<bool()> ready, std::function<void()> step) {
    if (ready()) {
        step();
        return;
    }
    QTimer::singleShot(20, qApp, [ready = std::move(ready), step = std::move(step)]() mutable {
        when(std::move(ready), std::move(step));
    });
}

void fail(const char* what) {
    std::fprintf(stderr, "drive: %s\n", what);
    std::exit(1);
}

// A click as the mouse makes it, dispatched by the application (and so inside its
// error guard).
void click(QWidget* widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

template <typename T = QWidget> T* control(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        fail("a control is missing");
    return found;
}

// Opens `window` with `opener`; once it is up, runs `inside` and closes it.
void openAndClose(QWidget* window, const char* opener, const std::function<void()>& inside) {
    when([window] { return exposed(window); },
         [window, inside] {
             inside();
             window->close();
         });
    click(control(Form1, opener)); // returns when the window is closed
    if (window->isVisible())
        fail("a secondary window stayed open");
}

void session() {
    // A run with the start-up values.
    click(control(Form1, "BitBtn1"));
    if (control<QLabel>(Form1, "Label15")->text() != QLatin1String("800"))
        fail("the sizing run did not show 800");

    // A run that fails: the error box comes up and is dismissed.
    control<QLineEdit>(Form1, "Edit3")->setText(QStringLiteral("abc"));
    bool boxSeen = false;
    when([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
         [&boxSeen] {
             boxSeen = true;
             auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
             if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                 ok->click();
             else
                 box->close();
         });
    click(control(Form1, "BitBtn1"));
    if (!boxSeen)
        fail("the failed run showed no box");
    control<QLineEdit>(Form1, "Edit3")->setText(QStringLiteral("1"));

    openAndClose(Form2, "Button2",
                 [] { control<QComboBox>(Form2, "ComboBox1")->setCurrentIndex(3); });
    openAndClose(Form3, "BitBtn2", [] { click(control(Form3, "BitBtn1")); });

    std::fprintf(stderr, "drive: session done (sized 800, error box dismissed, reference and "
                         "portfolio opened and closed)\n");
    Form1->close(); // ends the event loop, and with it the program
}

void startDriving() {
    // Runs once the event loop has started and the main window is up.
    QTimer::singleShot(0, qApp,
                       [] { when([] { return Form1 != nullptr && exposed(Form1); }, session); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriving)
