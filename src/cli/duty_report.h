// SPDX-License-Identifier: GPL-3.0-or-later
// How one sized duty is written: as text for people (the figures as the window shows
// them), as CSV or as JSON for programs (every figure in full precision), with or without
// the capacity of every standard width, narrowest first.
#pragma once

#include "cli/duty.h"
#include "cli/duty_drive.h"
#include "cli/options.h"

#include <optional>
#include <ostream>

namespace beltsizer::cli {

// `table` is given when the run succeeded and the widths were asked for; `drive` when a
// profile was given (the width table's ISO 5048 column is then at its incline).
void writeDutyReport(std::ostream& out, const Options& options, const DutyResult& result,
                     const std::optional<CapacityTable>& table,
                     const DutyDrive* driveRun = nullptr);

} // namespace beltsizer::cli
