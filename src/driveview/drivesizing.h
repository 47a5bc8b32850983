// SPDX-License-Identifier: GPL-3.0-or-later
// What the drive window takes from a sizing run: the five sizing figures and the width the
// run selected. A plain value, so any run (the main window's, the command line's) can
// hand it over in one line.
#pragma once

#include "drive/drive_inputs.h"
#include "engine/capacity_table.h"

#include <cstdint>

namespace beltsizer {

struct DriveSizing {
    SizingInputs inputs;            // as the run read them
    std::int32_t selectedWidth = 0; // mm; 0 when no standard width carries the requirement
};

// The sizing part of the drive's inputs at belt width `width` (the profile part is left
// at its defaults).
inline drive::DriveInputs driveInputsOf(const DriveSizing& sizing, std::int32_t width) {
    drive::DriveInputs in;
    in.requiredCapacity = static_cast<double>(sizing.inputs.requiredCapacity);
    in.beltSpeed = static_cast<double>(sizing.inputs.beltSpeed);
    in.density = static_cast<double>(sizing.inputs.density);
    in.surchargeAngle = static_cast<double>(sizing.inputs.surchargeAngle);
    in.troughAngle = static_cast<double>(sizing.inputs.troughAngle);
    in.beltWidth = width;
    return in;
}

} // namespace beltsizer
