// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three windows, created once for the life of the process.
#pragma once

namespace beltsizer {

// Creates Form1, then Form3, then Form2, once for the life of the process.
void createWindows();

} // namespace beltsizer
