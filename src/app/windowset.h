// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three windows, created once for the life of the process.
#pragma once

class TForm1;
class TForm2;
class TForm3;

namespace beltsizer {

// Creates the conveyor the windows share, then Form1, Form3 and Form2, once for the life
// of the process, and connects them.
void createWindows();

// Connects a main window to the secondary windows: it shows them above itself when it
// asks, and the material found in the reference is used in it.
void connectWindows(TForm1* main, TForm2* reference, TForm3* portfolio);

} // namespace beltsizer
