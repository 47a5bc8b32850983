// SPDX-License-Identifier: GPL-3.0-or-later
// How one sized duty is written: as text, as CSV (the columns of a --batch result) or as
// JSON, with or without the capacity of every standard width.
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

} // namespace beltsizer::cli
