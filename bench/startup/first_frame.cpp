// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into both start-up benchmark programs (the real program's main routine and the
// bare window): once the application object exists, watches for the first window to be
// exposed; when that expose has been handled (the window painted and flushed), writes
// the monotonic clock to stdout as "first-frame <nanoseconds>" and ends the event loop.
// The launcher (launch.cpp) took the same clock just before starting the process.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class FirstFrame : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isVisible()) {
                seen_ = true;
                // Runs after this expose event has been handled, i.e. after the paint.
                QTimer::singleShot(0, qApp, [] {
                    std::printf("first-frame %lld\n", monotonicNanoseconds());
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            }
        }
        return false;
    }

private:
    bool seen_ = false;
};

void watchFirstFrame() {
    auto* watcher = new FirstFrame;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstFrame)
