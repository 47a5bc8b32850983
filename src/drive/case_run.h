// SPDX-License-Identifier: GPL-3.0-or-later
// One loading case along the profile: its resistances, the change of tension along each
// section of both runs, every tension as an offset from the slack side T2, and the least
// T2 each minimum asks for. Offsets, because every tension is T2 plus a figure that does not
// depend on it: every case's minima are known before the one take-up tension is chosen.
#pragma once

#include "drive/drive_warning.h"
#include "drive/input_check.h"

#include <array>
#include <optional>
#include <vector>

namespace beltsizer::drive {

// A section as the calculation uses it.
struct SectionSlope {
    double length = 0;   // m
    double lift = 0;     // m
    double start = 0;    // m from the tail
    double degrees = 0;  // δ, °
    double cosDelta = 0; // cos δ
    // cos δ of the degrees, as the sag minima take it.
    double sagCos = 0;
    // The load drives the belt down it: C·f·L·cos δ + H < 0.
    bool falling = false;
};

// The masses and forces that are the same in every case.
struct ProfileLoads {
    double loadMass = 0;     // q_G, kg/m
    double carryIdlers = 0;  // q_RO, kg/m
    double returnIdlers = 0; // q_RU, kg/m
    double beltMass = 0;     // q_B, kg/m
    double skirts = 0;       // F_skirt, N: only where the first section is loaded
    double cleaners = 0;     // n_c·F_cleaner, N, at the head
    double other = 0;        // F_x, N, at the loading point
    double wrapFactor = 0;   // e^(μ·φ)
};

// The least T2 one minimum asks for, and the least tension where it applies.
struct SlackNeed {
    double value = 0; // N of T2
    double least = 0; // N where the minimum applies
    TensionMinimum by = TensionMinimum::Adhesion;
    std::optional<int> section; // none for adhesion
};

struct CaseRun {
    std::vector<double> loaded; // λ_j: 1 loaded, 0 empty
    double mainResistance = 0;  // F_H
    double slopeResistance = 0; // F_St
    double specialResistance = 0;
    double loadingPoint = 0; // F_load: skirts where loaded, and F_x
    double peripheralForce = 0;
    std::vector<double> carryChange;  // ΔT_c,j
    std::vector<double> returnChange; // ΔT_r,j
    // Offsets from T2 at the boundaries 0 … n. Carrying run: T3 + F_load at the tail, T_c,k,
    // T_c,n before the cleaners; T1 is T2 + F_U. Return run: T3 at the tail … T2 (0) at the head.
    std::vector<double> carry;
    std::vector<double> ret;
    // By TensionMinimum: adhesion, and the largest carrying and return sag of the sections
    // (the first of equal ones, from the tail).
    std::array<SlackNeed, 3> needs;

    double tailOffset() const { return ret.front(); }
};

std::vector<SectionSlope> slopesOf(const DriveInputsUsed& u);
CaseRun runCase(const std::vector<SectionSlope>& slopes, const DriveInputsUsed& u,
                const ProfileLoads& loads, std::vector<double> loaded);

} // namespace beltsizer::drive
