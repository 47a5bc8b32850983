// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowset.h"

#include "app/forms.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;

namespace beltsizer {

void createWindows() {
    if (Form1 != nullptr)
        return;
    Form1 = new TForm1;
    Form3 = new TForm3;
    Form2 = new TForm2;
}

} // namespace beltsizer
