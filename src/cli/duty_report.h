// SPDX-License-Identifier: GPL-3.0-or-later
// How one sized duty is written: as text for people (the figures as the window shows
// them), as CSV or as JSON for programs (every figure in full precision), with or without
// the capacity of every standard width, narrowest first.
#pragma once

#include "cli/duty.h"
#include "cli/options.h"

#include <optional>
#include <ostream>

namespace beltsizer::cli {

// `table` is given when the run succeeded and the widths were asked for.
void writeDutyReport(std::ostream& out, const Options& options, const DutyResult& result,
                     const std::optional<CapacityTable>& table);

// Fixed-point text with "." and the given number of decimals, whatever the locale.
std::string fixedText(Real x, int decimals);
// The shortest text with "." that reads back to exactly x, whatever the locale.
std::string exactText(Real x);

} // namespace beltsizer::cli
