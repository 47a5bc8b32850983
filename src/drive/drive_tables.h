// SPDX-License-Identifier: GPL-3.0-or-later
// The published tables behind the drive's defaults, limits and series, each a pure
// function of its arguments. Widths are the nine standard widths in mm; a width outside
// them is a programming error of the caller (the input check refuses it first).
#pragma once

#include "drive/drive_inputs.h"

#include <array>
#include <cstdint>
#include <optional>

namespace beltsizer::drive {

// g, m/s², as the published method uses it.
inline constexpr double kGravity = 9.81;

// Length coefficient C for a conveyor length L (3 to 20 000 m): linear between the
// neighbouring lengths of the table, 1.03 from 5 000 m on. Below kShortConveyor the
// table is only an estimate (the method asks for the secondary resistances one by one).
double lengthCoefficientFor(double length);
inline constexpr double kShortConveyor = 80; // m

// Idler spacing (m): carrying by width and bulk density (lighter loads below 0.6 t/m³
// allow wider spacing on the narrow belts), return by width.
double carrySpacingFor(std::int32_t width, double density);
double returnSpacingFor(std::int32_t width);

// Rotating mass of a carrying set or a return idler alike, kg: k(roll Ø) · 1.15 · B (B
// in m), with the roll diameter by width. Always an estimate: the idler maker's figure
// should replace it.
double idlerMassEstimate(std::int32_t width);

// Belt mass per metre of a textile belt, kg/m, by width.
double beltMassFor(std::int32_t width);

// Centre roll length l_3 of a three-roll set, m.
double centreRollLength(std::int32_t width);

// Recommended largest belt speed, m/s, by width and material class.
double speedLimitFor(std::int32_t width, MaterialClass materialClass);

// How many times the largest lump the belt width must be: 3 (few) or 5 (all) at a
// surcharge angle up to 20°, 6 or 10 from 30°, linear between.
double lumpWidthFactor(double surchargeAngle, LumpShare lumps);

// The smallest standard motor rating (kW) not below the power, or nothing above the series.
inline constexpr double kLargestMotor = 1000; // kW
std::optional<double> motorRatingFor(double powerKw);
// Said instead of a rating above the series.
inline constexpr const char* kMotorAboveSeries = "above 1000 kW: a drive of several motors";

// The smallest textile belt rating class (N/mm) not below the strength, or nothing above
// the textile range.
inline constexpr double kStrongestTextileBelt = 3150; // N/mm
std::optional<double> beltRatingFor(double strengthNmm);
// Said instead of a rating above the textile range.
inline constexpr const char* kBeltAboveTextile = "above the textile range: steel cord";

} // namespace beltsizer::drive
