// SPDX-License-Identifier: GPL-3.0-or-later
// The drive calculation of a troughed belt conveyor (ISO 5048 / DIN 22101 method): from
// the sizing figures, a belt width and the conveyor profile to the resistances, the power
// at the pulley and of the motor, the belt tensions at the drive, the tail and back at
// the drive, the take-up mass, the belt strength and the ISO 5048 capacity.
//
// The profile is one or more sections (profile.h), taken one by one: each loading case
// (full, empty, the rising or the falling sections alone, filled from the tail up to each
// concave curve) gives the tension at every boundary; one take-up tension meets every
// minimum of every case. The figures of the one-slope method (resistances, F_U, P_A, the
// torque and T1) are the full case's; the motor, the highest tension, the belt and the
// take-up are the governing values over all cases; the ISO 5048 figures are at the steepest
// section. A profile of one section on which the load drags the belt gives the one-slope
// method's figures to the last bit.
//
// One call, computeDrive(inputs): it checks every input (checkInputs, input_check.h),
// fills in the defaults and returns either a DriveError (the message names the input and
// its range) or a DriveResult. Everything is in double with g = 9.81 and the real π; a
// figure that would not be finite is a DriveError, so a result never holds NaN or an
// infinity.
//
// Wiring it into an output:
// - Inputs: fill DriveInputs from the sizing (its five fields as double and the selected
//   width, or the width the user picks; with no width there is nothing to compute, and
//   the caller says so) and from the options or columns, which are named by inputKey
//   (drive_inputs.h; DriveInputs::numberOf reaches every numeric one by its id;
//   materialClassOf and lumpShareOf read the two choices). An error names the input by
//   its label; DriveError::input lets a caller name its option or column instead.
// - Outputs: every DriveResult field below carries its output key in its comment, in the
//   order the outputs are listed (inclination_deg first, warnings last; the three iso_
//   keys are iso.capacity, iso.slopeFactor and iso.differencePercent). Figures that may
//   not exist are std::optional, written as null or an empty cell: motor_rating_kw above
//   the motor series (in words kMotorAboveSeries, drive_tables.h), belt_rating_n_mm above
//   the textile range (kBeltAboveTextile), and the iso_ figures when the incline is
//   steeper than the surcharge angle. t2_governed_by is tensionMinimumName(t2GovernedBy);
//   each warning is worded by warningText (drive_warning.h) and by nothing else.
// - The inputs as used are in `used` with a source each (given, default, estimate:
//   inputSourceName); show the estimates as estimates.
// - The width table's ISO 5048 column: isoCapacityTable (iso_capacity.h) at the profile's
//   incline, δ = 0 without a profile.
#pragma once

#include "drive/drive_inputs.h"
#include "drive/drive_warning.h"
#include "drive/input_check.h"
#include "drive/iso_capacity.h"
#include "drive/profile.h"
#include "drive/program_capacities.h"

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace beltsizer::drive {

// Three figures, one per tension minimum.
struct TensionMinima {
    double adhesion = 0;
    double carrySag = 0;
    double returnSag = 0;
};

struct CaseResult {
    LoadingCase loadCase;
    std::vector<bool> loaded;   // per section: its carrying run is loaded
    double peripheralForce = 0; // N, F_U
    double pulleyPower = 0;     // kW, P_A
    double motorPower = 0;      // kW, P_M (negative: the motor brakes)
    double t1 = 0;              // N, at the drive pulley on the carrying run
    double t2 = 0;              // N, leaving the drive (the same in every case)
    double t3 = 0;              // N, at the tail (the same in every case)
    // The take-up tension this case alone needs, the minimum that sets it and its section
    // (none for adhesion).
    double takeupNeeded = 0;
    TensionMinimum takeupNeededBy{};
    std::optional<int> takeupNeededSection;
    TensionPlace tMax; // the highest tension of the case, the first place on equal ones
    TensionPlace tMin; // the lowest
    std::vector<ProfilePoint> points; // boundary 0 … n
};

struct DriveResult {
    DriveInputsUsed used;

    double inclination = 0;         // inclination_deg: δ = asin(H / L), °
    double loadMass = 0;            // load_mass_kg_m: q_G = Q / (3.6·v)
    double carryIdlerMassPerM = 0;  // idler_mass_carry_kg_m: q_RO = m_RO / a_o
    double returnIdlerMassPerM = 0; // idler_mass_return_kg_m: q_RU = m_RU / a_u
    double beltMass = 0;            // belt_mass_kg_m: q_B
    double lengthCoefficient = 0;   // length_coefficient: C
    double mainResistance = 0;      // main_resistance_n: F_H
    double secondaryResistance = 0; // secondary_resistance_n: F_N = (C − 1)·F_H
    double slopeResistance = 0;     // slope_resistance_n: F_St = q_G·g·H
    double specialResistance = 0;   // special_resistance_n: F_S (skirts, cleaners, F_x)
    double peripheralForce = 0;     // peripheral_force_n: F_U = C·F_H + F_St + F_S
    double pulleyPower = 0;         // pulley_power_kw: P_A = F_U·v
    // motor_power_kw: P_A / η driving; P_A·η when the load drives the belt (F_U < 0),
    // negative then: the motor brakes.
    double motorPower = 0;
    std::optional<double> motorRating; // motor_rating_kw: rating for |P_M|; none above 1000
    double pulleyTorque = 0;           // pulley_torque_nm: F_U·D / 2
    double pulleySpeed = 0;            // pulley_speed_rpm: 60·v / (π·D)
    double wrapFactor = 0;             // wrap_factor: e^(μ·φ)
    double t1 = 0;                     // t1_n: arriving at the drive on the carrying run
    double t2 = 0;                     // t2_n: leaving the drive on the return run
    double t3 = 0;                     // t3_n: at the tail
    TensionMinimum t2GovernedBy = TensionMinimum::Adhesion; // t2_governed_by
    double takeupMass = 0;                                  // takeup_mass_kg: 2·T2 / g
    double maxTension = 0;                                  // max_tension_n: max(T1, T2, T3)
    double beltStrength = 0;                                // belt_strength_n_mm: S·T_max / B
    std::optional<double> beltRating; // belt_rating_n_mm: none above 3150 (steel cord)
    IsoCapacity iso;                  // iso_capacity_t_h, iso_slope_factor, iso_difference_percent
    std::vector<DriveWarning> warnings; // warnings, in the order of DriveWarningKind

    // For a tension diagram: the change of tension along the return run (head to tail)
    // and along the carrying run (tail to head); they add up to F_U.
    double returnRunChange = 0; // d_ret: T3 = T2 + d_ret
    double carryRunChange = 0;  // d_car: T1 = T3 + d_car
    // The least tension each minimum allows where it applies: adhesion at the lower of
    // T1 and T2, the carrying sag on the carrying run (min(T3, T1)), the return sag on
    // the return run (min(T2, T3)), in N.
    TensionMinima minimumTension;
    // The slack-side tension T2 each minimum alone would need, in N; the computed T2 is
    // the largest of them.
    TensionMinima slackTensionNeeded;

    // The profile, section by section; one section without a profile of several.
    std::vector<SectionResult> sections; // sections_count = its size; the array "sections"
    std::vector<CaseResult> cases;       // cases_count; the array "cases", in their order
    std::vector<CurveResult> curves;     // curves_count; the array "curves"
    double totalLength = 0;              // total_length_m: L = Σ L_j
    double totalLift = 0;                // total_lift_m: H = Σ H_j
    int steepestSection = 1;             // steepest_section: largest |δ_j|, the first of equal
    double steepestInclination = 0;      // steepest_inclination_deg: its δ_j, °
    TakeUp takeUp = kDefaultTakeUp;      // takeup_position: takeUpName
    double takeupTension = 0;            // takeup_tension_n: T2 at the drive, T3 at the tail
    // t2_governing_case, t2_governing_section: the case and section of t2GovernedBy; no
    // case when set, no section for adhesion.
    std::optional<LoadingCase> t2GoverningCase;
    std::optional<int> t2GoverningSection;
    std::size_t governingCase = 0;  // governing_case: index into cases of the highest tension
    TensionPlace maxTensionPlace;   // t_max_at_m, t_max_run (its tension is maxTension)
    TensionPlace minTension;        // t_min_n, t_min_at_m, t_min_run
    std::size_t minTensionCase = 0; // t_min_case: index into cases
    double drivingPower = 0;        // driving_power_kw: the largest P_M with F_U ≥ 0
    std::size_t drivingCase = 0;    // driving_case
    std::optional<double> regenerativePower;     // regenerative_power_kw: most negative P_M
    std::optional<std::size_t> regenerativeCase; // regenerative_case
    std::size_t motorCase = 0;                   // motor_case: the case of motorPower
    // concave_min_radius_m, concave_min_radius_at_m: the largest R_min of the concave
    // curves and its place (none without one).
    std::optional<double> concaveMinRadius;
    std::optional<double> concaveMinRadiusAt;
};

// The width does not carry the required capacity: the figures are those of an overloaded
// belt (the first warning says so).
bool isOverloaded(const DriveResult& r);

// With `kept`, the model capacity of the ISO 5048 difference is taken from it (the same
// figure; a caller that computes many drives keeps it from one to the next).
std::variant<DriveResult, DriveError> computeDrive(const DriveInputs& inputs,
                                                   ProgramCapacities* kept = nullptr);

} // namespace beltsizer::drive
