// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sizing_run.h"

#include "engine/capacity_table.h"

#include <algorithm>

namespace beltsizer {

std::optional<std::int32_t> SizingRun::selectedWidth() const {
    if (table.selectedWidth == 0) {
        return std::nullopt;
    }
    return table.selectedWidth;
}

std::optional<CapacityRow> SizingRun::selectedRow() const {
    const auto found =
        std::find_if(table.rows.begin(), table.rows.end(),
                     [this](const CapacityRow& r) { return r.width == table.selectedWidth; });
    if (table.selectedWidth == 0 || found == table.rows.end()) {
        return std::nullopt;
    }
    return *found;
}

std::string widthTextOf(std::int32_t selectedWidth) {
    if (selectedWidth == 0) {
        return kNoWidthText;
    }
    return formatInteger(selectedWidth);
}

std::string volumeFlowText(const SizingInputs& in) {
    return formatInteger(roundHalfEven(checkedDiv(in.requiredCapacity, in.density)));
}

// The table first, as the record's run searches the widths before it computes the volume:
// a fault comes from the same step.
SizingRun sizingRunOf(const SizingInputs& in) {
    SizingRun run;
    run.inputs = in;
    run.table = capacityTable(in);
    run.widthText = widthTextOf(run.table.selectedWidth);
    run.volumeText = volumeFlowText(in);
    return run;
}

} // namespace beltsizer
