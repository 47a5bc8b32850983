// SPDX-License-Identifier: GPL-3.0-or-later
// The drive calculation, step by step in the order of the method: masses per metre,
// resistances, peripheral force and power, the tensions from the three minima, then the
// belt and the checks.
#include "drive/drive_model.h"

#include "drive/case_run.h"
#include "drive/drive_tables.h"
#include "drive/number_text.h"
#include "drive/profile_cases.h"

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

// The masses per metre and the special resistances, placed: the skirts and F_x at the
// loading point, the cleaners at the head. The skirts' term μ_2·I_V²·(1000·ρ)·g·l_s /
// (v²·b_1²) is taken as μ_2·I_V·ṁ·g·l_s / (v²·b_1²), with the mass flow ṁ = 1000·ρ·I_V: the
// same figure without squaring the volume flow, which a density far out of the ordinary
// would turn into 0 × ∞.
ProfileLoads loadsOf(DriveResult& r) {
    const DriveInputsUsed& u = r.used;
    r.loadMass = u.requiredCapacity / (3.6 * u.beltSpeed);
    r.carryIdlerMassPerM = u.carryIdlerMass / u.carrySpacing;
    r.returnIdlerMassPerM = u.returnIdlerMass / u.returnSpacing;
    r.beltMass = u.beltMass;
    r.lengthCoefficient = u.lengthCoefficient;
    r.wrapFactor = std::exp(u.pulleyFriction * radians(u.wrap));
    const double volumeFlow = u.requiredCapacity / 3600 / u.density; // I_V, m³/s
    const double massFlow = u.requiredCapacity / 3.6;                // kg/s
    const double cleaner =
        kCleanerContact * (u.beltWidth / 1000.0) * kCleanerPressure * kCleanerFriction;
    return {.loadMass = r.loadMass,
            .carryIdlers = r.carryIdlerMassPerM,
            .returnIdlers = r.returnIdlerMassPerM,
            .beltMass = r.beltMass,
            .skirts = kSkirtFriction * volumeFlow * massFlow * kGravity * u.skirtLength /
                      (u.beltSpeed * u.beltSpeed * u.skirtWidth * u.skirtWidth),
            .cleaners = u.cleaners * cleaner,
            .other = u.specialResistance,
            .wrapFactor = r.wrapFactor};
}

void describeSections(DriveResult& r, const std::vector<SectionSlope>& slopes) {
    r.totalLength = r.used.length;
    r.totalLift = r.used.lift;
    r.inclination = degrees(std::asin(r.used.lift / r.used.length));
    for (std::size_t j = 0; j < slopes.size(); ++j) {
        const SectionSlope& s = slopes[j];
        const int number = static_cast<int>(j) + 1;
        const double end = j + 1 < slopes.size() ? slopes[j + 1].start : r.totalLength;
        r.sections.push_back({number, s.start, end, s.length, s.lift, s.degrees, s.falling});
        if (std::fabs(s.degrees) > std::fabs(r.steepestInclination) || j == 0) {
            r.steepestSection = number;
            r.steepestInclination = s.degrees;
        }
    }
}

// drive.md's figures of the conveyor are those of its full case.
void takeFullCase(DriveResult& r, const CaseRun& full) {
    r.mainResistance = full.mainResistance;
    r.secondaryResistance = (r.lengthCoefficient - 1) * r.mainResistance;
    r.slopeResistance = full.slopeResistance;
    r.specialResistance = full.specialResistance;
    r.peripheralForce = full.peripheralForce;
    r.returnRunChange = full.tailOffset();
    double carried = 0;
    for (const double change : full.carryChange) {
        carried += change;
    }
    r.carryRunChange = carried + full.specialResistance;
    const DriveInputsUsed& u = r.used;
    const double pulleyDiameter = u.pulleyDiameter / 1000;
    r.pulleyPower = r.peripheralForce * u.beltSpeed / 1000;
    r.pulleyTorque = r.peripheralForce * pulleyDiameter / 2;
    r.pulleySpeed = 60 * u.beltSpeed / (std::numbers::pi * pulleyDiameter);
}

std::vector<CaseRun> computeProfile(DriveResult& r) {
    const std::vector<SectionSlope> slopes = slopesOf(r.used);
    const ProfileLoads loads = loadsOf(r);
    describeSections(r, slopes);
    r.curves = curvesOf(slopes);
    std::vector<CaseRun> runs;
    std::vector<LoadingCase> cases;
    for (auto& [loadCase, loaded] : loadingCasesOf(slopes, r.curves)) {
        cases.push_back(loadCase);
        runs.push_back(runCase(slopes, r.used, loads, std::move(loaded)));
    }
    takeFullCase(r, runs.front());
    chooseTakeUp(r, runs, cases);
    r.takeUp = r.used.takeUp;
    r.t1 = r.t2 + r.peripheralForce;
    fillCases(r, runs, cases);
    findGoverning(r);
    fillCurves(r, slopes, runs);
    r.takeupMass = 2 * r.takeupTension / kGravity;
    r.beltStrength = r.used.safetyFactor * r.maxTension / r.used.beltWidth;
    r.beltRating = beltRatingFor(r.beltStrength);
    return runs;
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

DriveWarning profileWarning(const DriveResult& r, DriveWarningKind kind, double figure,
                            double limit) {
    DriveWarning w{kind, figure, limit};
    w.severalSections = r.sections.size() > 1;
    w.takeUp = r.takeUp;
    return w;
}

// A set take-up tension below what a case's adhesion, or the worst case's sag, needs.
void checkSetTension(DriveResult& r, const std::vector<CaseRun>& runs) {
    const double set = *r.used.slackTension;
    const double offset = takeUpOffset(r, runs);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const double needed = runs[i].needs.front().value + offset;
        if (set < needed) {
            DriveWarning w = profileWarning(r, DriveWarningKind::BeltSlips, set, needed);
            w.loadCase = r.cases[i].loadCase;
            r.warnings.push_back(w);
        }
    }
    for (const TensionMinimum sag : {TensionMinimum::CarrySag, TensionMinimum::ReturnSag}) {
        const WorstNeed worst = worstNeed(runs, sag);
        if (set < worst.need.value + offset) {
            DriveWarning w = profileWarning(r, DriveWarningKind::SlackTensionShort, set,
                                            worst.need.value + offset);
            w.minimum = sag;
            w.loadCase = r.cases[worst.caseIndex].loadCase;
            w.section = worst.need.section.value_or(0);
            r.warnings.push_back(w);
        }
    }
}

void checkProfile(DriveResult& r, const std::vector<CaseRun>& runs) {
    const DriveInputsUsed& u = r.used;
    for (const SectionResult& s : r.sections) {
        if (std::fabs(s.inclination) > u.surchargeAngle) {
            DriveWarning w = profileWarning(r, DriveWarningKind::InclineAboveSurcharge,
                                            s.inclination, u.surchargeAngle);
            w.section = s.number;
            r.warnings.push_back(w);
        }
    }
    if (u.sourceOf(DriveInput::LengthCoefficient) == InputSource::Estimate) {
        r.warnings.push_back(
            {DriveWarningKind::LengthCoefficientEstimated, u.lengthCoefficient, u.length});
    }
    if (u.slackTension) {
        checkSetTension(r, runs);
    }
    for (const CaseResult& c : r.cases) {
        if (c.peripheralForce < 0) {
            DriveWarning w =
                profileWarning(r, DriveWarningKind::Regenerative, std::fabs(c.motorPower), 0);
            w.loadCase = c.loadCase;
            r.warnings.push_back(w);
        }
    }
    for (const CurveResult& c : r.curves) {
        if (c.concave) {
            DriveWarning w = profileWarning(r, DriveWarningKind::ConcaveCurve, *c.minRadius, c.at);
            w.loadCase = *c.liftOffCase;
            w.section = c.number;
            r.warnings.push_back(w);
        }
    }
}

void computeIso(DriveResult& r, ProgramCapacities* kept) {
    const DriveInputsUsed& u = r.used;
    const IsoSection section{u.beltSpeed, u.density, u.surchargeAngle, u.troughAngle};
    const double program =
        kept ? kept->capacity(section, u.beltWidth) : programCapacity(section, u.beltWidth);
    r.iso = isoCapacity(section, u.beltWidth, r.steepestInclination, program);
    if (auto overloaded = overload(u.beltWidth, program, u.requiredCapacity)) {
        r.warnings.insert(r.warnings.begin(), *overloaded);
    }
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

// A set take-up tension so low that some place of some case would carry no tension or a
// negative one: a belt cannot be pushed, so the figures would describe no conveyor. (A
// tension merely below a minimum still gives a belt, and is a warning.) The error names the
// lowest place and the least whole newton that leaves every tension above zero.
std::optional<DriveError> compressedBelt(const DriveResult& r) {
    const TensionPlace& low = r.minTension;
    if (!r.used.slackTension || low.tension > 0) {
        return std::nullopt;
    }
    const CaseResult& c = r.cases[r.minTensionCase];
    const std::string place =
        low.tension == c.t1   ? "tight-side"
        : low.tension == c.t3 ? "tail"
                              : std::string(low.run == Run::Carry ? "carrying-run" : "return-run") +
                                    " at " + fixedText(low.at, 0) + " m";
    const double set = *r.used.slackTension;
    const double least = std::floor(set - low.tension) + 1;
    return DriveError{.input = DriveInput::SlackTension,
                      .value = set,
                      .reason = fixedText(set, 0) + " N makes the " + place + " tension " +
                                fixedText(low.tension, 0) +
                                " N, and a belt cannot be pushed: at least " + fixedText(least, 0) +
                                " N is needed"};
}

} // namespace

bool isOverloaded(const DriveResult& r) {
    return !r.warnings.empty() && r.warnings.front().kind == DriveWarningKind::Overloaded;
}

std::variant<DriveResult, DriveError> computeDrive(const DriveInputs& inputs,
                                                   ProgramCapacities* kept) {
    auto checked = checkInputs(inputs);
    if (auto* error = std::get_if<DriveError>(&checked)) {
        return std::move(*error);
    }
    DriveResult r;
    r.used = std::get<DriveInputsUsed>(std::move(checked));
    const std::vector<CaseRun> runs = computeProfile(r);
    if (auto name = firstNonFinite(r)) {
        return DriveError{.figure = *name};
    }
    if (auto error = compressedBelt(r)) {
        return std::move(*error);
    }
    checkMaterial(r);
    checkProfile(r, runs);
    computeIso(r, kept);
    // The ISO capacity leaves out what is not finite; here that is an error as well. (It
    // is left out rightly only when the incline is too steep for a slope factor.)
    if (r.iso.slopeFactor && !r.iso.capacity) {
        return DriveError{.figure = "ISO 5048 capacity"};
    }
    return r;
}

} // namespace beltsizer::drive
