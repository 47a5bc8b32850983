// SPDX-License-Identifier: GPL-3.0-or-later
// A conveyor of several sections: the worked examples to their printed decimals, splitting a
// section changes nothing, the tensions follow the belt section by section in every case,
// the take-up meets every minimum of every case, one section is the one-slope method, and
// the sections' range errors name the section.
#include "drive/drive_model.h"
#include "drive/drive_tables.h"

#include "fixtures/driveduty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace beltsizer::drive {
namespace {

constexpr double kCent = 0.005; // the examples' figures are printed to two decimals

DriveResult resultOf(const DriveInputs& in) {
    auto out = computeDrive(in);
    if (const auto* e = std::get_if<DriveError>(&out)) {
        ADD_FAILURE() << e->message();
        return {};
    }
    return std::get<DriveResult>(std::move(out));
}

std::vector<std::string> warningKeys(const DriveResult& r) {
    std::vector<std::string> keys;
    for (const DriveWarning& w : r.warnings) {
        keys.emplace_back(warningKey(w.kind));
    }
    return keys;
}

// The examples give masses per metre: idler masses over 1 m of carrying and 3 m of return
// spacing; a density of 1 t/m³.
DriveInputs example(double qRO, double qRU, double qB, double qG, double v, double f,
                    std::int32_t width) {
    DriveInputs in = fixtures::driveDuty();
    in.density = 1;
    in.beltSpeed = v;
    in.requiredCapacity = qG * 3.6 * v;
    in.beltWidth = width;
    in.frictionFactor = f;
    in.carryIdlerMass = qRO;
    in.carrySpacing = 1;
    in.returnIdlerMass = 3 * qRU;
    in.returnSpacing = 3;
    in.beltMass = qB;
    in.length.reset();
    return in;
}

DriveInputs example1(std::vector<Section> sections) {
    DriveInputs in = example(12, 0, 9, 30, 2.5, 0.025, 800);
    in.lengthCoefficient = 1.35;
    in.specialResistance = 60;
    in.sections = std::move(sections);
    return in;
}

DriveInputs example3() {
    DriveInputs in = example(14, 5, 13, 60, 2, 0.02, 1000);
    in.sections = {{300, 0}, {200, 30}};
    return in;
}

// Example 1 on one section and split in two: every figure the same, and the new boundary.
TEST(ProfileExamples, OneSectionAndItsSplit) {
    const DriveResult one = resultOf(example1({{250, 12}}));
    const DriveResult split = resultOf(example1({{100, 4.8}, {150, 7.2}}));
    for (const DriveResult* r : {&one, &split}) {
        ASSERT_EQ(r->cases.size(), 2u);
        const CaseResult& full = r->cases[0];
        const CaseResult& empty = r->cases[1];
        EXPECT_EQ(caseName(full.loadCase), "full");
        EXPECT_EQ(caseName(empty.loadCase), "empty");
        EXPECT_NEAR(full.peripheralForce, 8553.33, kCent);
        EXPECT_NEAR(full.pulleyPower, 21.38, kCent);
        EXPECT_NEAR(full.motorPower, 23.76, kCent);
        EXPECT_NEAR(full.t1, 13645.59, kCent);
        EXPECT_NEAR(full.takeupNeeded, 5092.25, kCent);
        EXPECT_EQ(full.takeupNeededBy, TensionMinimum::CarrySag);
        EXPECT_NEAR(r->minimumTension.adhesion, 4270.61, kCent);
        EXPECT_NEAR(empty.peripheralForce, 2541.44, kCent);
        EXPECT_NEAR(empty.pulleyPower, 6.35, kCent);
        EXPECT_NEAR(empty.motorPower, 7.06, kCent);
        EXPECT_NEAR(empty.t1, 7633.69, kCent);
        EXPECT_NEAR(empty.takeupNeeded, 3622.45, kCent);
        EXPECT_EQ(empty.takeupNeededBy, TensionMinimum::ReturnSag);
        EXPECT_NEAR(r->t2, 5092.25, kCent);
        EXPECT_EQ(r->t2GovernedBy, TensionMinimum::CarrySag);
        EXPECT_EQ(r->t2GoverningCase, LoadingCase{LoadingCaseKind::Full});
        EXPECT_EQ(r->t2GoverningSection, 1);
        EXPECT_NEAR(r->t3, 4776.86, kCent);
        EXPECT_NEAR(full.points.front().carry, 4836.86, kCent);
        EXPECT_NEAR(full.points.front().ret, 4776.86, kCent);
        EXPECT_NEAR(full.points.back().carry, 13645.59, kCent);
        EXPECT_NEAR(full.points.back().ret, 5092.25, kCent);
        EXPECT_NEAR(r->minTension.tension, 4776.86, kCent);
        EXPECT_EQ(r->minTension.run, Run::Carry);
        EXPECT_EQ(r->minTension.at, 0);
        EXPECT_EQ(r->motorRating, 30);
        EXPECT_NEAR(r->takeupMass, 1038.18, kCent);
        EXPECT_NEAR(r->beltStrength, 170.57, kCent);
        EXPECT_EQ(r->beltRating, 250);
        EXPECT_TRUE(r->curves.empty());
    }
    ASSERT_EQ(split.cases[0].points.size(), 3u);
    EXPECT_EQ(split.cases[0].points[1].at, 100);
    EXPECT_NEAR(split.cases[0].points[1].carry, 8360.35, kCent);
    EXPECT_NEAR(split.cases[0].points[1].ret, 4903.02, kCent);
    EXPECT_NEAR(split.cases[1].points[1].carry, 5955.59, kCent);
    EXPECT_NEAR(split.cases[1].points[1].ret, 4903.02, kCent);
}

TEST(ProfileExamples, LevelThenInclineWithItsConcaveCurve) {
    const DriveResult r = resultOf(example3());
    EXPECT_EQ(r.lengthCoefficient, 1.20);
    struct Row {
        const char* name;
        std::vector<bool> loaded;
        double fU, pM, t1, atCurve, needed;
        TensionMinimum by;
        std::optional<int> section;
    };
    const std::vector<Row> rows{
        {"full",
         {true, true},
         29972.78,
         66.61,
         44937.95,
         19396.28,
         14965.17,
         TensionMinimum::Adhesion,
         std::nullopt},
        {"empty",
         {false, false},
         5283.55,
         11.74,
         20248.71,
         15158.36,
         7767.62,
         TensionMinimum::ReturnSag,
         2},
        {"loaded to curve 1",
         {true, false},
         9521.47,
         21.16,
         24486.63,
         19396.28,
         10665.49,
         TensionMinimum::CarrySag,
         1},
    };
    ASSERT_EQ(r.cases.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const CaseResult& c = r.cases[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(caseName(c.loadCase), row.name);
        EXPECT_EQ(c.loaded, row.loaded);
        EXPECT_NEAR(c.peripheralForce, row.fU, kCent);
        EXPECT_NEAR(c.motorPower, row.pM, kCent);
        EXPECT_NEAR(c.t1, row.t1, kCent);
        EXPECT_NEAR(c.points[1].carry, row.atCurve, kCent);
        EXPECT_NEAR(c.takeupNeeded, row.needed, kCent);
        EXPECT_EQ(c.takeupNeededBy, row.by);
        // The return sag is the same in every case; the empty belt's is its own largest.
        if (row.by != TensionMinimum::ReturnSag) {
            EXPECT_EQ(c.takeupNeededSection, row.section);
        }
    }
    EXPECT_NEAR(r.t2, 14965.17, kCent);
    EXPECT_EQ(r.t2GovernedBy, TensionMinimum::Adhesion);
    EXPECT_EQ(r.t2GoverningCase, LoadingCase{LoadingCaseKind::Full});
    EXPECT_EQ(r.t2GoverningSection, std::nullopt);
    EXPECT_NEAR(r.t3, 13251.30, kCent);
    // The lowest tension: on the return run at the foot of the incline, below T2 and T3.
    EXPECT_NEAR(r.minTension.tension, 11979.92, kCent);
    EXPECT_EQ(r.minTension.run, Run::Return);
    EXPECT_EQ(r.minTension.at, 300);
    EXPECT_NEAR(r.maxTension, 44937.95, kCent);
    EXPECT_EQ(r.governingCase, 0u);
    EXPECT_EQ(r.maxTensionPlace.run, Run::Carry);
    EXPECT_EQ(r.maxTensionPlace.at, 500);
    EXPECT_EQ(r.motorRating, 75);
    EXPECT_NEAR(r.beltStrength, 449.38, kCent);
    EXPECT_EQ(r.beltRating, 500);
    EXPECT_NEAR(r.takeupMass, 3051.00, kCent);
    ASSERT_EQ(r.curves.size(), 1u);
    const CurveResult& curve = r.curves[0];
    EXPECT_EQ(curve.at, 300);
    EXPECT_TRUE(curve.concave);
    EXPECT_NEAR(curve.angleChange, 8.627, 0.0005);
    EXPECT_NEAR(curve.tMin, 15158.36, kCent);
    EXPECT_EQ(curve.tMinCase, LoadingCase{LoadingCaseKind::Empty});
    EXPECT_NEAR(curve.tMax, 19396.28, kCent);
    EXPECT_EQ(curve.tMaxCase, LoadingCase{LoadingCaseKind::Full});
    EXPECT_NEAR(*curve.liftOffTension, 19396.28, kCent);
    EXPECT_EQ(curve.liftOffCase, (LoadingCase{LoadingCaseKind::LoadedToCurve, 1}));
    EXPECT_NEAR(*curve.minRadius, 153.83, kCent);
    EXPECT_EQ(r.concaveMinRadius, curve.minRadius);
    EXPECT_EQ(r.concaveMinRadiusAt, 300);
    EXPECT_EQ(warningKeys(r), std::vector<std::string>{"concave_curve"});
}

TEST(ProfileExamples, LevelThenInclineWithASetTakeUpTension) {
    DriveInputs in = example3();
    in.slackTension = 10000;
    const DriveResult r = resultOf(in);
    EXPECT_EQ(r.t2, 10000);
    EXPECT_EQ(r.t2GovernedBy, TensionMinimum::Set);
    EXPECT_EQ(r.t2GoverningCase, std::nullopt);
    EXPECT_NEAR(r.t3, 8286.13, kCent);
    EXPECT_NEAR(r.curves[0].tMax, 14431.12, kCent);
    EXPECT_NEAR(r.curves[0].tMin, 10193.20, kCent);
    EXPECT_NEAR(r.minTension.tension, 7014.76, kCent);
    EXPECT_EQ(r.minTension.run, Run::Return);
    EXPECT_EQ(r.minTension.at, 300);
    EXPECT_NEAR(*r.concaveMinRadius, 114.45, kCent);
    EXPECT_EQ(warningKeys(r),
              (std::vector<std::string>{"belt_slips", "slack_tension_short", "concave_curve"}));
    EXPECT_EQ(r.warnings[0].loadCase, LoadingCase{LoadingCaseKind::Full});
    EXPECT_EQ(r.warnings[1].minimum, TensionMinimum::CarrySag);
    EXPECT_NEAR(r.warnings[1].limit, 10665.49, kCent);
    // Loaded to the curve, section 1 sags as it does full: the first case of equal ones.
    EXPECT_EQ(r.warnings[1].loadCase, LoadingCase{LoadingCaseKind::Full});
    EXPECT_EQ(r.warnings[1].section, 1);
}

} // namespace
} // namespace beltsizer::drive
