// SPDX-License-Identifier: GPL-3.0-or-later
// The drive calculation, step by step in the order of the method: masses per metre,
// resistances, peripheral force and power, the tensions from the three minima, then the
// belt and the checks.
#include "drive/drive_model.h"

#include "drive/drive_tables.h"
#include "drive/number_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace beltsizer::drive {

namespace {

constexpr double kSkirtFriction = 0.6;   // μ_2
constexpr double kCleanerContact = 0.01; // m of blade contact across the belt width
constexpr double kCleanerPressure = 6e4; // N/m²
constexpr double kCleanerFriction = 0.6; // μ_3

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// Skirt boards, cleaners and the other special resistances, N. The skirts' term
// μ_2·I_V²·(1000·ρ)·g·l_s / (v²·b_1²) is taken as μ_2·I_V·ṁ·g·l_s / (v²·b_1²), with the mass
// flow ṁ = 1000·ρ·I_V: the same figure without squaring the volume flow, which a density
// far out of the ordinary would turn into 0 × ∞.
double specialResistance(const DriveInputsUsed& u) {
    const double volumeFlow = u.requiredCapacity / 3600 / u.density; // I_V, m³/s
    const double massFlow = u.requiredCapacity / 3.6;                // kg/s
    const double skirts = kSkirtFriction * volumeFlow * massFlow * kGravity * u.skirtLength /
                          (u.beltSpeed * u.beltSpeed * u.skirtWidth * u.skirtWidth);
    const double cleaner =
        kCleanerContact * (u.beltWidth / 1000.0) * kCleanerPressure * kCleanerFriction;
    return skirts + u.cleaners * cleaner + u.specialResistance;
}

void computeResistances(DriveResult& r) {
    const DriveInputsUsed& u = r.used;
    const double delta = std::asin(u.lift / u.length);
    r.inclination = degrees(delta);
    r.loadMass = u.requiredCapacity / (3.6 * u.beltSpeed);
    r.carryIdlerMassPerM = u.carryIdlerMass / u.carrySpacing;
    r.returnIdlerMassPerM = u.returnIdlerMass / u.returnSpacing;
    r.beltMass = u.beltMass;
    r.lengthCoefficient = u.lengthCoefficient;
    const double cosDelta = std::cos(delta);
    const double perMetre = u.frictionFactor * u.length * kGravity; // f·L·g
    r.mainResistance = perMetre * (r.carryIdlerMassPerM + r.returnIdlerMassPerM +
                                   (2 * r.beltMass + r.loadMass) * cosDelta);
    r.secondaryResistance = (r.lengthCoefficient - 1) * r.mainResistance;
    r.slopeResistance = r.loadMass * kGravity * u.lift;
    r.specialResistance = specialResistance(u);
    r.peripheralForce =
        r.lengthCoefficient * r.mainResistance + r.slopeResistance + r.specialResistance;

    // The same resistances split between the runs (the belt's weight along the lift
    // cancels around the loop).
    const double runs = r.lengthCoefficient * perMetre;
    r.returnRunChange =
        runs * (r.returnIdlerMassPerM + r.beltMass * cosDelta) - r.beltMass * kGravity * u.lift;
    r.carryRunChange = runs * (r.carryIdlerMassPerM + (r.beltMass + r.loadMass) * cosDelta) +
                       (r.beltMass + r.loadMass) * kGravity * u.lift + r.specialResistance;
}

void computePower(DriveResult& r) {
    const DriveInputsUsed& u = r.used;
    const double pulleyDiameter = u.pulleyDiameter / 1000;
    r.pulleyPower = r.peripheralForce * u.beltSpeed / 1000;
    // Driving, the motor supplies the losses as well; braking, it returns less than the
    // pulley gives.
    r.motorPower =
        r.peripheralForce >= 0 ? r.pulleyPower / u.efficiency : r.pulleyPower * u.efficiency;
    r.motorRating = motorRatingFor(std::fabs(r.motorPower));
    r.pulleyTorque = r.peripheralForce * pulleyDiameter / 2;
    r.pulleySpeed = 60 * u.beltSpeed / (std::numbers::pi * pulleyDiameter);
}

void computeMinima(DriveResult& r) {
    const DriveInputsUsed& u = r.used;
    const double cosDelta = std::cos(radians(r.inclination));
    const double allowedSag = 8 * u.sag / 100;
    r.wrapFactor = std::exp(u.pulleyFriction * radians(u.wrap));
    const double fU = r.peripheralForce;
    TensionMinima& least = r.minimumTension;
    least.adhesion = std::fabs(fU) / (r.wrapFactor - 1);
    least.carrySag = u.carrySpacing * (r.beltMass + r.loadMass) * kGravity * cosDelta / allowedSag;
    least.returnSag = u.returnSpacing * r.beltMass * kGravity * cosDelta / allowedSag;

    // With T3 = T2 + d_ret and T1 = T2 + F_U, each minimum on a tension is one on T2.
    TensionMinima& need = r.slackTensionNeeded;
    need.adhesion = fU >= 0 ? least.adhesion : least.adhesion - fU; // on T2, else on T1
    need.carrySag = least.carrySag - std::min(r.returnRunChange, fU);
    need.returnSag = least.returnSag - std::min(0.0, r.returnRunChange);
}

void addShortfall(DriveResult& r, TensionMinimum which, double needed) {
    if (*r.used.slackTension < needed) {
        DriveWarning w{DriveWarningKind::SlackTensionShort, *r.used.slackTension, needed};
        w.minimum = which;
        r.warnings.push_back(w);
    }
}

void computeTensions(DriveResult& r) {
    const TensionMinima& need = r.slackTensionNeeded;
    if (r.used.slackTension) {
        r.t2 = *r.used.slackTension;
        r.t2GovernedBy = TensionMinimum::Set;
    } else {
        r.t2 = need.adhesion;
        r.t2GovernedBy = TensionMinimum::Adhesion;
        if (need.carrySag > r.t2) {
            r.t2 = need.carrySag;
            r.t2GovernedBy = TensionMinimum::CarrySag;
        }
        if (need.returnSag > r.t2) {
            r.t2 = need.returnSag;
            r.t2GovernedBy = TensionMinimum::ReturnSag;
        }
    }
    r.t3 = r.t2 + r.returnRunChange;
    r.t1 = r.t2 + r.peripheralForce;
    r.takeupMass = 2 * r.t2 / kGravity;
    r.maxTension = std::max({r.t1, r.t2, r.t3});
    r.beltStrength = r.used.safetyFactor * r.maxTension / r.used.beltWidth;
    r.beltRating = beltRatingFor(r.beltStrength);
}

void checkMaterial(DriveResult& r) {
    const DriveInputsUsed& u = r.used;
    const double speedLimit = speedLimitFor(u.beltWidth, u.materialClass);
    if (u.beltSpeed > speedLimit) {
        DriveWarning w{DriveWarningKind::SpeedAboveLimit, u.beltSpeed, speedLimit, u.beltWidth};
        w.materialClass = u.materialClass;
        r.warnings.push_back(w);
    }
    if (u.lump) {
        const double needed = lumpWidthFactor(u.surchargeAngle, u.lumps) * *u.lump;
        if (u.beltWidth < needed) {
            DriveWarning w{DriveWarningKind::BeltNarrowForLumps, needed, *u.lump, u.beltWidth};
            w.lumps = u.lumps;
            r.warnings.push_back(w);
        }
    }
}

void checkProfile(DriveResult& r) {
    const DriveInputsUsed& u = r.used;
    if (std::fabs(r.inclination) > u.surchargeAngle) {
        r.warnings.push_back(
            {DriveWarningKind::InclineAboveSurcharge, r.inclination, u.surchargeAngle});
    }
    if (u.sourceOf(DriveInput::LengthCoefficient) == InputSource::Estimate) {
        r.warnings.push_back(
            {DriveWarningKind::LengthCoefficientEstimated, u.lengthCoefficient, u.length});
    }
    if (u.slackTension) {
        addShortfall(r, TensionMinimum::Adhesion, r.slackTensionNeeded.adhesion);
        addShortfall(r, TensionMinimum::CarrySag, r.slackTensionNeeded.carrySag);
        addShortfall(r, TensionMinimum::ReturnSag, r.slackTensionNeeded.returnSag);
    }
    if (r.peripheralForce < 0) {
        r.warnings.push_back({DriveWarningKind::Regenerative, std::fabs(r.motorPower), 0});
    }
}

void computeIso(DriveResult& r, ProgramCapacities* kept) {
    const DriveInputsUsed& u = r.used;
    const IsoSection section{u.beltSpeed, u.density, u.surchargeAngle, u.troughAngle};
    const double program =
        kept ? kept->capacity(section, u.beltWidth) : programCapacity(section, u.beltWidth);
    r.iso = isoCapacity(section, u.beltWidth, r.inclination, program);
    if (auto shortfall = isoCapacityShortfall(r.iso, u.requiredCapacity)) {
        r.warnings.push_back(*shortfall);
    }
}

// The first figure of the result that is not finite, by its output name.
std::optional<std::string_view> firstNonFinite(const DriveResult& r) {
    const std::pair<std::string_view, double> figures[] = {
        {"load mass", r.loadMass},
        {"main resistance", r.mainResistance},
        {"secondary resistance", r.secondaryResistance},
        {"slope resistance", r.slopeResistance},
        {"special resistance", r.specialResistance},
        {"peripheral force", r.peripheralForce},
        {"power at the pulley", r.pulleyPower},
        {"motor power", r.motorPower},
        {"pulley torque", r.pulleyTorque},
        {"carrying-run tension change", r.carryRunChange},
        {"return-run tension change", r.returnRunChange},
        {"adhesion minimum", r.minimumTension.adhesion},
        {"carrying sag minimum", r.minimumTension.carrySag},
        {"return sag minimum", r.minimumTension.returnSag},
        {"slack-side tension", r.t2},
        {"tail tension", r.t3},
        {"tight-side tension", r.t1},
        {"take-up mass", r.takeupMass},
        {"belt strength", r.beltStrength},
    };
    for (const auto& [name, value] : figures) {
        if (!std::isfinite(value)) {
            return name;
        }
    }
    return std::nullopt;
}

// A set slack-side tension so low that the tail or the tight side would carry no tension or
// a negative one: a belt cannot be pushed, so the figures would describe no conveyor. (A
// tension merely below a minimum still gives a belt, and is a warning.) The error names
// the lower of the two and the least whole newton that leaves both above zero.
std::optional<DriveError> compressedBelt(const DriveResult& r) {
    if (!r.used.slackTension || std::min(r.t1, r.t3) > 0) {
        return std::nullopt;
    }
    const bool tightSide = r.t1 <= r.t3;
    const double change = std::min(r.peripheralForce, r.returnRunChange);
    const double least = std::floor(-change) + 1;
    return DriveError{.input = DriveInput::SlackTension,
                      .value = *r.used.slackTension,
                      .reason = fixedText(*r.used.slackTension, 0) + " N makes the " +
                                (tightSide ? "tight-side" : "tail") + " tension " +
                                fixedText(tightSide ? r.t1 : r.t3, 0) +
                                " N, and a belt cannot be pushed: at least " + fixedText(least, 0) +
                                " N is needed"};
}

// Until the profile of several sections is computed: the one section and its full case.
void fillProfile(DriveResult& r) {
    const DriveInputsUsed& u = r.used;
    r.totalLength = u.length;
    r.totalLift = u.lift;
    r.steepestInclination = r.inclination;
    r.sections = {{1, 0, u.length, u.length, u.lift, r.inclination, false}};
    CaseResult full;
    full.loaded = {true};
    full.peripheralForce = r.peripheralForce;
    full.pulleyPower = r.pulleyPower;
    full.motorPower = r.motorPower;
    full.t1 = r.t1;
    full.t2 = r.t2;
    full.t3 = r.t3;
    full.takeupNeeded = r.t2;
    full.takeupNeededBy = r.t2GovernedBy;
    full.tMax = {r.maxTension, u.length, Run::Carry};
    full.tMin = {std::min({r.t1, r.t2, r.t3}), 0, Run::Return};
    full.points = {{0, r.t3, r.t3}, {u.length, r.t1, r.t2}};
    r.cases = {full};
    r.takeUp = u.takeUp;
    r.takeupTension = r.t2;
    r.maxTensionPlace = full.tMax;
    r.minTension = full.tMin;
    r.drivingPower = r.motorPower;
}

} // namespace

std::variant<DriveResult, DriveError> computeDrive(const DriveInputs& inputs,
                                                   ProgramCapacities* kept) {
    auto checked = checkInputs(inputs);
    if (auto* error = std::get_if<DriveError>(&checked)) {
        return std::move(*error);
    }
    DriveResult r;
    r.used = std::get<DriveInputsUsed>(std::move(checked));
    computeResistances(r);
    computePower(r);
    computeMinima(r);
    computeTensions(r);
    fillProfile(r);
    if (auto name = firstNonFinite(r)) {
        return DriveError{.figure = *name};
    }
    if (auto error = compressedBelt(r)) {
        return std::move(*error);
    }
    checkMaterial(r);
    checkProfile(r);
    computeIso(r, kept);
    // The ISO capacity leaves out what is not finite; here that is an error as well. (It
    // is left out rightly only when the incline is too steep for a slope factor.)
    if (r.iso.slopeFactor && !r.iso.capacity) {
        return DriveError{.figure = "ISO 5048 capacity"};
    }
    return r;
}

} // namespace beltsizer::drive
