// SPDX-License-Identifier: GPL-3.0-or-later
// One sizing run as a value: what every view of a run (the capacity of every width, the
// results' tips and summary, the report) shows of it, so none has to search the widths
// again or read the sizing record.
#pragma once

#include "engine/sizing_types.h"

#include <optional>
#include <string>

namespace beltsizer {

struct SizingRun {
    SizingInputs inputs;    // as the run read them
    CapacityTable table;    // every standard width, and the one selected (0: none)
    std::string widthText;  // as the width results show it: "800", or "----"
    std::string volumeText; // m³/h, as the volume result shows it

    // The selected width; nothing when no standard width carries the requirement.
    std::optional<std::int32_t> selectedWidth() const;
    // The row of the selected width; nothing when none was selected.
    std::optional<CapacityRow> selectedRow() const;
};

// The width as the width results show it: "800", or "----" for 0 (no width qualifies).
std::string widthTextOf(std::int32_t selectedWidth);
// The volume flow (m³/h) as the volume result shows it: the requirement over the density,
// rounded half to even.
std::string volumeFlowText(const SizingInputs& in);

// The run on these inputs without the record: its table, width and volume texts. Throws
// the ArithmeticFault the record's run would throw.
SizingRun sizingRunOf(const SizingInputs& in);

} // namespace beltsizer
