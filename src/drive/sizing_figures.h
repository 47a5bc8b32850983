// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing's figures as the drive computes with them. The sizing reads its inputs in
// extended precision; the drive works in double, and narrows them here and nowhere else,
// so the window, the command line and the report compute the drive of one run alike.
#pragma once

#include "drive/drive_inputs.h"
#include "drive/iso_capacity.h"
#include "engine/sizing_types.h"

#include <cstdint>

namespace beltsizer::drive {

// Sets the five sizing figures of `in` (the belt width and the profile are left alone).
void setSizingFigures(DriveInputs& in, const SizingInputs& sizing);

// The sizing part of the drive's inputs at belt width `width`; the profile part is left
// to its defaults.
DriveInputs driveInputsOf(const SizingInputs& sizing, std::int32_t width);

// The load's section for the ISO 5048 capacity of any width.
IsoSection isoSectionOf(const SizingInputs& sizing);

} // namespace beltsizer::drive
