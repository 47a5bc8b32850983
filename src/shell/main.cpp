// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the application, its three windows, the main window shown, and
// the event loop until the main window is closed. With options it runs the command line
// instead, before anything of the window toolkit exists.
#include "Unit1.h"
#include "cli/command_line.h"
#include "forms.h"
#include "shell/application.h"

int main(int argc, char** argv) {
    if (beltsizer::cli::hasOptions(argc)) {
        return beltsizer::cli::commandLineMain(argc, argv);
    }
    beltsizer::FontWarmUp fonts;
    beltsizer::Application application(argc, argv);
    fonts.fillDatabase();
    beltsizer::createWindows();
    Form1->show();
    const int status = application.exec();
    fonts.wait(); // its thread uses the application object, which ends here
    return status;
}
