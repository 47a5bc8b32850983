// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program as its main routine does, then captures its windows as the X
// server shows them: the main window, and each secondary window shown modally above it
// (the window alone, and the whole screen with both).
//
//   beltsizer-screenshot OUTPUT_DIR [Form1] [Form2] [Form3] [calc] [error] [long] [dark]
//                        [capacity] [required=TEXT]
//
// "calc" presses "  Calc." before the main window is captured; "find=TEXT" captures the
// reference with TEXT in its find field (Form2-find.png); "required=TEXT" types TEXT
// into the capacity field first; "capacity" opens the capacity of every width beside the
// main window and captures it (CapacityView.png, CapacityView-beside-main.png); "error"
// runs the sizing with a speed of "abc" and captures the screen with the error box
// (error.png); "long" captures the main window with a 300-letter surcharge text
// (Form1-long.png) and the error boxes of a 300-letter and a 32767-letter speed
// (error-300.png, error-32767.png); "dark" gives the application a dark desktop colour
// scheme first. Meant to run under xvfb-run (tools/screenshot.sh); with no window names
// all three windows are captured.
#include "shell/application.h"
#include "shell/forms.h"
#include "shell/windowset.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

// Lets the window come up and paint; the X server has no compositor, so what the
// screen shows is what the program drew.
void settle(QWidget* window) {
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() &&
           (window->windowHandle() == nullptr || !window->windowHandle()->isExposed())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

bool save(const QPixmap& picture, const QString& path) {
    const bool ok = !picture.isNull() && picture.save(path, "PNG");
    std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

QPixmap grabWindow(QWidget* window) {
    return window->screen()->grabWindow(window->winId());
}

QPixmap grabScreen(QWidget* window) {
    return window->screen()->grabWindow(0);
}

bool captureModal(QWidget* window, QAbstractButton* opener, const QString& dir, const QString& name,
                  const std::function<void()>& prepare = {}) {
    bool ok = false;
    QTimer::singleShot(0, window, [&] {
        settle(window);
        if (prepare) {
            prepare();
            settle(window);
        }
        ok = save(grabWindow(window), dir + QLatin1Char('/') + name + QLatin1String(".png"));
        ok = save(grabScreen(window),
                  dir + QLatin1Char('/') + name + QLatin1String("-over-main.png")) &&
             ok;
        window->close();
    });
    opener->click(); // shows the window modally and returns when it is closed
    return ok;
}

// Runs the sizing with a speed the number conversion rejects and captures the screen
// while the error box is up.
bool captureErrorBox(const QString& dir, const QString& speedText, const QString& name) {
    auto* speed = Form1->findChild<QLineEdit*>(QStringLiteral("Edit3"));
    auto* calc = Form1->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"));
    if (speed == nullptr || calc == nullptr)
        return false;
    const QString before = speed->text();
    speed->setText(speedText);
    bool ok = false;
    QTimer::singleShot(0, Form1, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        settle(box);
        ok = save(grabScreen(box), dir + QLatin1Char('/') + name + QLatin1String(".png"));
        box->done(QMessageBox::Ok);
    });
    calc->click(); // the box is modal: this returns when it is closed
    speed->setText(before);
    return ok;
}

// A dark desktop colour scheme, as qt6ct's "darker" gives the application.
QPalette darkDesktopPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Base, QColor(0x25, 0x25, 0x25));
    dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

} // namespace

int main(int argc, char** argv) {
    beltsizer::Application application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: beltsizer-screenshot OUTPUT_DIR [Form1] [Form2] [Form3] "
                             "[calc] [error] [long] [dark]\n");
        return 2;
    }
    const QString dir = arguments.first();
    QDir().mkpath(dir);
    QStringList wanted = arguments.mid(1);
    const bool calc = wanted.removeAll(QStringLiteral("calc")) > 0;
    const bool error = wanted.removeAll(QStringLiteral("error")) > 0;
    QString find;
    for (const QString& a : wanted)
        if (a.startsWith(QStringLiteral("find=")))
            find = a.mid(5);
    wanted.removeIf([](const QString& a) { return a.startsWith(QStringLiteral("find=")); });
    const bool capacity = wanted.removeAll(QStringLiteral("capacity")) > 0;
    QString required;
    for (const QString& argument : std::as_const(wanted)) {
        if (argument.startsWith(QLatin1String("required=")))
            required = argument.mid(9);
    }
    wanted.removeIf([](const QString& a) { return a.startsWith(QLatin1String("required=")); });
    const bool dark = wanted.removeAll(QStringLiteral("dark")) > 0;
    const bool longTexts = wanted.removeAll(QStringLiteral("long")) > 0;
    if (dark)
        QApplication::setPalette(darkDesktopPalette());
    if (wanted.isEmpty() && !error && !capacity && !longTexts && find.isEmpty())
        wanted = {QStringLiteral("Form1"), QStringLiteral("Form2"), QStringLiteral("Form3")};

    beltsizer::createWindows();
    Form1->show();
    settle(Form1);
    if (!required.isEmpty()) {
        if (auto* field = Form1->findChild<QLineEdit*>(QStringLiteral("Edit2")))
            field->setText(required);
    }
    if (calc) {
        if (auto* button = Form1->findChild<QAbstractButton*>(QStringLiteral("BitBtn1")))
            button->click();
        settle(Form1);
    }

    bool ok = true;
    if (longTexts) {
        if (auto* surcharge = Form1->findChild<QLineEdit*>(QStringLiteral("Edit4")))
            surcharge->setText(QString(300, QLatin1Char('W')));
        settle(Form1);
        ok = save(grabWindow(Form1), dir + QStringLiteral("/Form1-long.png")) && ok;
        ok =
            captureErrorBox(dir, QString(300, QLatin1Char('W')), QStringLiteral("error-300")) && ok;
        ok =
            captureErrorBox(dir, QString(32767, QLatin1Char('W')), QStringLiteral("error-32767")) &&
            ok;
    }
    if (wanted.contains(QStringLiteral("Form1")))
        ok = save(grabWindow(Form1), dir + QStringLiteral("/Form1.png")) && ok;
    if (wanted.contains(QStringLiteral("Form2"))) {
        auto* opener = Form1->findChild<QAbstractButton*>(QStringLiteral("Button2"));
        ok = opener != nullptr && captureModal(Form2, opener, dir, QStringLiteral("Form2")) && ok;
    }
    if (!find.isEmpty()) {
        // The reference with a text typed into its find field: the found row marked.
        auto* opener = Form1->findChild<QAbstractButton*>(QStringLiteral("Button2"));
        auto* field = Form2->findChild<QLineEdit*>(QStringLiteral("materialFind"));
        ok = opener != nullptr && field != nullptr &&
             captureModal(Form2, opener, dir, QStringLiteral("Form2-find"),
                          [field, &find] {
                              field->setFocus();
                              field->setText(find);
                          }) &&
             ok;
        if (field != nullptr)
            field->clear();
    }
    if (wanted.contains(QStringLiteral("Form3"))) {
        auto* opener = Form1->findChild<QAbstractButton*>(QStringLiteral("BitBtn2"));
        ok = opener != nullptr && captureModal(Form3, opener, dir, QStringLiteral("Form3")) && ok;
    }
    if (error)
        ok = captureErrorBox(dir, QStringLiteral("abc"), QStringLiteral("error")) && ok;
    if (capacity) {
        auto* open = Form1->findChild<QAction*>(QStringLiteral("actionCapacityTable"));
        if (open != nullptr) {
            open->trigger();
            auto* view = Form1->findChild<QWidget*>(QStringLiteral("CapacityView"));
            if (view != nullptr) {
                settle(view);
                ok = save(grabWindow(view), dir + QStringLiteral("/CapacityView.png")) && ok;
                ok =
                    save(grabScreen(view), dir + QStringLiteral("/CapacityView-beside-main.png")) &&
                    ok;
            }
        }
        ok = open != nullptr && ok;
    }
    return ok ? 0 : 1;
}
