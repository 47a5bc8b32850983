// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/errorbox.h"

#include "shell/application.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace beltsizer {

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

namespace {

QString applicationTitle() {
    if (auto* application = qobject_cast<Application*>(QCoreApplication::instance()))
        return application->title();
    return applicationTitleFor(QCoreApplication::applicationFilePath());
}

} // namespace

void showErrorBox(const QString& message) {
    // The box belongs to the window that was active, so it comes up on that window's
    // monitor; with no active window, on the monitor under the mouse.
    QWidget* active = QApplication::activeModalWidget();
    if (active == nullptr)
        active = QApplication::activeWindow();

    QMessageBox box(QMessageBox::Critical, applicationTitle(), errorBoxText(message),
                    QMessageBox::Ok, active);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (active == nullptr) {
        if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
            box.setScreen(screen);
    }
    box.exec();
    // The keyboard goes back to the window the box came from, whatever the window
    // manager does.
    if (active != nullptr && active->isVisible())
        active->activateWindow();
}

} // namespace beltsizer
