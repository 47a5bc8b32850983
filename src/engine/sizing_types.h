// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's types and fixed values, shared by the sizing record (sizing.h), the pure
// functions (capacity_table.h) and the run's value (sizing_run.h): the five inputs, the
// standard widths, the trough angles of the idler sets, the start-up values and the
// capacity table of every width.
#pragma once

#include "numbers/numbers.h"

#include <array>
#include <cstdint>

namespace beltsizer {

struct SizingInputs {
    Real requiredCapacity = 0; // t/h
    Real beltSpeed = 0;        // m/s
    Real density = 0;          // t/m³
    Real surchargeAngle = 0;   // degrees (θ)
    Real troughAngle = 0;      // degrees (β)

    bool operator==(const SizingInputs&) const = default;
};

// Widest first: the order the width search goes through them.
inline constexpr std::array<std::int32_t, 9> StandardBeltWidths{2000, 1800, 1600, 1400, 1200,
                                                                1000, 800,  650,  500};
inline constexpr std::int32_t kWidestBelt = StandardBeltWidths.front();
inline constexpr std::int32_t kNarrowestBelt = StandardBeltWidths.back();

// The trough angles of the three-roll idler sets, as the main window's list offers them.
inline constexpr std::array<int, 6> kTroughAngles{20, 25, 30, 35, 40, 45};

// The values the main window starts with, and the command line's defaults.
inline constexpr SizingInputs kStartupInputs{200, 1, 1.25L, 20, 35};

// Degrees become radians through 3.14 / 180, not pi / 180: the capacity table is built on
// it. An extended literal, the extended value nearest to 3.14.
inline constexpr Real kRadianFactor = 3.14L;

// Width text shown when no standard width carries the requirement.
inline constexpr const char* kNoWidthText = "----";

struct CapacityRow {
    std::int32_t width = 0;    // mm
    Real crossSectionArea = 0; // cm²
    Real capacity = 0;         // t/h
};

struct CapacityTable {
    std::array<CapacityRow, 9> rows{}; // in StandardBeltWidths order, widest first
    std::int32_t selectedWidth = 0;    // what selectWidth selects; 0 when no width qualifies
};

} // namespace beltsizer
