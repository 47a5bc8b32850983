// SPDX-License-Identifier: GPL-3.0-or-later
// The capacity model as pure functions of the five sizing inputs: the model quantities of
// one width, the capacity of every standard width with the width the search selects, and
// the belt speed a width would need. None of them reads or writes the sizing record; each
// computes exactly what computeCapacity and selectWidth compute for the same inputs, and
// fails with the same ArithmeticFault at the same step.
#pragma once

#include "engine/sizing_types.h"

#include <cstdint>
#include <optional>

namespace beltsizer {

// The values the main window starts with: 200 t/h, 1 m/s, 1.25 t/m³, 20°, 35°.
SizingInputs startupInputs();

// The model quantities of one width (cm, cm², t/h), named as in SizingState.
struct WidthModel {
    std::int32_t width = 0; // mm
    Real centreRollLength = 0;
    Real edgeDistance = 0;
    Real wingLength = 0;
    Real trapezoidHeight = 0;
    Real wingProjection = 0;
    Real topWidth = 0;
    Real surchargeRadius = 0;
    Real trapezoidArea = 0;
    Real surchargeArea = 0;
    Real crossSectionArea = 0;
    Real capacity = 0;
};

WidthModel modelForWidth(const SizingInputs& in, std::int32_t B);

// A width carries the requirement when its capacity is strictly above it; equality does
// not qualify.
inline bool carriesRequirement(Real capacity, Real requiredCapacity) {
    return capacity > requiredCapacity;
}

// How full a width's belt runs: the requirement as a share of its capacity, in per cent;
// nothing when the capacity is not above 0 or the share is not finite.
std::optional<Real> fillPercent(Real requiredCapacity, Real capacity);
// Where the fill is shown to people (the window, the report, the command line's text) it is
// in whole per cent; the machine formats give it exactly.
inline constexpr int kShownFillDecimals = 0;

// Every width is computed, so a fault at any width fails the whole table, as it fails
// the width search.
CapacityTable capacityTable(const SizingInputs& in);

// The rows in the order every table of them is shown: narrowest first, as the drawing
// lists the widths.
std::array<CapacityRow, 9> rowsNarrowestFirst(const CapacityTable& table);

// The belt speed (m/s) at which width B's capacity equals the requirement: the width
// carries the requirement at any speed strictly above it. The capacity at speed 1 is
// computed as the model does, then the requirement divided by it, checked.
Real speedToCarry(const SizingInputs& in, std::int32_t B);

} // namespace beltsizer
