// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the developer tools and benchmarks that build the program in one piece
// (tools/drive, bench/startup): the command line with options, the windows without.
// The shipped program starts from launcher.cpp instead.
#include "app/reportcommand.h"
#include "app/windows_main.h"
#include "cli/command_line.h"

int main(int argc, char** argv) {
    if (beltsizer::cli::hasOptions(argc, argv)) {
        return beltsizer::cli::commandLineMain(argc, argv, &beltsizer::writeReportCommand);
    }
    return beltsizer::runWindows(argc, argv);
}
