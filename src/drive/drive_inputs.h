// SPDX-License-Identifier: GPL-3.0-or-later
// What the drive calculation takes: the sizing figures, the belt width and the profile
// and drive inputs. Every profile input but the length may be left out; the calculation
// then takes its default (a fixed value or one from the tables of drive_tables.h) and
// reports which (see DriveInputsUsed in input_check.h).
//
// For a command line, a list of duties or a window: each input has an id (DriveInput), a
// key that names its option and column ("--carry-spacing", column "carry_spacing": see
// inputKey), a label for messages ("carrying idler spacing") and a unit, kept with its
// range and default in the table of inputs (input_table.h). Errors carry the input, so a
// caller can name its own option or column.
#pragma once

#include "drive/profile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace beltsizer::drive {

// Material classes for the recommended largest belt speed: A light, free flowing; B
// moderately abrasive (the default); C abrasive, lumpy; D very abrasive, heavy.
enum class MaterialClass { A, B, C, D };
// The share of largest lumps in the load: "few" (at most 10 %, the default) or "all".
enum class LumpShare { Few, All };

// Every input, sizing figures first, then the profile inputs in the order they are
// checked. The order is the order of DriveInputsUsed::source.
enum class DriveInput {
    RequiredCapacity,  // Q, t/h, from the sizing
    BeltSpeed,         // v, m/s, from the sizing
    Density,           // ρ, t/m³, from the sizing
    SurchargeAngle,    // θ, °, from the sizing
    TroughAngle,       // λ, °, from the sizing
    BeltWidth,         // B, mm: one of the nine standard widths
    Length,            // L, m, along the belt between the terminal pulleys; required
    Lift,              // H, m, head above tail (negative: downhill)
    FrictionFactor,    // f
    LengthCoefficient, // C
    CarrySpacing,      // a_o, m
    ReturnSpacing,     // a_u, m
    CarryIdlerMass,    // m_RO, kg, rotating mass of one carrying set (three rolls)
    ReturnIdlerMass,   // m_RU, kg, rotating mass of one return idler
    BeltMass,          // q_B, kg/m
    Wrap,              // φ, ° of wrap on the drive pulley
    PulleyFriction,    // μ between belt and drive pulley
    Efficiency,        // η, motor to pulley
    Sag,               // s, allowed sag between idlers, %
    SafetyFactor,      // S, rated strength over the highest working tension
    PulleyDiameter,    // D, mm
    SlackTension,      // T_set, N: the tension the take-up fixes (T2 at the drive, T3 at the tail)
    SkirtLength,       // l_s, m, skirt boards beyond the loading point
    SkirtWidth,        // b_1, m, clear width between the skirt boards
    Cleaners,          // n_c, belt cleaners (scraper blades)
    SpecialResistance, // F_x, N: ploughs, trippers…
    MaterialClass,     // A–D
    Lump,              // k_max, mm, largest lump edge
    Lumps,             // few | all
    Sections,          // the profile as sections tail to head; none: one of the length and lift
    TakeUp,            // drive | tail: where the gravity take-up hangs
};
inline constexpr std::size_t kDriveInputCount = static_cast<std::size_t>(DriveInput::TakeUp) + 1;

// The option and column name: "length", "carry_spacing", … ("--carry-spacing" on the
// command line: dashes for the underscores). The sizing figures have the sizing's own
// names: "capacity", "speed", "density", "surcharge", "trough", "belt_width".
std::string_view inputKey(DriveInput input);
// The input as messages name it: "conveyor length", "carrying idler spacing", …
std::string_view inputLabel(DriveInput input);
// Its unit as written after a figure ("m", "kg/m", "°", "%"), empty for pure numbers and
// for the two choices.
std::string_view inputUnit(DriveInput input);

// A figure with its unit as written after it: "2 m", "180°" (no space before the degree
// sign), the figure alone for an empty unit.
std::string withUnit(std::string_view figure, std::string_view unit);

// "A" to "D" (either case) and "few" / "all", or nothing for any other text.
std::optional<MaterialClass> materialClassOf(std::string_view text);
std::optional<LumpShare> lumpShareOf(std::string_view text);
// "A" to "D"; "few", "all".
std::string_view materialClassName(MaterialClass c);
std::string_view lumpShareName(LumpShare s);

struct DriveInputs {
    // From the sizing (its fields and its selected width, or a width the user picks).
    double requiredCapacity = 0; // Q, t/h
    double beltSpeed = 0;        // v, m/s
    double density = 0;          // ρ, t/m³
    double surchargeAngle = 0;   // θ, °
    double troughAngle = 0;      // λ, °
    std::int32_t beltWidth = 0;  // B, mm

    // The profile and drive inputs: nothing means the default (the length has none and
    // must be given). Ranges, defaults and units: the table of inputs (input_table.h).
    std::optional<double> length;
    std::optional<double> lift;
    std::optional<double> frictionFactor;
    std::optional<double> lengthCoefficient;
    std::optional<double> carrySpacing;
    std::optional<double> returnSpacing;
    std::optional<double> carryIdlerMass;
    std::optional<double> returnIdlerMass;
    std::optional<double> beltMass;
    std::optional<double> wrap;
    std::optional<double> pulleyFriction;
    std::optional<double> efficiency;
    std::optional<double> sag;
    std::optional<double> safetyFactor;
    std::optional<double> pulleyDiameter;
    std::optional<double> slackTension; // at the take-up: T2 at the drive, T3 at the tail
    std::optional<double> skirtLength;
    std::optional<double> skirtWidth;
    std::optional<double> cleaners;
    std::optional<double> specialResistance;
    std::optional<drive::MaterialClass> materialClass;
    std::optional<double> lump;
    std::optional<LumpShare> lumps;
    // The profile, tail to head. Empty: one section of the length and the lift; given, the
    // length and the lift are left out (they are the sections' totals).
    std::vector<Section> sections;
    std::optional<drive::TakeUp> takeUp;

    // The optional number of a numeric profile input, to fill inputs by key in a loop;
    // nullptr for the sizing figures and the two choices.
    std::optional<double>* numberOf(DriveInput input);
    const std::optional<double>* numberOf(DriveInput input) const;
};

} // namespace beltsizer::drive
