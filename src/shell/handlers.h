// SPDX-License-Identifier: GPL-3.0-or-later
// The guard around event handlers: a failure that ends a handler is shown in the error
// box, and the program goes on. The windows connect their handlers through it.
#pragma once

#include <QObject>

#include <functional>

namespace beltsizer {

// Runs an event handler inside the guard: a failure that ends it is shown in the error
// box, and the caller goes on. Handlers connected to signals go through here, so that
// a failure never unwinds through the toolkit's own code.
void runGuarded(const std::function<void()>& handler);

// Shows the failure being handled in the error box; called only inside a catch block.
void showCurrentFailure();

// Connects a signal to a window's handler slot through runGuarded.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection connectHandler(const Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)()) {
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { runGuarded([&] { (receiver->*handler)(); }); });
}

} // namespace beltsizer
