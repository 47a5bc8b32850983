// SPDX-License-Identifier: GPL-3.0-or-later
// The profile and drive inputs of the command line and of a list's columns: read from
// their texts into the drive's inputs, named as the option ("--carry-spacing") or the
// column ("carry_spacing") that gave them. A length, or the sections, turn the drive
// calculation on.
#pragma once

#include "drive/drive_inputs.h"

#include <optional>
#include <string>
#include <string_view>

namespace beltsizer::cli {

// The profile inputs, from the belt width to the share of lumps, in the order of DriveInput.
inline constexpr std::size_t kFirstDriveProfileInput =
    static_cast<std::size_t>(drive::DriveInput::BeltWidth);
// The end of the inputs listed as used (the text's "Inputs:", JSON's "inputs"): the sections
// and the take-up's place after them are outputs there (the sections array, takeup_position).
inline constexpr std::size_t kDriveProfileInputEnd =
    static_cast<std::size_t>(drive::DriveInput::Lumps) + 1;

// "--carry-spacing" for carry_spacing.
std::string optionName(drive::DriveInput input);

// The profile inputs given on the command line, checked as they were read; a list takes
// them as the values of the columns it lacks.
struct DriveOptions {
    drive::DriveInputs inputs; // sizing fields unset; beltWidth 0 when not given
    bool active() const { return inputs.length.has_value() || !inputs.sections.empty(); }
};

// Reads one profile input's text (numbers with `separator` as the decimal separator, the
// width one of the nine, the class A to D, the lumps few or all, the sections as
// sections_text.h reads them, the take-up drive or tail) into `inputs`. Gives why
// the text will not do ("'abc' is not a valid floating point value"), without a name.
std::optional<std::string> readDriveInput(drive::DriveInput input, std::string_view text,
                                          char32_t separator, drive::DriveInputs& inputs);

// Leaves the input to its default, as an empty field does.
void clearDriveInput(drive::DriveInput input, drive::DriveInputs& inputs);

// The drive options' lines of --help, from the table of inputs.
std::string driveOptionsHelp();

} // namespace beltsizer::cli
