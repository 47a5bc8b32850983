// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows of the program, created once at start-up and alive until it ends.
#pragma once

class TForm1;
class TForm2;
class TForm3;

extern TForm1* Form1; // main sizing window
extern TForm2* Form2; // material reference
extern TForm3* Form3; // portfolio
