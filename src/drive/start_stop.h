// SPDX-License-Identifier: GPL-3.0-or-later
// Starting, stopping, braking and the holdback of a belt conveyor, by the rigid-body method:
// the belt, the load and every rotating part are one mass at the belt line, accelerated or
// decelerated at a constant rate (CEMA, Belt Conveyors for Bulk Materials, 5th ed., ch. 6).
//
// The calculation reads only the running figures and masses of the loaded case (LoadedCase):
// the drive of one straight conveyor, or the fully loaded case of a conveyor of several
// sections. So one code path serves both. Everything is in double, SI units (N, N·m, kg, m,
// s) with the real π; no g is needed, as weights come in as masses.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace beltsizer::drive {

struct DriveResult;

enum class StartMode {
    DirectOnLine, // "dol": the motor's average accelerating torque k_M decides the start
    Soft,         // "soft": a soft starter or converter ramps the speed up in t_ramp
};

// What the start and stop read of the running drive.
struct LoadedCase {
    double beltSpeed = 0;           // v, m/s
    double beltWidth = 0;           // B, mm
    double pulleyDiameter = 0;      // D, mm
    double efficiency = 0;          // η
    double safetyFactor = 0;        // S
    double length = 0;              // L, m (several sections: ΣL_j)
    double beltMass = 0;            // q_B, kg/m
    double loadMass = 0;            // q_G, kg/m
    double idlerMass = 0;           // M_R, kg: (q_RO + q_RU)·L, the rotating idler parts
    double returnIdlerMassPerM = 0; // q_RU, kg/m: between the drive and a take-up at the tail
    double peripheralForce = 0;     // F_U, N, signed: negative when the load drives the belt
    double t1 = 0;                  // N, arriving at the drive pulley on the carrying run
    double t2 = 0;                  // N, leaving it on the return run
    double mainResistance = 0;      // F_H, N
    double slopeResistance = 0;     // F_St, N, of the load
    double wrapFactor = 0;          // e^(μ·φ)
    double motorRating = 0;         // P_N, kW (above the series: |P_M|)
    double beltRating = 0;          // k_N, N/mm (above the classes: the required strength)
    bool takeUpAtTail = false;
};

// The loaded case of a drive result: its figures are the `full` case's, for one straight
// conveyor and for several sections alike; the take-up's place comes with it.
LoadedCase loadedCaseOf(const DriveResult& r);

// The start and stop inputs as given; nothing takes the default or the estimate.
struct StartStopInputs {
    std::optional<double> motorSpeed;     // n_M, 1/min
    std::optional<double> motorInertia;   // J_M, kg·m²
    std::optional<double> reducerInertia; // k_R, a fraction of J_M
    std::optional<double> pulleyMass;     // m_P, kg, every pulley
    StartMode start = StartMode::DirectOnLine;
    std::optional<double> startTorqueRatio; // k_M (dol)
    std::optional<double> startRamp;        // t_ramp, s (soft)
    std::optional<double> startFactor;      // k_A
    std::optional<double> motorStartTime;   // t_M, s (dol)
    std::optional<double> stopTime;         // t_s, s
    std::optional<double> stopDischarge;    // m_d,adm, t
};

// The inputs as used, each with whether it is an estimate (shown as one) or computed.
struct StartStopUsed {
    double motorSpeed = 0;
    double motorInertia = 0;
    bool motorInertiaEstimated = false;
    double reducerInertia = 0;
    double pulleyMass = 0;
    bool pulleyMassEstimated = false;
    StartMode start = StartMode::DirectOnLine;
    double startTorqueRatio = 0;
    std::optional<double> startRamp; // nothing with dol
    bool startRampComputed = false;  // ⌈t_A,min⌉ as no ramp was given
    double startFactor = 0;
    double motorStartTime = 0;
    std::optional<double> stopTime;
    std::optional<double> stopDischarge;
};

// The figures each warning names, in the order its sentence names them.
enum class StartStopWarningKind {
    StartOverAllowed,  // T1,A (N), its % of the rated tension, the allowed %, t_A,min (s)
    StartSlip,         // the slack-side tension the start needs (N)
    StartTooLong,      // t_A (s), t_M (s)
    BrakeRegenerative, // brake torque (N·m), stop time t_m (s): no coasting stop at all
    CoastTooLong,      // t_c (s), t_m (s), brake torque (N·m)
    BrakeSlip,         // none
    HoldbackNeeded,    // holdback torque (N·m)
};

struct StartStopWarning {
    StartStopWarningKind kind{};
    std::array<double, 4> figures{};

    bool operator==(const StartStopWarning&) const = default;
};

// The sentence of a warning, in one wording for every output.
std::string startStopWarningText(const StartStopWarning& w);

struct StartStopResult {
    StartStopUsed used;

    double conveyorMass = 0;               // conveyor_mass_kg: m_conv
    double driveEquivalentMass = 0;        // drive_equivalent_mass_kg: m_D
    double startTimeMin = 0;               // start_time_min_s: t_A,min
    double startAcceleration = 0;          // start_acceleration_m_s2: a
    double startTime = 0;                  // start_time_s: t_A
    double startTorqueRatio = 0;           // start_torque_ratio: k
    double startT1 = 0;                    // start_t1_n: T1,A
    double startTensionAllowed = 0;        // start_tension_allowed_n: T_A
    double startTensionPercent = 0;        // start_tension_percent_of_rating: 100·T1,A / T_N
    double startSlackNeeded = 0;           // start_slack_tension_needed_n
    bool startOverAllowed = false;         // start_over_allowed
    bool startSlip = false;                // start_slip
    bool startTooLong = false;             // start_too_long
    std::optional<double> coastTime;       // stop_coast_time_s: t_c (F_U > 0 only)
    std::optional<double> coastDistance;   // stop_coast_distance_m: s_c
    std::optional<double> coastDischarge;  // stop_discharged_t: m_d
    std::optional<double> stopTimeAllowed; // stop_time_allowed_s: t_m
    bool brakeNeeded = false;              // brake_needed
    std::optional<double> brakeForce;      // brake_force_n: F_B
    std::optional<double> brakeTorque;     // brake_torque_nm: M_B, drive pulley shaft
    std::optional<double> brakeStopTime;   // brake_stop_time_s: t_b
    std::optional<double> brakeEnergy;     // brake_energy_kj: E_B per stop
    std::optional<double> brakeT1;         // brake_t1_n: T1,b
    bool brakeSlip = false;                // brake_slip
    bool holdbackNeeded = false;           // holdback_needed
    std::optional<double> holdbackTorque;  // holdback_torque_nm: M_H

    std::vector<StartStopWarning> warnings;
};

// The defaults and estimates filled in (the ramp, which needs the start's own figures,
// is left to computeStartStop).
StartStopUsed startStopUsed(const StartStopInputs& in, const LoadedCase& c);

// The start, the stop, the brake and the holdback, in the order of the method. Nothing when
// a figure would not be finite (the caller reports that as it reports the drive's).
std::optional<StartStopResult> computeStartStop(const LoadedCase& c, StartStopUsed used);

} // namespace beltsizer::drive
