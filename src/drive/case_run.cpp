// SPDX-License-Identifier: GPL-3.0-or-later
// The sums run from the tail and every product keeps the order of the one-slope method, so
// that a profile of one section gives its figures to the last bit.
#include "drive/case_run.h"

#include "drive/drive_tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace beltsizer::drive {

namespace {

double degreesOf(double radians) {
    return radians * 180 / std::numbers::pi;
}

double radiansOf(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Adds up the resistances and stores each section's tension change for computeOffsets. The sums
// start from the zeros of a fresh CaseRun and the changes are appended, so it must run once per
// case, and first.
void computeForces(CaseRun& c, const std::vector<SectionSlope>& slopes, const DriveInputsUsed& u,
                   const ProfileLoads& q) {
    const double first = c.loaded.front();
    // The part of the special resistance that acts at the tail. The cleaners act at the head and
    // are kept out, or the whole carrying run would be offset by them.
    c.loadingPoint = first * q.skirts + q.other;
    c.specialResistance = first * q.skirts + q.cleaners + q.other;
    for (std::size_t j = 0; j < slopes.size(); ++j) {
        const SectionSlope& s = slopes[j];
        const double perMetre = u.frictionFactor * s.length * kGravity; // f·L_j·g
        const double runs = u.lengthCoefficient * perMetre;
        const double onBelt = q.beltMass + c.loaded[j] * q.loadMass;
        // Summed without C, which is applied once in the peripheral force below; the changes per
        // section use runs, which already holds it.
        c.mainResistance += perMetre * (q.carryIdlers + q.returnIdlers +
                                        (2 * q.beltMass + c.loaded[j] * q.loadMass) * s.cosDelta);
        c.slopeResistance += c.loaded[j] * q.loadMass * kGravity * s.lift;
        // The belt's own weight is added going up here and taken off in the return change, so over
        // both runs only the load's lift is left, as in slopeResistance.
        c.carryChange.push_back(runs * (q.carryIdlers + onBelt * s.cosDelta) +
                                onBelt * kGravity * s.lift);
        c.returnChange.push_back(runs * (q.returnIdlers + q.beltMass * s.cosDelta) -
                                 q.beltMass * kGravity * s.lift);
    }
    c.peripheralForce =
        u.lengthCoefficient * c.mainResistance + c.slopeResistance + c.specialResistance;
}

// The return run from the head, the carrying run from the tail; the tension before the
// cleaners is T1's less the cleaners', so that it is never above T1.
void computeOffsets(CaseRun& c, const ProfileLoads& q) {
    const std::size_t n = c.carryChange.size();
    c.ret.assign(n + 1, 0);
    // Filled backwards from T2, whose offset is 0: return changes of 100 and -30 N give offsets
    // 70, -30, 0 from tail to head.
    for (std::size_t k = n; k > 0; --k) {
        c.ret[k - 1] = c.ret[k] + c.returnChange[k - 1];
    }
    c.carry.assign(n + 1, 0);
    c.carry[0] = c.ret[0] + c.loadingPoint;
    for (std::size_t k = 1; k < n; ++k) {
        c.carry[k] = c.carry[k - 1] + c.carryChange[k - 1];
    }
    // The head offset is set from the peripheral force instead of adding the last carryChange.
    // Both agree but for rounding, as the loop's changes and the loading point add up to F_U less
    // the cleaners.
    c.carry[n] = c.peripheralForce - q.cleaners;
}

// Keeps the larger need of a minimum; the first of equal ones.
void keepLarger(SlackNeed& kept, const SlackNeed& need, bool first) {
    // The first need is taken whatever its value: needs can be negative, and the default 0 would
    // otherwise win over them.
    if (first || need.value > kept.value) {
        kept = need;
    }
}

void computeNeeds(CaseRun& c, const std::vector<SectionSlope>& slopes, const DriveInputsUsed& u,
                  const ProfileLoads& q) {
    const double fU = c.peripheralForce;
    // With F_U = -1000 N and a wrap factor of 3, adhesion is 500 N on T1, so T2 must be 1500 N;
    // with +1000 N it is 500 N on T2 itself. The factor must be above 1.
    const double adhesion = std::fabs(fU) / (q.wrapFactor - 1);
    // On T2 when the drive drives, else on T1 = T2 + F_U.
    c.needs[0] = {fU >= 0 ? adhesion : adhesion - fU, adhesion, TensionMinimum::Adhesion,
                  std::nullopt};
    const double allowedSag = 8 * u.sag / 100;
    for (std::size_t j = 0; j < slopes.size(); ++j) {
        const int number = static_cast<int>(j) + 1;
        const double carryLeast = u.carrySpacing * (q.beltMass + c.loaded[j] * q.loadMass) *
                                  kGravity * slopes[j].sagCos / allowedSag;
        // The first section starts from the tail tension before the loading point's force, since
        // carry[0] already includes it.
        const double start = j == 0 ? c.tailOffset() : c.carry[j];
        // Tension runs linearly within a section, so its lowest value is at one of the ends; T2
        // plus that offset has to reach carryLeast.
        const double carryLow = std::min(start, c.carry[j + 1]);
        keepLarger(c.needs[1],
                   {carryLeast - carryLow, carryLeast, TensionMinimum::CarrySag, number}, j == 0);
        const double returnLeast =
            u.returnSpacing * q.beltMass * kGravity * slopes[j].sagCos / allowedSag;
        const double returnLow = std::min(c.ret[j], c.ret[j + 1]);
        keepLarger(c.needs[2],
                   {returnLeast - returnLow, returnLeast, TensionMinimum::ReturnSag, number},
                   j == 0);
    }
}

} // namespace

std::vector<SectionSlope> slopesOf(const DriveInputsUsed& u) {
    std::vector<SectionSlope> slopes;
    slopes.reserve(u.sections.size());
    double start = 0;
    for (const Section& s : u.sections) {
        // The length is measured along the belt, hence the sine. A lift larger than the length
        // would give NaN.
        const double delta = std::asin(s.lift / s.length);
        SectionSlope slope{s.length, s.lift, start, degreesOf(delta), std::cos(delta)};
        slope.sagCos = std::cos(radiansOf(slope.degrees));
        // With C = 1.1, f = 0.02 and L = 100 m the friction term is about 2.2 m, so a lift of -3 m
        // is falling and one of -2 m is not.
        slope.falling =
            u.lengthCoefficient * u.frictionFactor * s.length * slope.cosDelta + s.lift < 0;
        slopes.push_back(slope);
        start += s.length;
    }
    return slopes;
}

// The three steps build on each other: offsets need the forces and changes, needs take both.
// loaded must hold one entry per slope, and at least one, as its front is read.
CaseRun runCase(const std::vector<SectionSlope>& slopes, const DriveInputsUsed& u,
                const ProfileLoads& loads, std::vector<double> loaded) {
    CaseRun c;
    c.loaded = std::move(loaded);
    c.carryChange.reserve(slopes.size());
    c.returnChange.reserve(slopes.size());
    computeForces(c, slopes, u, loads);
    computeOffsets(c, loads);
    computeNeeds(c, slopes, u, loads);
    return c;
}

} // namespace beltsizer::drive
