// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of a drive result as data: a kind and its figures, worded by warningText
// alone, so the command line, the list of duties, the window and the report all say the
// same. Warnings never stop the calculation.
#pragma once

#include "drive/drive_inputs.h"
#include "drive/iso_capacity.h"

#include <cstdint>
#include <optional>
#include <string>

namespace beltsizer::drive {

// The minima a slack-side tension must meet (and what governs it when computed).
enum class TensionMinimum {
    Adhesion,  // the belt must not slip on the drive pulley (Euler–Eytelwein)
    CarrySag,  // the carrying run must not sag more than allowed between idlers
    ReturnSag, // nor the return run
    Set,       // (governing only) the user set the slack-side tension
};
// "adhesion", "carry sag", "return sag", "set": the t2_governed_by values.
std::string_view tensionMinimumName(TensionMinimum m);
// "adhesion on the drive pulley", "sag of the carrying run", …: what governs T2, in words.
std::string_view governingMinimumText(TensionMinimum m);

enum class DriveWarningKind {
    // figure: the program's capacity of beltWidth at the sizing's inputs (t/h); limit: the
    // required capacity (t/h), not below it. A width picked narrower than the duty needs:
    // the figures are those of an overloaded belt, and this comes first.
    Overloaded,
    // figure: belt speed (m/s); limit: recommended largest speed for beltWidth and
    // materialClass.
    SpeedAboveLimit,
    // figure: the width the lumps need (mm); limit: largest lump (mm); beltWidth, lumps.
    BeltNarrowForLumps,
    // figure: incline δ (°); limit: surcharge angle θ (°). The ISO slope factor does not
    // exist: there is no ISO capacity.
    InclineAboveSurcharge,
    // figure: length coefficient C taken from the table; limit: conveyor length (m),
    // below 80 m.
    LengthCoefficientEstimated,
    // figure: the set take-up tension (N); limit: the take-up tension adhesion needs in
    // loadCase (N): the belt slips on the drive pulley.
    BeltSlips,
    // figure: the set take-up tension (N); limit: the take-up tension the minimum needs
    // (N); minimum: which (a sag), in loadCase at section.
    SlackTensionShort,
    // figure: braking power of the motor, |P_M| (kW), in loadCase: the load drives the belt
    // downhill.
    Regenerative,
    // figure: the concave curve's least radius (m); limit: its place, m from the tail;
    // loadCase: the case of its lift-off tension; section: the curve's number.
    ConcaveCurve,
    // figure: ISO 5048 capacity (t/h) at beltWidth on the incline; limit: the required
    // capacity (t/h), not below it.
    IsoCapacityShort,
};

struct DriveWarning {
    DriveWarningKind kind{};
    double figure = 0;
    double limit = 0;
    std::int32_t beltWidth = 0; // mm, where the kind says
    MaterialClass materialClass = MaterialClass::B;
    LumpShare lumps = LumpShare::Few;
    TensionMinimum minimum = TensionMinimum::Adhesion;
    LoadingCase loadCase{};
    int section = 0; // a section's (or curve's) number where the kind says; 0: none
    // The profile has several sections, so the text names the case and the section; one
    // section is named by neither (there is no other to tell it from).
    bool severalSections = false;
    TakeUp takeUp = kDefaultTakeUp; // where a set take-up tension is

    bool operator==(const DriveWarning&) const = default;
};

// The IsoCapacityShort warning when a width's ISO 5048 capacity on its incline does not
// carry the requirement (is not above it, which a figure that is not a number is not
// either); nothing when it does, or when there is no ISO capacity on that incline.
std::optional<DriveWarning> isoCapacityShortfall(const IsoCapacity& iso, double requiredCapacity);

// The key of a warning for programs: "overloaded", "speed_above_limit", "belt_narrow_for_lumps",
// "incline_above_surcharge", "length_coefficient_estimated", "belt_slips",
// "slack_tension_short", "regenerative", "concave_curve", "iso_capacity_short".
std::string_view warningKey(DriveWarningKind kind);

// The overloaded width's warning when the program's capacity of the width does not carry
// the requirement (is not above it, as the sizing selects); nothing when it does or when
// the model gave no capacity.
std::optional<DriveWarning> overload(std::int32_t width, double programCapacity,
                                     double requiredCapacity);

// The one wording of a warning, a sentence with figures written compactly: m/s, kW and
// t/h with two decimals (a required capacity as given), mm and N whole, degrees and the
// overload's ratio with one decimal, C with two.
std::string warningText(const DriveWarning& w);

} // namespace beltsizer::drive
