// SPDX-License-Identifier: GPL-3.0-or-later
// Equal values go to the first in order everywhere (cases in their order, places in the
// order the belt is searched), so that the same profile always names the same case.
#include "drive/profile_cases.h"

#include "drive/drive_tables.h"

#include <algorithm>
#include <cmath>

namespace beltsizer::drive {

namespace {

// Below this a change of slope is the rounding of a section split in two.
constexpr double kLeastCurve = 1e-6; // °

// Picks the need that asks for the highest T2 within one run. The strict comparison keeps the
// first of equal needs. The result refers into the run, so the runs must outlive it, as they do in
// chooseTakeUp and fillCases.
const SlackNeed& largestNeed(const CaseRun& run) {
    const SlackNeed* best = &run.needs.front();
    for (const SlackNeed& need : run.needs) {
        if (need.value > best->value) {
            best = &need;
        }
    }
    return *best;
}

// Each minimum's largest least value over the cases (for the set tension's warnings and
// the diagrams), as take-up tensions.
void findEachMinimum(DriveResult& r, const std::vector<CaseRun>& runs, double offset) {
    const SlackNeed adhesion = worstNeed(runs, TensionMinimum::Adhesion).need;
    const SlackNeed carry = worstNeed(runs, TensionMinimum::CarrySag).need;
    const SlackNeed ret = worstNeed(runs, TensionMinimum::ReturnSag).need;
    // The needs are counted at T2, so the offset moves them to where the take-up hangs; the least
    // values below go through without it.
    r.slackTensionNeeded = {adhesion.value + offset, carry.value + offset, ret.value + offset};
    r.minimumTension = {adhesion.least, carry.least, ret.least};
}

// Visits the places of a case in the order they are searched: the carrying run from the
// tail, then the return run from the head.
template <typename Visit> void forEachPlace(const CaseResult& c, const CaseRun& run, Visit visit) {
    // Reads c.points, so fillPoints must have run; an empty vector would make n wrap around.
    const std::vector<ProfilePoint>& points = c.points;
    const std::size_t n = points.size() - 1;
    // The tail and the head each have two carrying tensions: T3 before the loading point and
    // points[0].carry after it, then the belt's tension arriving at the head and T1. Two sections
    // give eight visits in all.
    visit(TensionPlace{c.t3, 0, Run::Carry});
    for (std::size_t k = 0; k < n; ++k) {
        visit(TensionPlace{points[k].carry, points[k].at, Run::Carry});
    }
    // points[n].carry already holds T1, so the tension just before it has to be formed again from
    // the run.
    visit(TensionPlace{c.t2 + run.carry[n], points[n].at, Run::Carry});
    visit(TensionPlace{c.t1, points[n].at, Run::Carry});
    // Stops at k = 1 because the tail's return tension is T3, visited last; k is unsigned, so a
    // test for k >= 0 would never end.
    for (std::size_t k = n; k > 0; --k) {
        visit(TensionPlace{points[k].ret, points[k].at, Run::Return});
    }
    visit(TensionPlace{c.t3, 0, Run::Return});
}

void findExtremes(CaseResult& c, const CaseRun& run) {
    // Starts from the first place visited, and only a strictly higher or lower tension replaces
    // it.
    c.tMax = c.tMin = TensionPlace{c.t3, 0, Run::Carry};
    forEachPlace(c, run, [&c](const TensionPlace& p) {
        if (p.tension > c.tMax.tension) {
            c.tMax = p;
        }
        if (p.tension < c.tMin.tension) {
            c.tMin = p;
        }
    });
}

void fillPoints(CaseResult& c, const CaseRun& run, double length,
                const std::vector<double>& boundaries) {
    // The run has one value per boundary, one more than there are sections.
    const std::size_t n = run.carry.size() - 1;
    c.points.resize(n + 1);
    for (std::size_t k = 0; k <= n; ++k) {
        ProfilePoint& p = c.points[k];
        // boundaries holds only the section starts, so the belt's end has to come from the length.
        p.at = k == n ? length : boundaries[k];
        // Inner values are offsets from T2. The ends come from T1, T2 and T3, which must be set in
        // c beforehand: with T3 = 11000 N and a loading point of 500 N the carrying run begins at
        // 11500 N.
        p.carry = k == 0 ? c.t3 + run.loadingPoint : k == n ? c.t1 : c.t2 + run.carry[k];
        p.ret = k == 0 ? c.t3 : k == n ? c.t2 : c.t2 + run.ret[k];
    }
}

void fillLiftOff(CurveResult& curve, const DriveResult& r, const std::vector<SectionSlope>& slopes,
                 const std::vector<CaseRun>& runs) {
    const auto k = static_cast<std::size_t>(curve.boundary);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const double t = r.cases[i].points[k].carry;
        // Only runs with an empty section just after the curve count, since there no load holds
        // the belt down. The Empty case is such a run, so the tension has a value when the radius
        // is computed.
        if (runs[i].loaded[k] == 0 && (!curve.liftOffTension || t > *curve.liftOffTension)) {
            curve.liftOffTension = t;
            curve.liftOffCase = r.cases[i].loadCase;
        }
    }
    // The steeper side presses the belt least onto the idlers.
    const double cosDelta = std::min(slopes[k - 1].cosDelta, slopes[k].cosDelta);
    // Lift-off begins where the tension's upward pull per metre, T / R, equals the belt's weight
    // across the slope. With 20000 N, 10 kg/m and a cosine of 0.98 the radius is about 208 m.
    curve.minRadius = *curve.liftOffTension / (r.beltMass * kGravity * cosDelta);
}

} // namespace

double takeUpOffset(const DriveResult& r, const std::vector<CaseRun>& runs) {
    // The first run's offset serves all runs, because every case is given the same T3.
    return r.used.takeUp == TakeUp::Tail ? runs.front().tailOffset() : 0;
}

WorstNeed worstNeed(const std::vector<CaseRun>& runs, TensionMinimum by) {
    // The minimum's numeric value is its index in needs, so the enum and the order of needs must
    // stay in step.
    const auto kind = static_cast<std::size_t>(by);
    WorstNeed worst{runs.front().needs[kind], 0};
    for (std::size_t i = 1; i < runs.size(); ++i) {
        if (runs[i].needs[kind].value > worst.need.value) {
            worst = {runs[i].needs[kind], i};
        }
    }
    return worst;
}

std::vector<CurveResult> curvesOf(const std::vector<SectionSlope>& slopes) {
    std::vector<CurveResult> curves;
    // Compares each section with the one before it, so one section gives no curve. Slopes of 0, 5,
    // 5 and 2 degrees give curve 1 at boundary 1, concave by +5, and curve 2 at boundary 3, convex
    // by -3.
    for (std::size_t k = 1; k < slopes.size(); ++k) {
        const double change = slopes[k].degrees - slopes[k - 1].degrees;
        if (std::fabs(change) > kLeastCurve) {
            CurveResult c;
            c.number = static_cast<int>(curves.size()) + 1;
            c.boundary = static_cast<int>(k);
            c.at = slopes[k].start;
            c.concave = change > 0;
            c.angleChange = change;
            curves.push_back(c);
        }
    }
    return curves;
}

std::vector<std::pair<LoadingCase, std::vector<double>>>
loadingCasesOf(const std::vector<SectionSlope>& slopes, const std::vector<CurveResult>& curves) {
    const std::size_t n = slopes.size();
    std::vector<std::pair<LoadingCase, std::vector<double>>> cases{
        {{LoadingCaseKind::Full}, std::vector<double>(n, 1)},
        {{LoadingCaseKind::Empty}, std::vector<double>(n, 0)}};
    std::vector<double> falling(n);
    std::transform(slopes.begin(), slopes.end(), falling.begin(),
                   [](const SectionSlope& s) { return s.falling ? 1.0 : 0.0; });
    const auto fallingCount = std::count(falling.begin(), falling.end(), 1.0);
    // If all sections fall, or none does, these two cases would only repeat Full and Empty.
    if (fallingCount > 0 && static_cast<std::size_t>(fallingCount) < n) {
        std::vector<double> rising(n);
        std::transform(falling.begin(), falling.end(), rising.begin(),
                       [](double f) { return 1 - f; });
        cases.push_back({{LoadingCaseKind::RisingLoaded}, rising});
        cases.push_back({{LoadingCaseKind::FallingLoaded}, falling});
    }
    for (const CurveResult& c : curves) {
        if (c.concave) {
            std::vector<double> toCurve(n, 0);
            // Loads the sections before the curve and leaves the rest empty: boundary 2 of four
            // sections gives 1, 1, 0, 0. This is the pattern fillLiftOff looks for.
            std::fill_n(toCurve.begin(), c.boundary, 1.0);
            cases.push_back({{LoadingCaseKind::LoadedToCurve, c.number}, toCurve});
        }
    }
    return cases;
}

void chooseTakeUp(DriveResult& r, const std::vector<CaseRun>& runs,
                  const std::vector<LoadingCase>& cases) {
    const double offset = takeUpOffset(r, runs);
    findEachMinimum(r, runs, offset);
    // A set tension is taken as it is, even below the needs, and leaves the governing case and
    // section untouched.
    if (r.used.slackTension) {
        r.takeupTension = *r.used.slackTension;
        r.t2GovernedBy = TensionMinimum::Set;
    } else {
        std::size_t governing = 0;
        const SlackNeed* best = &largestNeed(runs.front());
        for (std::size_t i = 1; i < runs.size(); ++i) {
            const SlackNeed& need = largestNeed(runs[i]);
            if (need.value > best->value) {
                best = &need;
                governing = i;
            }
        }
        // The needs are T2 values. A largest need of 8000 N with a tail offset of 600 N gives a
        // take-up tension of 8600 N at the tail or 8000 N at the drive; T2 is 8000 N and T3 8600 N
        // either way.
        r.takeupTension = best->value + offset;
        r.t2GovernedBy = best->by;
        r.t2GoverningCase = cases[governing];
        r.t2GoverningSection = best->section;
    }
    if (r.used.takeUp == TakeUp::Tail) {
        r.t2 = r.takeupTension - offset;
        r.t3 = r.takeupTension;
    } else {
        r.t2 = r.takeupTension;
        r.t3 = r.t2 + runs.front().tailOffset();
    }
}

// Needs T2 and T3 from chooseTakeUp, and runs and cases in the same order, since they are paired
// by index.
void fillCases(DriveResult& r, const std::vector<CaseRun>& runs,
               const std::vector<LoadingCase>& cases) {
    const double offset = takeUpOffset(r, runs);
    std::vector<double> boundaries;
    for (const SectionResult& s : r.sections) {
        boundaries.push_back(s.start);
    }
    r.cases.resize(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const CaseRun& run = runs[i];
        CaseResult& c = r.cases[i];
        c.loadCase = cases[i];
        c.loaded.assign(run.loaded.begin(), run.loaded.end());
        c.peripheralForce = run.peripheralForce;
        // N times m/s over 1000 gives kW: 30000 N at 2 m/s is 60 kW. At an efficiency of 0.95 the
        // motor gives 63.2 kW driving, or takes back 57 kW when the force is -30000 N.
        c.pulleyPower = c.peripheralForce * r.used.beltSpeed / 1000;
        // Driving, the motor supplies the losses as well; braking, it returns less than
        // the pulley gives.
        c.motorPower = c.peripheralForce >= 0 ? c.pulleyPower / r.used.efficiency
                                              : c.pulleyPower * r.used.efficiency;
        c.t2 = r.t2;
        c.t3 = r.t3;
        c.t1 = r.t2 + c.peripheralForce;
        const SlackNeed& need = largestNeed(run);
        c.takeupNeeded = need.value + offset;
        c.takeupNeededBy = need.by;
        c.takeupNeededSection = need.section;
        // The points come first, as findExtremes reads them.
        fillPoints(c, run, r.totalLength, boundaries);
        findExtremes(c, run);
    }
}

void findGoverning(DriveResult& r) {
    std::optional<std::size_t> driving;
    for (std::size_t i = 0; i < r.cases.size(); ++i) {
        const CaseResult& c = r.cases[i];
        // The indices already in r are used for the comparison, so they must name existing cases
        // on entry.
        if (c.tMax.tension > r.cases[r.governingCase].tMax.tension) {
            r.governingCase = i;
        }
        if (c.tMin.tension < r.cases[r.minTensionCase].tMin.tension) {
            r.minTensionCase = i;
        }
        if (c.peripheralForce >= 0 && (!driving || c.motorPower > r.cases[*driving].motorPower)) {
            driving = i;
        }
        // Regenerative power is negative, so the smallest value is the strongest braking.
        if (c.peripheralForce < 0 &&
            (!r.regenerativeCase || c.motorPower < r.cases[*r.regenerativeCase].motorPower)) {
            r.regenerativeCase = i;
        }
    }
    r.maxTensionPlace = r.cases[r.governingCase].tMax;
    r.maxTension = r.maxTensionPlace.tension;
    r.minTension = r.cases[r.minTensionCase].tMin;
    // The empty belt always drives.
    r.drivingCase = driving.value_or(0);
    r.drivingPower = r.cases[r.drivingCase].motorPower;
    r.motorCase = r.drivingCase;
    if (r.regenerativeCase) {
        r.regenerativePower = r.cases[*r.regenerativeCase].motorPower;
        // Compares magnitudes: 40 kW driving against -55 kW makes the regenerative case choose the
        // motor, while a tie stays with driving. motorPower keeps its sign and only the rating
        // takes the absolute value.
        if (-*r.regenerativePower > r.drivingPower) {
            r.motorCase = *r.regenerativeCase;
        }
    }
    r.motorPower = r.cases[r.motorCase].motorPower;
    r.motorRating = motorRatingFor(std::fabs(r.motorPower));
}

void fillCurves(DriveResult& r, const std::vector<SectionSlope>& slopes,
                const std::vector<CaseRun>& runs) {
    for (CurveResult& curve : r.curves) {
        const auto k = static_cast<std::size_t>(curve.boundary);
        // A curve's boundary is also its index in points, so fillCases must have run before this.
        curve.tMax = curve.tMin = r.cases.front().points[k].carry;
        curve.tMaxCase = curve.tMinCase = r.cases.front().loadCase;
        for (const CaseResult& c : r.cases) {
            const double t = c.points[k].carry;
            if (t > curve.tMax) {
                curve.tMax = t;
                curve.tMaxCase = c.loadCase;
            }
            if (t < curve.tMin) {
                curve.tMin = t;
                curve.tMinCase = c.loadCase;
            }
        }
        if (!curve.concave) {
            continue;
        }
        fillLiftOff(curve, r, slopes, runs);
        // The largest of the concave curves' least radii is kept, with its place; of equal ones,
        // the one nearest the tail.
        if (!r.concaveMinRadius || *curve.minRadius > *r.concaveMinRadius) {
            r.concaveMinRadius = curve.minRadius;
            r.concaveMinRadiusAt = curve.at;
        }
    }
}

} // namespace beltsizer::drive
