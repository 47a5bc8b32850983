// SPDX-License-Identifier: GPL-3.0-or-later
// What the drive window takes from a sizing run: the five sizing figures and the width the
// run selected. A plain value, so any run (the main window's, the command line's) can
// hand it over in one line.
#pragma once

#include "engine/capacity_table.h"

#include <cstdint>

namespace beltsizer {

struct DriveSizing {
    SizingInputs inputs;            // as the run read them
    std::int32_t selectedWidth = 0; // mm; 0 when no standard width carries the requirement
};

} // namespace beltsizer
