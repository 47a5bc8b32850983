// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the windows module, planted where the program must not look for it: if it
// is ever loaded, its entry ends the program with a status of its own.
#include <cstdio>

extern "C" __attribute__((visibility("default"))) int beltsizer_run_windows(int, char**) {
    std::fputs("planted windows module loaded\n", stderr);
    return 99;
}
