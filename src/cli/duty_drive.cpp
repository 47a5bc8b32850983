// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/duty_drive.h"

#include "cli/drive_options.h"
#include "drive/sizing_figures.h"

#include <variant>

namespace beltsizer::cli {

OneDuty sizeOneDutyOf(const Options& options) {
    const SizingOptions& s = options.sizing;
    // Only the texts are passed, so each keeps the default separator, the point.
    OneDuty duty{sizeDuty({{s.capacity}, {s.speed}, {s.density}, {s.surcharge}, {s.trough}}), {}};
    // A failed sizing leaves `drive` empty, so error() gives the sizing's message.
    if (options.drive.active() && duty.sizing.ok()) {
        duty.drive = driveOf(duty.sizing, options.drive.inputs, InputNaming::Option);
    }
    return duty;
}

DutyDrive driveOf(const DutyResult& sized, drive::DriveInputs profile, InputNaming naming,
                  drive::ProgramCapacities* kept) {
    // `profile` is a copy, so filling in the sizing's figures does not touch the caller's inputs;
    // a list can pass the same profile for each row.
    drive::setSizingFigures(profile, sized.inputs);
    if (profile.beltWidth == 0) {
        profile.beltWidth = sized.selectedWidth;
    }
    DutyDrive outcome;
    // Still 0 means that none was picked and the search selected none either, so there is nothing
    // to compute with.
    if (profile.beltWidth == 0) {
        outcome.error = kNoDriveWidth;
        return outcome;
    }
    auto computed = drive::computeDrive(profile, kept);
    if (auto* error = std::get_if<drive::DriveError>(&computed)) {
        // An error that belongs to no single input gets an empty name; otherwise the same input
        // reads "--carry-spacing" or "carry_spacing" as the caller asks.
        const std::string name = !error->input ? std::string()
                                 : naming == InputNaming::Option
                                     ? optionName(*error->input)
                                     : std::string(drive::inputKey(*error->input));
        outcome.error = error->message(name);
        return outcome;
    }
    outcome.result = std::move(std::get<drive::DriveResult>(computed));
    return outcome;
}

// Covers both a duty without a profile and a drive that failed.
double isoIncline(const DutyDrive* drive) {
    return drive != nullptr && drive->result ? drive->result->steepestInclination : 0.0;
}

} // namespace beltsizer::cli
