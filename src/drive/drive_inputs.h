// SPDX-License-Identifier: GPL-3.0-or-later
// What the drive calculation takes: the sizing figures, the belt width and the profile
// and drive inputs. Every profile input but the length may be left out; the calculation
// then takes its default (a fixed value or one from the tables of drive_tables.h) and
// reports which (see DriveInputsUsed in input_check.h).
//
// For a command line, a list of duties or a window: each input has an id (DriveInput), a
// key that names its option and column ("--carry-spacing", column "carry_spacing": see
// inputKey), a label for messages ("carrying idler spacing") and a unit. Errors name the
// input by its id and label, so a caller can name its own option or column instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
    SlackTension,      // T2,set, N: the slack-side tension the take-up fixes
    SkirtLength,       // l_s, m, skirt boards beyond the loading point
    SkirtWidth,        // b_1, m, clear width between the skirt boards
    Cleaners,          // n_c, belt cleaners (scraper blades)
    SpecialResistance, // F_x, N: ploughs, trippers…
    MaterialClass,     // A–D
    Lump,              // k_max, mm, largest lump edge
    Lumps,             // few | all
};
inline constexpr std::size_t kDriveInputCount = static_cast<std::size_t>(DriveInput::Lumps) + 1;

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
    // must be given).
    std::optional<double> length;                      // m, 3 to 20 000
    std::optional<double> lift;                        // m, |H| < L; default 0
    std::optional<double> frictionFactor;              // 0.010 to 0.060; default 0.020
    std::optional<double> lengthCoefficient;           // 1 to 10; default from the table by L
    std::optional<double> carrySpacing;                // m, 0.3 to 3; default by B and ρ
    std::optional<double> returnSpacing;               // m, 0.5 to 6; default by B
    std::optional<double> carryIdlerMass;              // kg, 0 to 500; default an estimate by B
    std::optional<double> returnIdlerMass;             // kg, 0 to 500; default an estimate by B
    std::optional<double> beltMass;                    // kg/m, 0.5 to 300; default by B
    std::optional<double> wrap;                        // °, 90 to 480; default 180
    std::optional<double> pulleyFriction;              // 0.05 to 1; default 0.35
    std::optional<double> efficiency;                  // 0.5 to 1; default 0.90
    std::optional<double> sag;                         // %, 0.2 to 5; default 1
    std::optional<double> safetyFactor;                // 3 to 20; default 10
    std::optional<double> pulleyDiameter;              // mm, 100 to 3000; default 500
    std::optional<double> slackTension;                // N, above 0; default: computed
    std::optional<double> skirtLength;                 // m, 0 to L; default 0
    std::optional<double> skirtWidth;                  // m, 0.1·B to B; default 2/3·B
    std::optional<double> cleaners;                    // whole number 0 to 10; default 0
    std::optional<double> specialResistance;           // N, 0 to 10⁷; default 0
    std::optional<drive::MaterialClass> materialClass; // default B
    std::optional<double> lump;                        // mm, above 0 to 2000; default: no check
    std::optional<LumpShare> lumps;                    // default few

    // The optional number of a numeric profile input, to fill inputs by key in a loop;
    // nullptr for the sizing figures and the two choices.
    std::optional<double>* numberOf(DriveInput input);
};

} // namespace beltsizer::drive
