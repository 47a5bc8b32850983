// SPDX-License-Identifier: GPL-3.0-or-later
// The tension along the belt loop, as a diagram shows it: from the drive along the return
// run to the tail (T2 to T3), along the carrying run back to the drive (T3 to T1), and the
// drop over the drive pulley (T1 to T2). Positions are metres along the loop from the
// point where the belt leaves the drive; the sag minima are lines over their runs.
#pragma once

#include "drive/drive_model.h"

#include <array>

namespace beltsizer {

struct TensionMark {
    const char* name; // "T1", "T2", "T3"
    double position;  // m along the loop from the drive
    double tension;   // N
};

struct TensionLimit {
    const char* name; // what the line stands for
    double from;      // m along the loop
    double to;
    double tension; // N
};

struct TensionProfile {
    double length = 0;                    // L: each run is L long; the loop is 2·L
    std::array<TensionMark, 3> marks{};   // T2 at the drive, T3 at the tail, T1 back at the drive
    std::array<TensionLimit, 2> limits{}; // return-run sag over [0, L], carrying-run over [L, 2L]
    double highest() const;               // the largest tension or minimum, N
};

TensionProfile tensionProfile(const drive::DriveResult& r);

} // namespace beltsizer
