// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/no_width_text.h"

#include <algorithm>
#include <cmath>

namespace beltsizer {

std::string speedToCarryText(const SizingInputs& in, std::int32_t width) {
    Real speed = 0;
    // A fault while computing the speed becomes an empty text, which widestWidthText takes as the
    // cue to drop the speed clause.
    try {
        speed = speedToCarry(in, width);
    } catch (const ArithmeticFault&) {
        return {};
    }
    if (!std::isfinite(speed) || speed < 0 || speed >= windowNumbers().longestFixed)
        return {};
    // Rounds up, since a lower speed would fall short: 7.291 becomes 7.30, while an exact 2.5
    // stays put and is lifted to 2.51 below.
    Real rounded = std::ceil(speed * 100) / 100;
    if (rounded <= speed) // the capacity must exceed the requirement, not equal it
        rounded += 0.01L;
    return fixedText(rounded, 2, windowNumbers());
}

// The reference points into the table passed in, so that table must outlive it.
const CapacityRow& widestRow(const CapacityTable& table) {
    return *std::max_element(
        table.rows.begin(), table.rows.end(),
        [](const CapacityRow& a, const CapacityRow& b) { return a.width < b.width; });
}

// The sentence is written without looking at table.selectedWidth, so it holds only for a table
// where that is 0.
std::string noWidthExplanation(const SizingInputs& in, const CapacityTable& table) {
    return "No standard width carries " + formatGeneral(in.requiredCapacity) +
           " t/h at these inputs: " + widestWidthText(in, table);
}

std::string widestWidthText(const SizingInputs& in, const CapacityTable& table) {
    const CapacityRow& widest = widestRow(table);
    std::string text = "the widest, " + formatInteger(widest.width) + " mm, carries " +
                       fixedText(widest.capacity, 2, windowNumbers()) + " t/h";
    const std::string speed = speedToCarryText(in, widest.width);
    if (!speed.empty())
        text += ", and would carry it at a belt speed of " + speed + " m/s";
    return text;
}

} // namespace beltsizer
