// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platformstart.h"

#include <cstdio>
#include <cstdlib>

namespace beltsizer {

std::mutex PlatformStart::mutex_;
std::vector<PlatformStart::Held> PlatformStart::held_;
QtMessageHandler PlatformStart::previous_ = nullptr;
bool PlatformStart::active_ = false;

PlatformStart::PlatformStart() {
    const std::lock_guard lock(mutex_);
    held_.clear();
    active_ = true;
    previous_ = qInstallMessageHandler(&PlatformStart::hold);
}

PlatformStart::~PlatformStart() {
    release();
}

void PlatformStart::hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(mutex_);
    if (type != QtFatalMsg) {
        held_.push_back({type, QString::fromUtf8(context.category), text});
        return;
    }
    // The first warning says why (the display that cannot be reached, the platform that
    // does not exist); the fatal message itself only says that the start failed.
    QString reason = text;
    for (const Held& message : held_) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
            reason = message.text;
            break;
        }
    }
    std::fprintf(stderr,
                 "beltsizer: cannot open the window: %s; the command line sizes without a "
                 "display: see beltsizer --help\n",
                 reason.simplified().toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(2); // the toolkit is half made: nothing of it may run on
}

void PlatformStart::release() {
    std::vector<Held> messages;
    {
        const std::lock_guard lock(mutex_);
        if (!active_) {
            return;
        }
        active_ = false;
        qInstallMessageHandler(previous_);
        messages.swap(held_);
    }
    for (const Held& message : messages) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace beltsizer
