// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the developer tools and benchmarks that build the program in one piece
// (tools/drive, bench/startup): the command line with options, the windows without.
// The shipped program starts from launcher.cpp instead.
#include "cli/command_line.h"
#include "report/reportcommand.h"
#include "shell/windows_main.h"

int main(int argc, char** argv) {
    if (beltsizer::cli::hasOptions(argc, argv)) {
        return beltsizer::cli::commandLineMain(argc, argv, &beltsizer::writeReportCommand);
    }
    return beltsizer::runWindows(argc, argv);
}
