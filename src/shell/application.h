// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: title, icon, fonts, the locale's decimal separator, and the
// last guard that turns a failed event handler into the error box.
#pragma once

#include <QApplication>
#include <QObject>
#include <QString>

#include <thread>

namespace beltsizer {

// The executable's file name without its directory, cut at its first ".", every
// character after the first in lower case: "/opt/SIZER.EXE" gives "Sizer".
QString applicationTitleFor(const QString& executablePath);

// Prepares the fonts on a thread of its own while the main thread does other work. Made
// before the application object, it reads the system's font configuration (the
// configuration files and the font caches, about 10 ms) while the toolkit connects to the
// display. Once the application object exists, fillDatabase() has it list the installed
// faces into the toolkit's font database (and find the default face's fallbacks) while
// the main window's first controls are built; the database's own lock keeps the main
// thread's first text waiting for that, if it comes first. Waits for its thread when
// destroyed.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;
    void fillDatabase();
    void wait(); // until the thread's work is done

private:
    std::thread thread_;
};

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    // Dispatches an event; a ConversionError, ArithmeticFault or any other exception
    // that ends a handler is shown in the error box, and the program goes on. (Signal
    // handlers are caught closer, by runGuarded.)
    bool notify(QObject* receiver, QEvent* event) override;
    QString title() const { return title_; }

protected:
    // Re-reads the decimal separator on a locale change, before the windows hear of it.
    bool event(QEvent* event) override;

private:
    QString title_;
};

// Sets the number conversions' decimal separator from the system locale.
void readDecimalSeparator();

} // namespace beltsizer
