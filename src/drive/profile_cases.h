// SPDX-License-Identifier: GPL-3.0-or-later
// The profile's curves and loading cases, the one take-up tension over all cases and what
// it gives in each: the tensions at every boundary, the extremes, the governing case of the
// motor and of the belt, and the tensions at the curves with the concave curves' radii.
#pragma once

#include "drive/case_run.h"
#include "drive/drive_model.h"

#include <utility>
#include <vector>

namespace beltsizer::drive {

// The changes of slope, tail to head, with their place and kind (tensions still empty).
std::vector<CurveResult> curvesOf(const std::vector<SectionSlope>& slopes);

// The loading cases in their order, with λ_j for each.
std::vector<std::pair<LoadingCase, std::vector<double>>>
loadingCasesOf(const std::vector<SectionSlope>& slopes, const std::vector<CurveResult>& curves);

// Where the take-up hangs, as an offset from T2: 0 at the drive, T3's at the tail.
double takeUpOffset(const DriveResult& r, const std::vector<CaseRun>& runs);

// One minimum's largest least value over all cases (the first of equal ones) and its case.
struct WorstNeed {
    SlackNeed need;
    std::size_t caseIndex = 0;
};
WorstNeed worstNeed(const std::vector<CaseRun>& runs, TensionMinimum by);

// T2 and T3 from the take-up: its set tension, or the largest least value over all minima of
// all cases; what governs it, and each minimum's own least value.
void chooseTakeUp(DriveResult& r, const std::vector<CaseRun>& runs,
                  const std::vector<LoadingCase>& cases);

// r.cases from the runs at the chosen T2: forces, powers, tensions at every boundary, the
// take-up tension each case alone needs and its extremes.
void fillCases(DriveResult& r, const std::vector<CaseRun>& runs,
               const std::vector<LoadingCase>& cases);

// The highest and lowest tension over all cases, and the motor's driving, regenerative and
// governing power.
void findGoverning(DriveResult& r);

// The tensions at each curve over the cases and, at a concave one, the lift-off radius.
void fillCurves(DriveResult& r, const std::vector<SectionSlope>& slopes,
                const std::vector<CaseRun>& runs);

} // namespace beltsizer::drive
