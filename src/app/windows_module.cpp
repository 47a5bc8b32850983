// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as a module of their own, loaded by the program only when it opens them:
// the command line then runs without loading the window toolkit and its dozens of
// libraries, which would take most of its time.
#include "app/reportcommand.h"
#include "app/windows_main.h"

extern "C" __attribute__((visibility("default"))) int beltsizer_run_windows(int argc, char** argv) {
    return beltsizer::runWindows(argc, argv);
}

// beltsizer --report: the report's drawing code lives here, with the windows'.
extern "C" __attribute__((visibility("default"))) int
beltsizer_write_report(const beltsizer::cli::Options* options, std::ostream* err) {
    return beltsizer::writeReportCommand(*options, *err);
}
