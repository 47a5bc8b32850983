// SPDX-License-Identifier: GPL-3.0-or-later
// The program with its windows: the application, its three windows, the main window
// shown, and the event loop until the main window is closed.
#pragma once

namespace beltsizer {

int runWindows(int argc, char** argv);

} // namespace beltsizer
