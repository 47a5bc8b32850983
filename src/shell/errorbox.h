// SPDX-License-Identifier: GPL-3.0-or-later
// The error box: how a failure reaches the user.
#pragma once

#include <QString>

namespace beltsizer {

// Appends "." when the message is non-empty and its last character sorts after ".".
QString errorBoxText(const QString& message);

// A modal critical message box with one OK button, captioned with the application
// title, on the screen of the active window. The message is shown as plain text.
void showErrorBox(const QString& message);

} // namespace beltsizer
