// The application object: title, icon, fonts, the locale's decimal separator, the window
// set, and the one guard that turns a failed event handler into the error box.
#pragma once

#include <QApplication>
#include <QObject>
#include <QString>

#include <functional>
#include <thread>

namespace beltsizer {

// The executable's file name without its directory, cut at its first ".", every
// character after the first in lower case: "/opt/SIZER.EXE" gives "Sizer".
QString applicationTitleFor(const QString& executablePath);

// Reads the system's font configuration on a thread of its own. Reading it (the
// configuration files and the font caches) is most of what the first text costs, about
// 10 ms; started before the application object, it runs while the toolkit connects to the
// display, and the toolkit's font database finds it done. Waits for the reading to end
// when destroyed.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;
    void wait(); // until the configuration has been read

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
    bool event(QEvent* event) override; // re-reads the decimal separator on a locale change

private:
    QString title_;
};

// Runs an event handler inside the guard: a failure that ends it is shown in the error
// box, and the caller goes on. Handlers connected to signals go through here, so that
// a failure never unwinds through the toolkit's own code.
void runGuarded(const std::function<void()>& handler);

// Connects a signal to a window's handler slot through runGuarded.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection connectHandler(const Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)()) {
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { runGuarded([&] { (receiver->*handler)(); }); });
}

// Sets the number conversions' decimal separator from the system locale.
void readDecimalSeparator();

// Creates Form1, then Form3, then Form2, once for the life of the process.
void createWindows();

// Shows a secondary window above the main window, the others disabled, and returns when
// the user closes it (closing only hides it).
void showModal(QWidget* window);

} // namespace beltsizer
