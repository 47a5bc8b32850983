// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows_main.h"

#include "app/forms.h"
#include "app/platformstart.h"
#include "app/windowset.h"
#include "shell/application.h"
#include "windows/Unit1.h"

namespace beltsizer {

int runWindows(int argc, char** argv) {
    FontWarmUp fonts;
    PlatformStart start;
    Application application(argc, argv);
    start.release();
    fonts.fillDatabase();
    createWindows();
    Form1->show();
    const int status = application.exec();
    fonts.wait(); // its thread uses the application object, which ends here
    return status;
}

} // namespace beltsizer
