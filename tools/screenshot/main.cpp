// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program as its main routine does, then captures its windows as the X
// server shows them: the main window, and each secondary window shown modally above it
// (the window alone, and the whole screen with both).
//
//   beltsizer-screenshot OUTPUT_DIR [Form1] [Form2] [Form3] [calc] [error] [long] [dark]
//                        [capacity] [about] [readme] [guide] [drive] [menu] [note]
//                        [required=TEXT]
//
// "calc" presses "  Calc." before the main window is captured; "find=TEXT" captures the
// reference with TEXT in its find field (Form2-find.png); "required=TEXT" types TEXT
// into the capacity field first; "capacity" opens the capacity of every width beside the
// main window and captures it (CapacityView.png, CapacityView-beside-main.png); "error"
// runs the sizing with a speed of "abc" and captures the screen with the error box
// (error.png); "long" captures the main window with a 300-letter surcharge text
// (Form1-long.png) and the error boxes of a 300-letter and a 32767-letter speed
// (error-300.png, error-32767.png); "about" captures the About box (AboutBox.png); "readme" the
// README window (Readme.png); "guide" the user's guide (Guide.png); "drive" the drive window
// opened beside the main window and computed uphill (Drive.png, Drive-beside-main.png); "menu" the
// main window with its View menu open (Form1-menu.png); "note" the main window with the note of a
// copied summary (Form1-note.png); the main window is also captured without its frame's bars
// (Form1-client.png, the picture of its client area alone); "dark" gives the application a dark
// desktop colour scheme first. Meant to run under xvfb-run (tools/screenshot.sh); with no window
// names all three windows are captured.
#include "app/forms.h"
#include "app/windowset.h"
#include "driveview/drivewindow.h"
#include "fixtures/darkdesktoppalette.h"
#include "shell/application.h"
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
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <utility>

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

// The part of the window that `part` covers, in the window's own pixels.
QPixmap grabPart(QWidget* part) {
    QWidget* window = part->window();
    const QPoint at = part->mapTo(window, QPoint(0, 0));
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), part->width(),
                                        part->height());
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

using beltsizer::fixtures::darkDesktopPalette;

// What the command line asks for: the output directory, the windows to capture and the
// optional steps.
struct Request {
    QString dir;
    QStringList wanted; // window names
    bool calc = false;
    bool error = false;
    bool capacity = false;
    bool about = false;
    bool readme = false;
    bool guide = false;
    bool drive = false;
    bool menu = false;
    bool note = false;
    bool dark = false;
    bool longTexts = false;
    QString find;
    QString required;
};

// Whether `name` was asked for, taking it out of `wanted`.
bool takeFlag(QStringList& wanted, const QString& name) {
    return wanted.removeAll(name) > 0;
}

// The text of the last "prefix=TEXT" asked for, taking every one of them out of `wanted`.
QString takeValue(QStringList& wanted, const QString& prefix) {
    QString value;
    for (const QString& argument : std::as_const(wanted))
        if (argument.startsWith(prefix))
            value = argument.mid(prefix.size());
    wanted.removeIf([&prefix](const QString& a) { return a.startsWith(prefix); });
    return value;
}

Request readRequest(const QStringList& arguments) {
    Request request;
    request.dir = arguments.first();
    request.wanted = arguments.mid(1);
    QStringList& wanted = request.wanted;
    request.calc = takeFlag(wanted, QStringLiteral("calc"));
    request.error = takeFlag(wanted, QStringLiteral("error"));
    request.find = takeValue(wanted, QStringLiteral("find="));
    request.capacity = takeFlag(wanted, QStringLiteral("capacity"));
    request.required = takeValue(wanted, QStringLiteral("required="));
    request.about = takeFlag(wanted, QStringLiteral("about"));
    request.readme = takeFlag(wanted, QStringLiteral("readme"));
    request.guide = takeFlag(wanted, QStringLiteral("guide"));
    request.drive = takeFlag(wanted, QStringLiteral("drive"));
    request.menu = takeFlag(wanted, QStringLiteral("menu"));
    request.note = takeFlag(wanted, QStringLiteral("note"));
    request.dark = takeFlag(wanted, QStringLiteral("dark"));
    request.longTexts = takeFlag(wanted, QStringLiteral("long"));
    // Nothing else asked for: the three windows.
    if (wanted.isEmpty() && !request.error && !request.capacity && !request.about &&
        !request.readme && !request.guide && !request.drive && !request.menu && !request.note &&
        !request.longTexts && request.find.isEmpty())
        wanted = {QStringLiteral("Form1"), QStringLiteral("Form2"), QStringLiteral("Form3")};
    return request;
}

// The main window up, with the required capacity typed and the sizing run when asked.
void showMain(const Request& request) {
    Form1->show();
    settle(Form1);
    if (!request.required.isEmpty()) {
        if (auto* field = Form1->findChild<QLineEdit*>(QStringLiteral("Edit2")))
            field->setText(request.required);
    }
    if (request.calc) {
        if (auto* button = Form1->findChild<QAbstractButton*>(QStringLiteral("BitBtn1")))
            button->click();
        settle(Form1);
    }
}

// The main window with a long surcharge text, and the error boxes of long speed texts.
bool captureLongTexts(const QString& dir) {
    if (auto* surcharge = Form1->findChild<QLineEdit*>(QStringLiteral("Edit4")))
        surcharge->setText(QString(300, QLatin1Char('W')));
    settle(Form1);
    bool ok = save(grabWindow(Form1), dir + QStringLiteral("/Form1-long.png"));
    ok = captureErrorBox(dir, QString(300, QLatin1Char('W')), QStringLiteral("error-300")) && ok;
    return captureErrorBox(dir, QString(32767, QLatin1Char('W')), QStringLiteral("error-32767")) &&
           ok;
}

// A secondary window, opened by the main window's button `openerName`.
bool captureSecondary(QWidget* window, const QString& openerName, const QString& dir,
                      const QString& name) {
    auto* opener = Form1->findChild<QAbstractButton*>(openerName);
    return opener != nullptr && captureModal(window, opener, dir, name);
}

// The reference with a text typed into its find field: the found row marked. The field is
// emptied afterwards.
bool captureFound(const QString& dir, const QString& find) {
    auto* opener = Form1->findChild<QAbstractButton*>(QStringLiteral("Button2"));
    auto* field = Form2->findChild<QLineEdit*>(QStringLiteral("materialFind"));
    const bool ok = opener != nullptr && field != nullptr &&
                    captureModal(Form2, opener, dir, QStringLiteral("Form2-find"), [field, &find] {
                        field->setFocus();
                        field->setText(find);
                    });
    if (field != nullptr)
        field->clear();
    return ok;
}

// The capacity of every width, opened beside the main window.
bool captureCapacityView(const QString& dir) {
    auto* open = Form1->findChild<QAction*>(QStringLiteral("actionCapacityTable"));
    if (open == nullptr)
        return false;
    open->trigger();
    auto* view = Form1->findChild<QWidget*>(QStringLiteral("CapacityView"));
    if (view == nullptr)
        return true;
    settle(view);
    const bool ok = save(grabWindow(view), dir + QStringLiteral("/CapacityView.png"));
    return save(grabScreen(view), dir + QStringLiteral("/CapacityView-beside-main.png")) && ok;
}

// The About box, opened by its action.
bool captureAbout(const QString& dir) {
    auto* open = Form1->findChild<QAction*>(QStringLiteral("actionAbout"));
    if (open == nullptr)
        return false;
    bool ok = false;
    QTimer::singleShot(0, Form1, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr)
            return;
        settle(box);
        ok = save(grabWindow(box), dir + QStringLiteral("/AboutBox.png"));
        ok = save(grabScreen(box), dir + QStringLiteral("/AboutBox-over-main.png")) && ok;
        box->close();
    });
    open->trigger(); // the box is modal: this returns when it is closed
    return ok;
}

// The README or the user's guide, rendered in its window.
bool captureDocument(const QString& dir, const QString& action, const QString& window,
                     const QString& file) {
    auto* open = Form1->findChild<QAction*>(action);
    if (open == nullptr)
        return false;
    open->trigger();
    auto* shown = Form1->findChild<QWidget*>(window);
    if (shown == nullptr)
        return false;
    settle(shown);
    const bool ok = save(grabWindow(shown), dir + QLatin1Char('/') + file);
    shown->close();
    return ok;
}

// The drive window opened beside the main window, computed for an uphill conveyor.
bool captureDrive(const QString& dir) {
    auto* open = Form1->findChild<QAction*>(QStringLiteral("actionDrive"));
    if (open == nullptr)
        return false;
    open->trigger();
    auto* drive = Form1->findChild<beltsizer::DriveWindow*>();
    if (drive == nullptr)
        return false;
    for (const auto& [name, text] : {std::pair("driveLength", "300"), std::pair("driveLift", "30")})
        if (auto* field = drive->findChild<QLineEdit*>(QString::fromLatin1(name)))
            field->setText(QString::fromLatin1(text));
    drive->compute();
    settle(drive);
    const bool ok = save(grabWindow(drive), dir + QStringLiteral("/Drive.png"));
    return save(grabScreen(drive), dir + QStringLiteral("/Drive-beside-main.png")) && ok;
}

// The main window with its View menu open (the screen, as the menu is a window of its own).
bool captureMenu(const QString& dir) {
    auto* view = Form1->findChild<QMenu*>(QStringLiteral("menuView"));
    if (view == nullptr)
        return false;
    bool ok = false;
    QTimer::singleShot(0, Form1, [&] {
        settle(view);
        ok = save(grabScreen(Form1), dir + QStringLiteral("/Form1-menu.png"));
        view->close();
    });
    view->exec(Form1->mapToGlobal(QPoint(60, 20)));
    return ok;
}

// Every capture asked for, in a fixed order; whether all of them were written.
bool captureAll(const Request& request) {
    const QString& dir = request.dir;
    bool ok = true;
    if (request.longTexts)
        ok = captureLongTexts(dir) && ok;
    if (request.wanted.contains(QStringLiteral("Form1"))) {
        ok = save(grabWindow(Form1), dir + QStringLiteral("/Form1.png")) && ok;
        if (auto* client = Form1->findChild<QWidget*>(QStringLiteral("client")))
            ok = save(grabPart(client), dir + QStringLiteral("/Form1-client.png")) && ok;
    }
    if (request.wanted.contains(QStringLiteral("Form2")))
        ok = captureSecondary(Form2, QStringLiteral("Button2"), dir, QStringLiteral("Form2")) && ok;
    if (!request.find.isEmpty())
        ok = captureFound(dir, request.find) && ok;
    if (request.wanted.contains(QStringLiteral("Form3")))
        ok = captureSecondary(Form3, QStringLiteral("BitBtn2"), dir, QStringLiteral("Form3")) && ok;
    if (request.error)
        ok = captureErrorBox(dir, QStringLiteral("abc"), QStringLiteral("error")) && ok;
    if (request.capacity)
        ok = captureCapacityView(dir) && ok;
    if (request.about)
        ok = captureAbout(dir) && ok;
    if (request.readme)
        ok = captureDocument(dir, QStringLiteral("actionReadme"), QStringLiteral("readmeWindow"),
                             QStringLiteral("Readme.png")) &&
             ok;
    if (request.guide)
        ok = captureDocument(dir, QStringLiteral("actionGuide"), QStringLiteral("guideWindow"),
                             QStringLiteral("Guide.png")) &&
             ok;
    if (request.drive)
        ok = captureDrive(dir) && ok;
    if (request.menu)
        ok = captureMenu(dir) && ok;
    if (request.note) {
        if (auto* copy = Form1->findChild<QAction*>(QStringLiteral("actionCopySummary")))
            copy->trigger();
        settle(Form1);
        ok = save(grabWindow(Form1), dir + QStringLiteral("/Form1-note.png")) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    beltsizer::Application application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: beltsizer-screenshot OUTPUT_DIR [Form1] [Form2] [Form3] "
                             "[calc] [error] [long] [dark] [capacity] [about] [readme] [guide] "
                             "[drive] [menu] [note]\n");
        return 2;
    }
    const Request request = readRequest(arguments);
    QDir().mkpath(request.dir);
    if (request.dark)
        QApplication::setPalette(darkDesktopPalette());
    beltsizer::createWindows();
    showMain(request);
    return captureAll(request) ? 0 : 1;
}
