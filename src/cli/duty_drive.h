// SPDX-License-Identifier: GPL-3.0-or-later
// The drive of a sized duty: the sizing's inputs and width (or the width picked) with the
// profile inputs, computed by the drive library; an error names its input as the caller
// does (an option or a column).
#pragma once

#include "cli/duty.h"
#include "cli/options.h"
#include "drive/drive_model.h"

#include <optional>
#include <string>

namespace beltsizer::cli {

// Said when the sizing found no width and none was picked.
inline constexpr const char* kNoDriveWidth =
    "No belt width: the drive needs a width; pick one with --belt-width or change the duty.";

struct DutyDrive {
    std::optional<drive::DriveResult> result;
    std::string error; // empty with a result
};

// How an input is named in messages: its option or its column.
enum class InputNaming { Option, Column };

// `profile` holds the profile inputs (its sizing fields are taken from `sized`, which must
// have succeeded; its belt width, when not 0, replaces the selected one). `kept` as for
// computeDrive.
DutyDrive driveOf(const DutyResult& sized, drive::DriveInputs profile, InputNaming naming,
                  drive::ProgramCapacities* kept = nullptr);

// One duty of the command line as its options give it: the sizing, then the drive when
// a profile is given (--length) and the sizing succeeded.
struct OneDuty {
    DutyResult sizing;
    std::optional<DutyDrive> drive;

    bool ok() const { return sizing.ok() && (!drive || drive->result); }
    // Why it failed: the sizing's message, else the drive's.
    const std::string& error() const { return sizing.ok() ? drive->error : sizing.error; }
};
OneDuty sizeOneDutyOf(const Options& options);

// The incline the ISO 5048 column of the width table is computed at: the drive's steepest
// section's, or 0 (level) without one.
double isoIncline(const DutyDrive* drive);

} // namespace beltsizer::cli
