// SPDX-License-Identifier: GPL-3.0-or-later
// The pure capacity functions. Each call has its own angle terms, so it shares nothing
// with the sizing record or with another call.
#include "engine/capacity_table.h"

#include "engine/capacity_model.h"

#include <algorithm>
#include <cmath>

namespace beltsizer {

SizingInputs startupInputs() {
    return kStartupInputs;
}

WidthModel modelForWidth(const SizingInputs& in, std::int32_t B) {
    model::AngleTerms terms;
    WidthModel m;
    m.width = B;
    model::evaluateWidth(in, B, terms, m);
    return m;
}

// The search's callback fills the rows while it picks the width, so each width is computed once
// and row i matches StandardBeltWidths[i]. The shared angle terms spare later widths the sines and
// cosine.
CapacityTable capacityTable(const SizingInputs& in) {
    model::AngleTerms terms;
    CapacityTable table;
    model::selectLastCarrying(table.selectedWidth, in.requiredCapacity, [&](std::size_t i) {
        const std::int32_t B = StandardBeltWidths[i];
        WidthModel m;
        model::evaluateWidth(in, B, terms, m);
        table.rows[i] = {B, m.crossSectionArea, m.capacity};
        return m.capacity;
    });
    return table;
}

std::array<CapacityRow, 9> rowsNarrowestFirst(const CapacityTable& table) {
    // Sorts a copy, so the caller's table keeps its widest-first order.
    std::array<CapacityRow, 9> rows = table.rows;
    std::sort(rows.begin(), rows.end(),
              [](const CapacityRow& a, const CapacityRow& b) { return a.width < b.width; });
    return rows;
}

Real speedToCarry(const SizingInputs& in, std::int32_t B) {
    SizingInputs atUnitSpeed = in;
    // Capacity is proportional to speed, so at 1 m/s it is the t/h gained per m/s: a requirement
    // of 500 over 200 gives 2.5. The speed in the inputs has no effect.
    atUnitSpeed.beltSpeed = 1;
    return checkedDiv(in.requiredCapacity, modelForWidth(atUnitSpeed, B).capacity);
}

std::optional<Real> fillPercent(Real requiredCapacity, Real capacity) {
    // Written as a negation so that a NaN capacity is turned away too.
    if (!(capacity > 0)) {
        return std::nullopt;
    }
    const Real fill = requiredCapacity / capacity * 100;
    if (!std::isfinite(fill)) {
        return std::nullopt;
    }
    return fill;
}

} // namespace beltsizer
