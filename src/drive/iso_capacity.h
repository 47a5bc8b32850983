// SPDX-License-Identifier: GPL-3.0-or-later
// The ISO 5048 capacity of a three-roll troughed belt, beside the program's own capacity
// model: usable width b = 0.9·B − 0.05 m, surcharge part A_1 and trough part A_2 of the
// load's section, and the slope factor k that shrinks the surcharge part on an incline.
// For the width table (an "iso_capacity" and "iso_difference_percent" per width, δ = 0
// without a profile) and for the drive result at its width and incline.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace beltsizer::drive {

struct IsoSection {
    double beltSpeed = 0;      // v, m/s
    double density = 0;        // ρ, t/m³
    double surchargeAngle = 0; // θ, °, 0 ≤ θ < 90
    double troughAngle = 0;    // λ, °, 0 ≤ λ ≤ 90
};

struct IsoCapacity {
    std::int32_t width = 0;   // B, mm
    double surchargeArea = 0; // A_1, m²
    double troughArea = 0;    // A_2, m²
    // k: 1 on the level or at θ = 0; nothing when the incline is steeper than the
    // surcharge angle (|δ| > θ: the load may slide back).
    std::optional<double> slopeFactor;
    std::optional<double> capacity;          // Q_ISO = 3600·(A_1 + A_2)·v·ρ·k, t/h
    std::optional<double> differencePercent; // (Q_ISO − Q_program) / Q_program · 100
};

// The ISO capacity of width B (one of the nine) at the incline δ (°), compared with the
// program's capacity of that width (t/h; no difference when it is not above 0 or the
// capacity does not exist). Figures that would not be finite are left out (nothing).
IsoCapacity isoCapacity(const IsoSection& in, std::int32_t width, double inclineDeg,
                        double programCapacity);

// The engine's model capacity of width B at the section's speed, density and angles (t/h),
// 0 when the model faults.
double programCapacity(const IsoSection& in, std::int32_t width);

// The same with the program's capacity taken from programCapacity (no difference when the
// model faults).
IsoCapacity isoCapacity(const IsoSection& in, std::int32_t width, double inclineDeg);

// All nine standard widths, in the engine's order (widest first).
std::array<IsoCapacity, 9> isoCapacityTable(const IsoSection& in, double inclineDeg);

} // namespace beltsizer::drive
