// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowset.h"

#include "app/forms.h"
#include "conveyor/conveyor.h"
#include "shell/modal.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;

namespace beltsizer {

// The windows know nothing of each other: what one asks of another goes through here.
void connectWindows(TForm1* main, TForm2* reference, TForm3* portfolio) {
    QObject::connect(main, &TForm1::referenceWanted, main,
                     [main, reference] { showModal(reference, main); });
    QObject::connect(main, &TForm1::portfolioWanted, main,
                     [main, portfolio] { showModal(portfolio, main); });
    QObject::connect(reference, &TForm2::useMaterial, main, &TForm1::useMaterial);
}

void createWindows() {
    if (Form1 != nullptr)
        return;
    auto* conveyor = new Conveyor;
    Form1 = new TForm1(conveyor);
    // The main window owns the conveyor; made before it, the conveyor is its last child,
    // so every view that follows the conveyor is gone before it.
    conveyor->setParent(Form1);
    Form3 = new TForm3;
    Form2 = new TForm2;
    connectWindows(Form1, Form2, Form3);
}

} // namespace beltsizer
