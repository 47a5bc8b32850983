// SPDX-License-Identifier: GPL-3.0-or-later
// The window toolkit's start on a display it cannot use.
#pragma once

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <vector>

namespace beltsizer {

// While alive, holds back the toolkit's messages. When the toolkit cannot start its
// platform (a DISPLAY with no X server behind it, a -platform that does not exist) it
// aborts with a fatal message after a few lines of warnings; held back here, they become
// one line naming the first reason and how to size without a display, and the program
// ends with the command line's usage status (2) instead of the abort. Once the application
// object is made, release() passes the messages held back on as they would have gone and
// gives the toolkit its own handling back.
class PlatformStart {
public:
    PlatformStart();
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    void release();

private:
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

    struct Held {
        QtMsgType type;
        QString category;
        QString text;
    };
    static std::mutex mutex_;
    static std::vector<Held> held_;
    static QtMessageHandler previous_;
    static bool active_;
};

} // namespace beltsizer
