// SPDX-License-Identifier: GPL-3.0-or-later
// The start, the stop, the brake and the holdback of the loaded conveyor.
#include "drive/start_stop.h"

#include "drive/drive_model.h"
#include "drive/number_text.h"

#include <cmath>
#include <numbers>

namespace beltsizer::drive {

namespace {

// Defaults, with where they come from.
constexpr double kMotorSpeed = 1500;          // 1/min: a 4-pole motor on 50 Hz, synchronous
constexpr double kMotorInertiaPerKw = 0.0017; // kg·m² per kW^1.5, fitted to 4-pole motors
constexpr double kReducerInertia = 0.20;      // of the motor's: "⅕ of WK² of motor"
constexpr double kPulleyMassPerM2 = 2580;     // kg per m² of D·B: six drums of 430 kg/m²
constexpr double kStartTorqueRatio = 1.8;     // a high-torque (NEMA C) motor's average
constexpr double kStartFactor = 1.5;          // 150 % of the allowed working tension
constexpr double kMotorStartTime = 10;        // s, high-torque motors start in 10 s or less

// Idler rotating parts count at their full mass, pulleys at two thirds.
double conveyorMass(const LoadedCase& c, double pulleyMass) {
    return 2 * c.beltMass * c.length + c.idlerMass + 2.0 / 3.0 * pulleyMass + c.loadMass * c.length;
}

// The motor, reducer and coupling as a mass moving with the belt.
double driveEquivalentMass(const LoadedCase& c, const StartStopUsed& u) {
    const double inertia = u.motorInertia * (1 + u.reducerInertia);
    const double omega = 2 * std::numbers::pi * u.motorSpeed / 60;
    return inertia * omega * omega / (c.beltSpeed * c.beltSpeed);
}

void start(const LoadedCase& c, StartStopUsed& u, double totalMass, StartStopResult& r) {
    const double ratedTension = c.beltRating * c.beltWidth / c.safetyFactor;
    r.startTensionAllowed = u.startFactor * ratedTension;
    r.startTimeMin = r.conveyorMass * c.beltSpeed / (r.startTensionAllowed - c.t1);
    const double ratingW = c.motorRating * 1000;
    if (u.start == StartMode::DirectOnLine) {
        const double force =
            c.efficiency * u.startTorqueRatio * ratingW / c.beltSpeed - c.peripheralForce;
        r.startAcceleration = force / totalMass;
        r.startTime = c.beltSpeed / r.startAcceleration;
        r.startTorqueRatio = u.startTorqueRatio;
        r.startTooLong = r.startTime > u.motorStartTime;
    } else {
        if (!u.startRamp) {
            u.startRamp = std::ceil(r.startTimeMin);
            u.startRampComputed = true;
        }
        r.startTime = *u.startRamp;
        r.startAcceleration = c.beltSpeed / r.startTime;
        r.startTorqueRatio = (c.peripheralForce + totalMass * r.startAcceleration) * c.beltSpeed /
                             (c.efficiency * ratingW);
    }
    r.startT1 = c.t1 + r.conveyorMass * r.startAcceleration;
    r.startTensionPercent = 100 * r.startT1 / ratedTension;
    r.startOverAllowed = r.startT1 > r.startTensionAllowed;
}

// The drive pulley passes the peripheral force and the force that accelerates the belt; the
// slack side must hold it. With the take-up at the tail the belt between the drive and the
// take-up is accelerated too, and takes its share off the slack side.
void startSlip(const LoadedCase& c, StartStopResult& r) {
    const double passed = c.peripheralForce + r.conveyorMass * r.startAcceleration;
    r.startSlackNeeded = std::abs(passed) / (c.wrapFactor - 1);
    double slack = r.startT1;
    if (passed >= 0) {
        slack = c.t2;
        if (c.takeUpAtTail) {
            slack -= (c.beltMass + c.returnIdlerMassPerM) * c.length * r.startAcceleration;
        }
    }
    r.startSlip = slack < r.startSlackNeeded;
}

// Coasting is retarded by the peripheral force at the belt line; a conveyor the load
// drives does not stop by coasting at all.
void coast(const LoadedCase& c, double totalMass, StartStopResult& r) {
    if (c.peripheralForce <= 0) {
        return;
    }
    r.coastTime = totalMass * c.beltSpeed / c.peripheralForce;
    r.coastDistance = c.beltSpeed * *r.coastTime / 2;
    r.coastDischarge = c.loadMass * *r.coastDistance / 1000;
}

// The shorter of the stop time given and the time in which the belt discharges the mass
// allowed; a regenerative conveyor without either stops in its start time, so that braking
// loads the belt no more than starting.
std::optional<double> allowedStopTime(const LoadedCase& c, const StartStopUsed& u,
                                      double startTime) {
    std::optional<double> limit = u.stopTime;
    if (u.stopDischarge && c.loadMass > 0) {
        const double byDischarge = 2000 * *u.stopDischarge / (c.loadMass * c.beltSpeed);
        limit = limit ? std::min(*limit, byDischarge) : byDischarge;
    }
    if (!limit && c.peripheralForce <= 0) {
        limit = startTime;
    }
    return limit;
}

void brake(const LoadedCase& c, double totalMass, StartStopResult& r) {
    const std::optional<double> tm = r.stopTimeAllowed;
    r.brakeNeeded = c.peripheralForce <= 0 || (tm && r.coastTime && *r.coastTime > *tm);
    if (!r.brakeNeeded) {
        return;
    }
    const double force = totalMass * c.beltSpeed / *tm - c.peripheralForce;
    r.brakeForce = force;
    r.brakeTorque = force * c.pulleyDiameter / 2000;
    r.brakeStopTime = *tm;
    r.brakeEnergy = force * c.beltSpeed * *tm / 2000;
    const double t1 = c.t1 - r.conveyorMass * c.beltSpeed / *tm;
    r.brakeT1 = t1;
    const double held = c.t2 - t1;
    r.brakeSlip = held > 0 && t1 < held / (c.wrapFactor - 1);
}

// A loaded incline runs back when stopped unless held: the lift against half the friction.
void holdback(const LoadedCase& c, StartStopResult& r) {
    const double excess = c.slopeResistance - c.mainResistance / 2;
    r.holdbackNeeded = excess > 0;
    if (r.holdbackNeeded) {
        r.holdbackTorque = excess * c.pulleyDiameter / 2000;
    }
}

void warn(StartStopResult& r) {
    using K = StartStopWarningKind;
    auto& w = r.warnings;
    if (r.startOverAllowed) {
        w.push_back({K::StartOverAllowed,
                     {r.startT1, r.startTensionPercent, 100 * r.used.startFactor, r.startTimeMin}});
    }
    if (r.startSlip) {
        w.push_back({K::StartSlip, {r.startSlackNeeded}});
    }
    if (r.startTooLong) {
        w.push_back({K::StartTooLong, {r.startTime, r.used.motorStartTime}});
    }
    if (r.brakeNeeded && !r.coastTime) {
        w.push_back({K::BrakeRegenerative, {*r.brakeTorque, *r.brakeStopTime}});
    } else if (r.brakeNeeded) {
        w.push_back({K::CoastTooLong, {*r.coastTime, *r.brakeStopTime, *r.brakeTorque}});
    }
    if (r.brakeSlip) {
        w.push_back({K::BrakeSlip, {}});
    }
    if (r.holdbackNeeded) {
        w.push_back({K::HoldbackNeeded, {*r.holdbackTorque}});
    }
}

bool allFinite(const StartStopResult& r) {
    const std::optional<double> figures[] = {
        r.conveyorMass,      r.driveEquivalentMass, r.startTimeMin,
        r.startAcceleration, r.startTime,           r.startTorqueRatio,
        r.startT1,           r.startTensionAllowed, r.startTensionPercent,
        r.startSlackNeeded,  r.coastTime,           r.coastDistance,
        r.coastDischarge,    r.stopTimeAllowed,     r.brakeForce,
        r.brakeTorque,       r.brakeEnergy,         r.brakeT1,
        r.holdbackTorque,
    };
    for (const auto& x : figures) {
        if (x && !std::isfinite(*x)) {
            return false;
        }
    }
    return r.startAcceleration > 0;
}

} // namespace

LoadedCase loadedCaseOf(const DriveResult& r) {
    const DriveInputsUsed& u = r.used;
    return {
        .beltSpeed = u.beltSpeed,
        .beltWidth = static_cast<double>(u.beltWidth),
        .pulleyDiameter = u.pulleyDiameter,
        .efficiency = u.efficiency,
        .safetyFactor = u.safetyFactor,
        .length = u.length,
        .beltMass = r.beltMass,
        .loadMass = r.loadMass,
        .idlerMass = (r.carryIdlerMassPerM + r.returnIdlerMassPerM) * u.length,
        .returnIdlerMassPerM = r.returnIdlerMassPerM,
        .peripheralForce = r.peripheralForce,
        .t1 = r.t1,
        .t2 = r.t2,
        .mainResistance = r.mainResistance,
        .slopeResistance = r.slopeResistance,
        .wrapFactor = r.wrapFactor,
        .motorRating = r.motorRating.value_or(std::abs(r.motorPower)),
        .beltRating = r.beltRating.value_or(r.beltStrength),
        .takeUpAtTail = r.takeUp == TakeUp::Tail,
    };
}

StartStopUsed startStopUsed(const StartStopInputs& in, const LoadedCase& c) {
    StartStopUsed u;
    u.motorSpeed = in.motorSpeed.value_or(kMotorSpeed);
    u.motorInertiaEstimated = !in.motorInertia;
    u.motorInertia = in.motorInertia.value_or(kMotorInertiaPerKw * std::pow(c.motorRating, 1.5));
    u.reducerInertia = in.reducerInertia.value_or(kReducerInertia);
    u.pulleyMassEstimated = !in.pulleyMass;
    u.pulleyMass =
        in.pulleyMass.value_or(kPulleyMassPerM2 * c.pulleyDiameter / 1000 * c.beltWidth / 1000);
    u.start = in.start;
    u.startTorqueRatio = in.startTorqueRatio.value_or(kStartTorqueRatio);
    if (in.start == StartMode::Soft) {
        u.startRamp = in.startRamp;
    }
    u.startFactor = in.startFactor.value_or(kStartFactor);
    u.motorStartTime = in.motorStartTime.value_or(kMotorStartTime);
    u.stopTime = in.stopTime;
    u.stopDischarge = in.stopDischarge;
    return u;
}

std::optional<StartStopResult> computeStartStop(const LoadedCase& c, StartStopUsed used) {
    StartStopResult r;
    r.conveyorMass = conveyorMass(c, used.pulleyMass);
    r.driveEquivalentMass = driveEquivalentMass(c, used);
    const double totalMass = r.conveyorMass + r.driveEquivalentMass;
    start(c, used, totalMass, r);
    startSlip(c, r);
    coast(c, totalMass, r);
    r.stopTimeAllowed = allowedStopTime(c, used, r.startTime);
    brake(c, totalMass, r);
    holdback(c, r);
    r.used = used;
    if (!allFinite(r)) {
        return std::nullopt;
    }
    warn(r);
    return r;
}

namespace {

std::string kilo(double x) {
    return fixedText(x / 1000, 2);
}

} // namespace

std::string startStopWarningText(const StartStopWarning& w) {
    const auto& [a, b, c, d] = w.figures;
    switch (w.kind) {
    case StartStopWarningKind::StartOverAllowed:
        return "Starting tension: T1 reaches " + kilo(a) + " kN, " + fixedText(b, 1) +
               " % of the belt's rated tension, above the allowed " + fixedText(c, 1) +
               " %; the start must take at least " + fixedText(d, 2) + " s.";
    case StartStopWarningKind::StartSlip:
        return "The belt slips on the drive pulley during the start: the slack side needs " +
               kilo(a) + " kN.";
    case StartStopWarningKind::StartTooLong:
        return "The direct-on-line start takes " + fixedText(a, 2) + " s, longer than the " +
               fixedText(b, 2) + " s the motor allows: ask the motor maker.";
    case StartStopWarningKind::BrakeRegenerative:
        return "Regenerative: the conveyor does not stop by coasting; it needs a brake of " +
               kilo(a) + " kN·m on the drive pulley shaft to stop in " + fixedText(b, 2) + " s.";
    case StartStopWarningKind::CoastTooLong:
        return "Coasting takes " + fixedText(a, 2) + " s, longer than the allowed " +
               fixedText(b, 2) + " s: it needs a brake of " + kilo(c) +
               " kN·m on the drive pulley shaft.";
    case StartStopWarningKind::BrakeSlip:
        return "The belt slips on the drive pulley while braking.";
    case StartStopWarningKind::HoldbackNeeded:
        return "A holdback is needed: at least " + kilo(a) + " kN·m on the drive pulley shaft.";
    }
    return {};
}

} // namespace beltsizer::drive
