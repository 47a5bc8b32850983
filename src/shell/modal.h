// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a secondary window modally above the main window.
#pragma once

class QWidget;

namespace beltsizer {

// Shows a secondary window (a dialog) above `owner`, the main window, with the others
// disabled, and returns when the user closes it (closing only hides it).
void showModal(QWidget* window, QWidget* owner);

} // namespace beltsizer
