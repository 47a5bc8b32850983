// SPDX-License-Identifier: GPL-3.0-or-later
// A conveyor of several sections: the worked examples to their printed decimals, splitting a
// section changes nothing, the tensions follow the belt section by section in every case,
// the take-up meets every minimum of every case, one section is the one-slope method, and
// the sections' range errors name the section.
#include "drive/drive_model.h"
#include "drive/drive_tables.h"

#include "fixtures/driveduty.h"
#include "fixtures/driveresult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace beltsizer::drive {
namespace {

// Half a unit in the second decimal, so a figure passes when it rounds to the printed one. It
// suits only the worked examples; the random profiles further down compare two computations with
// each other and are held to about 1e-9 of the forces involved.
constexpr double kCent = 0.005; // the examples' figures are printed to two decimals

using fixtures::driveResultOf;
constexpr auto resultOf = driveResultOf;

// Keeps the order and the repeats of the warnings, so a test that compares the whole list also
// fixes which warning comes first and how many there are.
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
    // Turns the wanted load per metre back into a capacity in t/h, since the model takes only the
    // capacity: 30 kg/m at 2.5 m/s is 30 · 3.6 · 2.5 = 270 t/h.
    in.requiredCapacity = qG * 3.6 * v;
    in.beltWidth = width;
    in.frictionFactor = f;
    in.carryIdlerMass = qRO;
    in.carrySpacing = 1;
    // One return idler stands every 3 m, so three times the mass per metre gives qRU back after
    // the division by the spacing: 5 kg/m becomes a 15 kg idler.
    in.returnIdlerMass = 3 * qRU;
    in.returnSpacing = 3;
    in.beltMass = qB;
    // The length comes from the sections the callers add, so the single length is left unset.
    in.length.reset();
    return in;
}

DriveInputs example1(std::vector<Section> sections) {
    DriveInputs in = example(12, 0, 9, 30, 2.5, 0.025, 800);
    // Set by hand here, while example3 leaves the coefficient to the table, which gives 1.20 for
    // its 500 m.
    in.lengthCoefficient = 1.35;
    in.specialResistance = 60;
    in.sections = std::move(sections);
    return in;
}

DriveInputs example3() {
    DriveInputs in = example(14, 5, 13, 60, 2, 0.02, 1000);
    // Each section is its length and its lift in metres, from the tail to the head: 300 m level,
    // then 200 m rising 30 m.
    in.sections = {{300, 0}, {200, 30}};
    return in;
}

// Example 1 on one section and split in two: every figure the same, and the new boundary.
TEST(ProfileExamples, OneSectionAndItsSplit) {
    const DriveResult one = resultOf(example1({{250, 12}}));
    // Both parts keep the slope of the whole, 4.8/100 = 7.2/150 = 12/250, so the split adds a
    // boundary but no curve.
    const DriveResult split = resultOf(example1({{100, 4.8}, {150, 7.2}}));
    for (const DriveResult* r : {&one, &split}) {
        ASSERT_EQ(r->cases.size(), 2u);
        const CaseResult& full = r->cases[0];
        struct Row {
            const char* name;
            double fU, pA, pM, t1, needed;
            TensionMinimum by;
        };
        // Both cases run at the one T2 of the conveyor, the largest any case needs, so the empty
        // belt has T1 = 5092.25 + 2541.44 = 7633.69 although it would need only 3622.45 itself.
        const Row rows[] = {
            {"full", 8553.33, 21.38, 23.76, 13645.59, 5092.25, TensionMinimum::CarrySag},
            {"empty", 2541.44, 6.35, 7.06, 7633.69, 3622.45, TensionMinimum::ReturnSag}};
        for (std::size_t i = 0; i < 2; ++i) {
            const CaseResult& c = r->cases[i];
            SCOPED_TRACE(rows[i].name);
            EXPECT_EQ(caseName(c.loadCase), rows[i].name);
            EXPECT_NEAR(c.peripheralForce, rows[i].fU, kCent);
            EXPECT_NEAR(c.pulleyPower, rows[i].pA, kCent);
            EXPECT_NEAR(c.motorPower, rows[i].pM, kCent);
            EXPECT_NEAR(c.t1, rows[i].t1, kCent);
            EXPECT_NEAR(c.takeupNeeded, rows[i].needed, kCent);
            EXPECT_EQ(c.takeupNeededBy, rows[i].by);
        }
        EXPECT_NEAR(r->minimumTension.adhesion, 4270.61, kCent);
        // The sag of the loaded carrying run needs 1 · 39 · 9.81 · 0.99885 / 0.08 = 4776.86 N at
        // the tail. The return run loses 315.39 N from head to tail, so T2 must be 4776.86 +
        // 315.39 = 5092.25, more than the 4270.61 of adhesion.
        EXPECT_NEAR(r->t2, 5092.25, kCent);
        EXPECT_EQ(r->t2GovernedBy, TensionMinimum::CarrySag);
        EXPECT_EQ(r->t2GoverningCase, LoadingCase{LoadingCaseKind::Full});
        // Holds for the split belt too: both parts need the same sag tension, and the carrying run
        // is slackest at the tail, in section 1.
        EXPECT_EQ(r->t2GoverningSection, 1);
        EXPECT_NEAR(r->t3, 4776.86, kCent);
        // The carrying run starts 60 N above T3, the special resistance being overcome at the
        // loading point.
        EXPECT_NEAR(full.points.front().carry, 4836.86, kCent);
        EXPECT_NEAR(full.points.front().ret, 4776.86, kCent);
        EXPECT_NEAR(full.points.back().carry, 13645.59, kCent);
        EXPECT_NEAR(full.points.back().ret, 5092.25, kCent);
        EXPECT_NEAR(r->minTension.tension, 4776.86, kCent);
        // The tail belongs to both runs and T3 is the lowest tension on each; the tie goes to the
        // carrying run, with T3 as it is before the 60 N of the loading point.
        EXPECT_EQ(r->minTension.run, Run::Carry);
        EXPECT_EQ(r->minTension.at, 0);
        EXPECT_EQ(r->motorRating, 30);
        EXPECT_NEAR(r->takeupMass, 1038.18, kCent);
        EXPECT_NEAR(r->beltStrength, 170.57, kCent);
        EXPECT_EQ(r->beltRating, 250);
        // A boundary between two equal slopes is not a curve, so the split belt has none either.
        EXPECT_TRUE(r->curves.empty());
    }
    ASSERT_EQ(split.cases[0].points.size(), 3u);
    EXPECT_EQ(split.cases[0].points[1].at, 100);
    // 100 m is 0.4 of the carrying run's rise of 8808.73 N: 4836.86 + 0.4 · 8808.73 = 8360.35.
    EXPECT_NEAR(split.cases[0].points[1].carry, 8360.35, kCent);
    EXPECT_NEAR(split.cases[0].points[1].ret, 4903.02, kCent);
    EXPECT_NEAR(split.cases[1].points[1].carry, 5955.59, kCent);
    // The same as in the full case: the return run carries no load and starts from the same T2.
    EXPECT_NEAR(split.cases[1].points[1].ret, 4903.02, kCent);
}

TEST(ProfileExamples, LevelThenInclineWithItsConcaveCurve) {
    const DriveResult r = resultOf(example3());
    EXPECT_EQ(r.lengthCoefficient, 1.20);
    struct Row {
        const char* name;
        // One flag for each section, from the tail on: whether its carrying run holds the load in
        // this case.
        std::vector<bool> loaded;
        double fU, pM, t1, atCurve, needed;
        TensionMinimum by;
        // Adhesion belongs to the drive pulley and not to a stretch of belt, so it has no section.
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
        // T3 plus the resistance of section 1: 13251.30 + 6144.98 = 19396.28 where it is loaded,
        // 13251.30 + 1907.06 = 15158.36 where it is empty. What lies beyond the curve has no part
        // in it, so two of the cases agree.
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
    // The level section adds 1271.38 N on the way to the tail, while the incline takes 2985.24 N
    // off by the belt's own weight: 14965.17 − 2985.24 = 11979.92 at the foot, then 13251.30 at
    // the tail.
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
    // The change of slope angle from level to the incline, asin(30/200) = 8.627°.
    EXPECT_NEAR(curve.angleChange, 8.627, 0.0005);
    EXPECT_NEAR(curve.tMin, 15158.36, kCent);
    EXPECT_EQ(curve.tMinCase, LoadingCase{LoadingCaseKind::Empty});
    EXPECT_NEAR(curve.tMax, 19396.28, kCent);
    // The case loaded to the curve has the same tension here; of equal cases the first is named.
    EXPECT_EQ(curve.tMaxCase, LoadingCase{LoadingCaseKind::Full});
    EXPECT_NEAR(*curve.liftOffTension, 19396.28, kCent);
    // The load ends at the curve, so the full tension of the loaded section meets a belt with only
    // its own weight to hold it down.
    EXPECT_EQ(curve.liftOffCase, (LoadingCase{LoadingCaseKind::LoadedToCurve, 1}));
    // The radius at which the empty belt's weight balances the tension: 19396.28 / (13 · 9.81 ·
    // 0.98869) = 153.83 m.
    EXPECT_NEAR(*curve.minRadius, 153.83, kCent);
    EXPECT_EQ(r.concaveMinRadius, curve.minRadius);
    EXPECT_EQ(r.concaveMinRadiusAt, 300);
    EXPECT_EQ(warningKeys(r), std::vector<std::string>{"concave_curve"});
}

TEST(ProfileExamples, LevelThenInclineWithASetTakeUpTension) {
    DriveInputs in = example3();
    in.slackTension = 10000;
    const DriveResult r = resultOf(in);
    // A set tension is used as it stands, even below the 14965.17 N the drive needs; the shortfall
    // comes out as warnings and not as an error.
    EXPECT_EQ(r.t2, 10000);
    EXPECT_EQ(r.t2GovernedBy, TensionMinimum::Set);
    EXPECT_EQ(r.t2GoverningCase, std::nullopt);
    EXPECT_NEAR(r.t3, 8286.13, kCent);
    // Lowering T2 by 4965.17 N lowers the tension at every boundary by as much, because the
    // resistances of the sections do not depend on it. The radius shrinks in proportion to the
    // tension at the curve, to 114.45 m.
    EXPECT_NEAR(r.curves[0].tMax, 14431.12, kCent);
    EXPECT_NEAR(r.curves[0].tMin, 10193.20, kCent);
    EXPECT_NEAR(r.minTension.tension, 7014.76, kCent);
    EXPECT_EQ(r.minTension.run, Run::Return);
    EXPECT_EQ(r.minTension.at, 300);
    EXPECT_NEAR(*r.concaveMinRadius, 114.45, kCent);
    EXPECT_EQ(warningKeys(r),
              (std::vector<std::string>{"belt_slips", "slack_tension_short", "concave_curve"}));
    // The checks below rely on the order of the list just compared: adhesion has a warning of its
    // own at index 0, and the sag shortfall follows at index 1.
    EXPECT_EQ(r.warnings[0].loadCase, LoadingCase{LoadingCaseKind::Full});
    EXPECT_EQ(r.warnings[1].minimum, TensionMinimum::CarrySag);
    EXPECT_NEAR(r.warnings[1].limit, 10665.49, kCent);
    // Loaded to the curve, section 1 sags as it does full: the first case of equal ones.
    EXPECT_EQ(r.warnings[1].loadCase, LoadingCase{LoadingCaseKind::Full});
    EXPECT_EQ(r.warnings[1].section, 1);
}

// A rise, then a fall steeper than the friction slope: the rising and the falling sections
// loaded alone bound the peripheral force of every case; the convex curve has tensions only.
TEST(ProfileCases, RiseThenSteepFall) {
    DriveInputs in = example(10, 3, 9, 30, 2, 0.012, 800);
    // On the fall the load adds friction worth about 1.2 · 0.012 · 300 · 0.98 = 4.2 m of lift
    // against a drop of 60 m, so loading section 2 lowers the peripheral force. That is what makes
    // it a falling section.
    in.sections = {{200, 20}, {300, -60}};
    const DriveResult r = resultOf(in);
    ASSERT_EQ(r.sections.size(), 2u);
    EXPECT_FALSE(r.sections[0].falling);
    EXPECT_TRUE(r.sections[1].falling);
    std::vector<std::string> names;
    for (const CaseResult& c : r.cases) {
        names.push_back(caseName(c.loadCase));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"full", "empty", "rising loaded", "falling loaded"}));
    EXPECT_EQ(r.cases[2].loaded, (std::vector<bool>{true, false}));
    EXPECT_EQ(r.cases[3].loaded, (std::vector<bool>{false, true}));
    // The force is a sum over the sections, so it is largest with load only where load adds to it
    // and smallest with load only where load takes from it. The full and the empty belt lie
    // between.
    for (const CaseResult& c : r.cases) {
        EXPECT_LE(c.peripheralForce, r.cases[2].peripheralForce);
        EXPECT_GE(c.peripheralForce, r.cases[3].peripheralForce);
    }
    ASSERT_LT(r.cases[3].peripheralForce, 0);
    EXPECT_EQ(r.regenerativeCase, 3u);
    EXPECT_EQ(r.drivingCase, 2u);
    // The motor has to cover the larger of the two powers by size, driving or braking.
    EXPECT_EQ(r.motorCase, std::fabs(*r.regenerativePower) > r.drivingPower ? 3u : 2u);
    ASSERT_EQ(r.curves.size(), 1u);
    EXPECT_FALSE(r.curves[0].concave);
    EXPECT_EQ(r.curves[0].liftOffTension, std::nullopt);
    // Over a convex curve the tension presses the belt onto the idlers, so there is neither a
    // lift-off tension nor a least radius, here or for the whole conveyor.
    EXPECT_EQ(r.curves[0].minRadius, std::nullopt);
    EXPECT_EQ(r.concaveMinRadius, std::nullopt);
    // Steepness counts by size, whatever the direction: 60/300 = 0.2 against 20/200 = 0.1.
    EXPECT_EQ(r.steepestSection, 2);
    const std::vector<std::string> keys = warningKeys(r);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "regenerative"), keys.end());
}

// The take-up on the tail carriage holds T3: the computed tensions are those of the drive's
// take-up; a set tension is T3.
TEST(ProfileCases, TakeUpAtTheTail) {
    DriveInputs in = example3();
    const DriveResult atDrive = resultOf(in);
    in.takeUp = TakeUp::Tail;
    const DriveResult atTail = resultOf(in);
    EXPECT_NEAR(atTail.t2, atDrive.t2, 1e-9);
    EXPECT_NEAR(atTail.t3, atDrive.t3, 1e-9);
    EXPECT_EQ(atTail.takeupTension, atTail.t3);
    // Two strands of belt pull on the take-up pulley. At the tail each has T3, which gives 2 ·
    // 13251.30 / 9.81 = 2701.59 kg instead of the 3051.00 kg at the drive.
    EXPECT_NEAR(atTail.takeupMass, 2 * atTail.t3 / kGravity, 1e-9);
    EXPECT_EQ(atTail.takeUp, TakeUp::Tail);
    in.slackTension = 10000;
    const DriveResult set = resultOf(in);
    EXPECT_EQ(set.t3, 10000);
    // The difference between T2 and T3 is the resistance of the return run alone, so it stays the
    // same whichever of the two is held.
    EXPECT_NEAR(set.t2, 10000 + (atDrive.t2 - atDrive.t3), 1e-6);
    // A capital letter is accepted; a word that names no place gives an empty result.
    EXPECT_EQ(takeUpOf("Tail"), TakeUp::Tail);
    EXPECT_EQ(takeUpOf("drive"), TakeUp::Drive);
    EXPECT_EQ(takeUpOf("head"), std::nullopt);
}

// The inputs of a random profile of up to eight sections, some steeply downhill.
DriveInputs randomProfile(std::mt19937& random, int sections) {
    auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    DriveInputs in = fixtures::driveDuty();
    in.beltWidth = 1000;
    in.requiredCapacity = uniform(0, 2000);
    in.beltSpeed = uniform(0.5, 5);
    in.density = uniform(0.5, 2.5);
    in.frictionFactor = uniform(0.01, 0.04);
    in.carrySpacing = uniform(0.8, 2);
    in.returnSpacing = uniform(2, 5);
    in.carryIdlerMass = uniform(5, 40);
    in.returnIdlerMass = uniform(5, 40);
    in.beltMass = uniform(5, 40);
    in.pulleyFriction = uniform(0.1, 0.5);
    in.cleaners = std::uniform_int_distribution<int>(0, 3)(random);
    in.specialResistance = uniform(0, 2000);
    in.length.reset();
    for (int j = 0; j < sections; ++j) {
        const double length = uniform(5, 400);
        // The lift stays within 0.4 of the length, well inside the excluded ends at plus and minus
        // the length, so the cosine of the slope never nears zero.
        in.sections.push_back({length, uniform(-0.4, 0.4) * length});
    }
    in.skirtLength = uniform(0, 5);
    return in;
}

double relative(double a, double b) {
    // The floor of 1 keeps figures near zero from failing on rounding alone: 0 against 1e-12 gives
    // 1e-12, where a pure ratio would give 1.
    return std::fabs(a - b) / std::max({std::fabs(a), std::fabs(b), 1.0});
}

// The figures a split of a section must leave as they are.
std::vector<double> figuresOf(const DriveResult& r) {
    std::vector<double> x{r.peripheralForce,
                          r.t1,
                          r.t2,
                          r.t3,
                          r.maxTension,
                          r.minTension.tension,
                          r.takeupTension,
                          r.motorPower,
                          r.drivingPower,
                          r.beltStrength,
                          r.mainResistance,
                          r.slopeResistance,
                          r.minTension.at,
                          r.maxTensionPlace.at};
    for (const CaseResult& c : r.cases) {
        x.insert(x.end(), {c.peripheralForce, c.motorPower, c.t1, c.takeupNeeded, c.tMax.tension,
                           c.tMin.tension});
    }
    for (const CurveResult& c : r.curves) {
        // A convex curve has no radius and counts as 0, so a radius present in only one of the two
        // results still shows as a difference.
        x.insert(x.end(), {c.at, c.angleChange, c.tMax, c.tMin, c.minRadius.value_or(0)});
    }
    return x;
}

TEST(ProfileInvariants, SplittingASectionInTwoOfTheSameSlopeChangesNoFigure) {
    std::mt19937 random(20261218);
    for (int i = 0; i < 500; ++i) {
        DriveInputs in = randomProfile(random, 1 + static_cast<int>(random() % 8));
        const DriveResult whole = resultOf(in);
        const std::size_t j = random() % in.sections.size();
        const double share = std::uniform_real_distribution<double>(0.1, 0.9)(random);
        // A copy, because the entry is overwritten below while its length and lift are still
        // needed.
        const Section s = in.sections[j];
        const Section first{share * s.length, share * s.lift};
        // The second part is what remains after the first, so the two add up to the old section to
        // within rounding. It goes in the old place and the first part is inserted ahead of it,
        // which keeps the order from tail to head.
        in.sections[j] = {s.length - first.length, s.lift - first.lift};
        in.sections.insert(in.sections.begin() + static_cast<std::ptrdiff_t>(j), first);
        const DriveResult split = resultOf(in);
        SCOPED_TRACE(testing::Message() << "profile " << i << ", section " << j + 1);
        // Asserted before the figures are compared: with other counts the lists would differ in
        // length, and the loop over the first would run past the end of the second.
        ASSERT_EQ(split.cases.size(), whole.cases.size());
        ASSERT_EQ(split.curves.size(), whole.curves.size());
        EXPECT_EQ(split.t2GovernedBy, whole.t2GovernedBy);
        EXPECT_EQ(split.t2GoverningCase, whole.t2GoverningCase);
        EXPECT_EQ(split.governingCase, whole.governingCase);
        // Each section steeper than the surcharge angle is a warning of its own.
        auto checks = [](const DriveResult& r) {
            std::vector<std::string> keys = warningKeys(r);
            std::erase(keys, "incline_above_surcharge");
            return keys;
        };
        EXPECT_EQ(checks(split), checks(whole));
        const std::vector<double> a = figuresOf(whole);
        const std::vector<double> b = figuresOf(split);
        for (std::size_t k = 0; k < a.size(); ++k) {
            ASSERT_LT(relative(a[k], b[k]), 1e-9) << "figure " << k << ": " << a[k] << " " << b[k];
        }
    }
}

// The tensions of every case follow the belt section by section from the changes along
// each, worked out here from the inputs; the take-up tension meets every minimum of every
// case, and one of them exactly.
TEST(ProfileInvariants, TensionsFollowTheBeltAndMeetEveryMinimum) {
    std::mt19937 random(1812);
    for (int i = 0; i < 500; ++i) {
        const DriveInputs in = randomProfile(random, 1 + static_cast<int>(random() % 8));
        const DriveResult r = resultOf(in);
        SCOPED_TRACE(testing::Message() << "profile " << i);
        // The inputs as the model applied them, so that the sums here start from the same values,
        // including those the profile left open.
        const DriveInputsUsed& u = r.used;
        const double qG = r.loadMass;
        const double qB = r.beltMass;
        // The volume flow in m³/s: 270 t/h at 1 t/m³ is 270 / 3600 / 1 = 0.075.
        const double iv = u.requiredCapacity / 3600 / u.density;
        const double skirts = 0.6 * iv * iv * 1000 * u.density * kGravity * u.skirtLength /
                              (u.beltSpeed * u.beltSpeed * u.skirtWidth * u.skirtWidth);
        const double cleaners = u.cleaners * 0.01 * u.beltWidth / 1000 * 6e4 * 0.6;
        // The sag is in percent of the idler spacing, so 1 % gives 0.08. The least tension is
        // spacing · mass per metre · g · cos / allowed.
        const double allowed = 8 * u.sag / 100;
        // The force the drive can pass on for each newton of slack-side tension: 0.35 over 180°
        // gives e^1.0996 − 1 = 2.003, so 29972.78 N needs about 14965 N.
        const double grip = std::exp(u.pulleyFriction * u.wrap * M_PI / 180) - 1;
        // Scaled by the largest forces of the profile, as rounding in the sums grows with them.
        const double tolerance = 1e-9 * (r.maxTension + std::fabs(r.peripheralForce));
        double slack = INFINITY; // the least margin over every minimum of every case
        for (const CaseResult& c : r.cases) {
            const std::size_t n = u.sections.size();
            std::vector<double> carry(n);
            std::vector<double> ret(n);
            double sum = 0;
            for (std::size_t j = 0; j < n; ++j) {
                const Section& s = u.sections[j];
                const double cosDelta = std::sqrt(1 - (s.lift / s.length) * (s.lift / s.length));
                const double onBelt = qB + (c.loaded[j] ? qG : 0);
                const double runs = r.lengthCoefficient * u.frictionFactor * s.length * kGravity;
                // Friction acts on the idlers and on the belt with its load, while the lift acts
                // on belt and load only. The return run comes down where the carrying run goes up,
                // so its lift term has the opposite sign.
                carry[j] =
                    runs * (r.carryIdlerMassPerM + onBelt * cosDelta) + onBelt * kGravity * s.lift;
                ret[j] = runs * (r.returnIdlerMassPerM + qB * cosDelta) - qB * kGravity * s.lift;
                sum += carry[j] + ret[j];
            }
            // The skirts drag only when the first section is loaded; the special resistance is
            // there in every case.
            const double loadingPoint = (c.loaded[0] ? skirts : 0) + u.specialResistance;
            ASSERT_NEAR(c.peripheralForce, sum + loadingPoint + cleaners, tolerance);
            // The boundaries: the return run from the head, the carrying run from the tail.
            double back = c.t2;
            for (std::size_t k = n; k > 0; --k) {
                ASSERT_NEAR(c.points[k].ret, back, tolerance);
                back += ret[k - 1];
            }
            ASSERT_NEAR(c.points[0].ret, back, tolerance);
            ASSERT_NEAR(c.t3, back, tolerance);
            // One entry more than there are sections, entry k being the tension at boundary k. The
            // first already holds the jump at the loading point.
            std::vector<double> along{c.t3 + loadingPoint};
            for (std::size_t k = 0; k < n; ++k) {
                along.push_back(along.back() + carry[k]);
            }
            // Stops short of the head: the model's last carrying point is T1, which includes the
            // cleaners, while the last entry here does not. The two lines after the loop check
            // that point.
            for (std::size_t k = 0; k < n; ++k) {
                ASSERT_NEAR(c.points[k].carry, along[k], tolerance);
            }
            ASSERT_NEAR(c.t1, along[n] + cleaners, tolerance);
            ASSERT_EQ(c.points[n].carry, c.t1);
            // The minima: adhesion at the drive, the sag on the low side of each section.
            slack = std::min(slack, std::min(c.t1, c.t2) - std::fabs(c.peripheralForce) / grip);
            for (std::size_t j = 0; j < n; ++j) {
                const Section& s = u.sections[j];
                const double cosDelta = std::sqrt(1 - (s.lift / s.length) * (s.lift / s.length));
                const double onBelt = qB + (c.loaded[j] ? qG : 0);
                // The tension changes evenly along a section, so its lowest value is at one of its
                // ends. In the first section that end is T3 itself, before the resistance at the
                // loading point is added.
                const double carryLow = std::min(j == 0 ? c.t3 : along[j], along[j + 1]);
                const double returnLow = std::min(c.points[j].ret, c.points[j + 1].ret);
                slack = std::min(slack, carryLow - u.carrySpacing * onBelt * kGravity * cosDelta /
                                                       allowed);
                slack = std::min(slack,
                                 returnLow - u.returnSpacing * qB * kGravity * cosDelta / allowed);
            }
        }
        // Zero states both halves at once: a negative margin would mean an unmet minimum, a
        // positive one a take-up tension higher than any case needs.
        ASSERT_NEAR(slack, 0, tolerance);
    }
}

// One section is the one-slope method: the same figures from --length and --lift as from
// one section, and, where the load drags the belt, the method's own tensions worked out here.
TEST(ProfileInvariants, OneSectionIsTheOneSlopeMethod) {
    std::mt19937 random(2512);
    for (int i = 0; i < 500; ++i) {
        DriveInputs in = randomProfile(random, 1);
        // Every third profile is level and the others rise. With no fall the full belt has the
        // largest force, which the formulas below take for granted.
        in.sections[0].lift = std::fabs(in.sections[0].lift) * (i % 3 == 0 ? 0 : 1);
        const DriveResult asSection = resultOf(in);
        in.length = in.sections[0].length;
        in.lift = in.sections[0].lift;
        in.sections.clear();
        const DriveResult r = resultOf(in);
        SCOPED_TRACE(testing::Message() << "profile " << i);
        // Exact equality, with no tolerance: both ways of entering the slope have to lead to the
        // same arithmetic.
        ASSERT_EQ(figuresOf(asSection), figuresOf(r));
        ASSERT_EQ(r.cases.size(), 2u);
        const DriveInputsUsed& u = r.used;
        const double cosDelta = std::cos(std::asin(u.lift / u.length));
        const double fU = r.peripheralForce;
        // The change along the return run from head to tail; negative where the belt's weight on
        // the slope outweighs the friction.
        const double dRet = r.lengthCoefficient * u.frictionFactor * u.length * kGravity *
                                (r.returnIdlerMassPerM + r.beltMass * cosDelta) -
                            r.beltMass * kGravity * u.lift;
        const double allowed = 8 * u.sag / 100;
        const double adhesion = fU / (std::exp(u.pulleyFriction * u.wrap * M_PI / 180) - 1);
        // The minimum holds at the low end of the carrying run and is carried back to T2. With a
        // change of −315.39 N, 4776.86 N at the tail becomes 5092.25 N at the head.
        const double carrySag =
            u.carrySpacing * (r.beltMass + r.loadMass) * kGravity * cosDelta / allowed -
            std::min(dRet, fU);
        // The return run is lowest at the head, with T2 itself, or at the tail, with T2 + dRet,
        // whichever is less.
        const double returnSag =
            u.returnSpacing * r.beltMass * kGravity * cosDelta / allowed - std::min(0.0, dRet);
        const double t2 = std::max({adhesion, carrySag, returnSag});
        const double tolerance = 1e-9 * (t2 + std::fabs(fU) + std::fabs(dRet));
        ASSERT_NEAR(r.t2, t2, tolerance);
        ASSERT_NEAR(r.t3, t2 + dRet, tolerance);
        ASSERT_NEAR(r.t1, t2 + fU, tolerance);
        // The three places where the belt can be tightest on a single slope: both sides of the
        // drive pulley, and the tail.
        ASSERT_NEAR(r.maxTension, std::max({t2 + fU, t2, t2 + dRet}), tolerance);
        ASSERT_EQ(r.motorPower, r.cases[0].motorPower);
        ASSERT_NEAR(r.takeupMass, 2 * t2 / kGravity, tolerance);
    }
}

TEST(ProfileErrors, SectionsOutOfRangeNameTheSection) {
    struct Case {
        std::vector<Section> sections;
        // Empty where the fault lies in the total length or the number of sections, which no
        // single section can be blamed for.
        std::optional<int> section;
        std::string message;
    };
    // Each profile breaks one rule only, so the message cannot come from another check: 51
    // sections of 10 m, for instance, make 510 m, well within the range of lengths. A lift equal
    // to the length would be a vertical belt, so the ends are excluded; NaN compares false with
    // every limit and still has to be refused.
    const std::vector<Case> cases{
        {{{100, 0}, {0, 0}}, 2, "--sections: section 2: length 0 m is outside the range above 0 m"},
        {{{-5, 0}}, 1, "--sections: section 1: length -5 m is outside the range above 0 m"},
        {{{100, 100}},
         1,
         "--sections: section 1: lift 100 m is outside the range -100 to 100 m, ends excluded"},
        {{{100, 0}, {50, -50}},
         2,
         "--sections: section 2: lift -50 m is outside the range -50 to 50 m, ends excluded"},
        {{{100, NAN}},
         1,
         "--sections: section 1: lift not a number is outside the range -100 to 100 m, ends "
         "excluded"},
        {{{1, 0}, {1.5, 0}},
         std::nullopt,
         "--sections: total length 2.5 m is outside the range 3 to 20 000 m"},
        {{{15000, 0}, {6000, 0}},
         std::nullopt,
         "--sections: total length 21 000 m is outside the range 3 to 20 000 m"},
        {std::vector<Section>(51, {10, 0}), std::nullopt,
         "--sections: 51 sections are more than the 50 a profile may have"},
    };
    for (const Case& c : cases) {
        DriveInputs in = example3();
        in.sections = c.sections;
        const auto out = computeDrive(in);
        const auto* e = std::get_if<DriveError>(&out);
        ASSERT_NE(e, nullptr) << c.message;
        EXPECT_EQ(e->input, DriveInput::Sections);
        EXPECT_EQ(e->section, c.section);
        // The caller passes the name under which the input is shown; without one, as in the last
        // check of this test, the message uses the input's own wording.
        EXPECT_EQ(e->message("--sections"), c.message);
    }
    // Fifty sections are a profile; the skirts may reach the end of the last.
    DriveInputs in = example3();
    // Fifty times 10 m is 500 m, which is then the upper limit for the skirts: 500 passes and
    // 500.5 does not.
    in.sections = std::vector<Section>(50, {10, 0});
    in.skirtLength = 500;
    EXPECT_TRUE(std::holds_alternative<DriveResult>(computeDrive(in)));
    in.skirtLength = 500.5;
    const auto out = computeDrive(in);
    ASSERT_TRUE(std::holds_alternative<DriveError>(out));
    EXPECT_EQ(std::get<DriveError>(out).message(),
              "skirt length: 500.5 m is outside the range 0 to 500 m");
}

TEST(ProfileWarnings, EachNewKindIsWordedWithItsCaseAndSection) {
    using K = DriveWarningKind;
    // What figure and limit hold depends on the kind: the set and the needed tension, the incline
    // and the surcharge angle, or, for a concave curve, the least radius and the place of the
    // curve along the belt. Section 0 is used where the warning belongs to no section.
    auto warning = [](K kind, double figure, double limit, LoadingCase c, int section,
                      bool several) {
        DriveWarning w{kind, figure, limit};
        w.loadCase = c;
        w.section = section;
        w.severalSections = several;
        return w;
    };
    const LoadingCase full{LoadingCaseKind::Full};
    const LoadingCase toCurve{LoadingCaseKind::LoadedToCurve, 1};
    DriveWarning carry = warning(K::SlackTensionShort, 10000, 10665.49, full, 1, true);
    carry.minimum = TensionMinimum::CarrySag;
    DriveWarning atTail = warning(K::BeltSlips, 8000, 13251.3, full, 0, false);
    atTail.takeUp = TakeUp::Tail;
    // The texts also fix the number format: forces in whole newtons, with a space between
    // thousands from five digits on, so 10 000 but 8000; power and radius with two decimals,
    // angles with one.
    const std::vector<std::pair<DriveWarning, std::string>> cases{
        {warning(K::BeltSlips, 10000, 14965.17, full, 0, true),
         "The belt slips on the drive pulley in the full case: the set slack-side tension of "
         "10 000 N is below the 14 965 N that adhesion needs."},
        {atTail, "The belt slips on the drive pulley in the full case: the set tail tension of "
                 "8000 N is below the 13 251 N that adhesion needs."},
        {carry, "The set slack-side tension of 10 000 N is below the 10 665 N that the sag of "
                "the carrying run needs in the full case at section 1."},
        {warning(K::Regenerative, 12.345, 0, {LoadingCaseKind::FallingLoaded}, 0, true),
         "Regenerative: the drive brakes 12.35 kW in the falling loaded case."},
        {warning(K::InclineAboveSurcharge, 25.04, 20, full, 3, true),
         "The incline of section 3, 25.0°, is steeper than the surcharge angle of 20.0°: the "
         "load may slide back, and the ISO 5048 slope factor is not defined."},
        {warning(K::ConcaveCurve, 153.834, 300, toCurve, 1, true),
         "At the concave curve at 300.00 m the belt lifts off the idlers in the loaded to curve "
         "1 case unless the radius is at least 153.83 m."},
    };
    for (const auto& [w, text] : cases) {
        EXPECT_EQ(warningText(w), text);
    }
}

} // namespace
} // namespace beltsizer::drive
