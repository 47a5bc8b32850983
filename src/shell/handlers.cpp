// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/handlers.h"

#include "shell/errorbox.h"

#include <QString>

#include <exception>

namespace beltsizer {

void showCurrentFailure() {
    try {
        // Rethrows the exception in flight so its type can be sorted here for every caller; with
        // none being handled, this would end the program.
        throw;
    } catch (const std::exception& failure) {
        showErrorBox(QString::fromUtf8(failure.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("Unknown failure"));
    }
}

void runGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        showCurrentFailure();
    }
}

} // namespace beltsizer
