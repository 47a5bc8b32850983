// SPDX-License-Identifier: GPL-3.0-or-later
// The drive calculation: the published course examples to their decimals, one case per
// branch (uphill, level, downhill braking; which minimum governs; a set slack tension;
// the length coefficient's ends; steep inclines; ratings beyond their series), the
// tension identities on random profiles, and the wording of every warning.
#include "drive/drive_model.h"
#include "drive/drive_tables.h"
#include "drive/number_text.h"
#include "engine/sizing.h"

#include "fixtures/driveduty.h"
#include "fixtures/driveresult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace beltsizer::drive {
namespace {

using fixtures::driveDuty;

using fixtures::driveResultOf;
// A constant function pointer, used as a shorter name for the fixture's function.
constexpr auto resultOf = driveResultOf;

// Keeps the order and the repeats, so comparing the result checks which warning comes first and
// how often a kind occurs.
std::vector<DriveWarningKind> kindsOf(const DriveResult& r) {
    std::vector<DriveWarningKind> kinds;
    for (const DriveWarning& w : r.warnings) {
        kinds.push_back(w.kind);
    }
    return kinds;
}

// The course examples give the masses per metre; they come from idler masses over a 1 m
// spacing, no return idlers, and the belt mass; the special resistances are F_x.
DriveInputs courseExample(double length, double lift, double f, double qRO, double twoQB, double qG,
                          double v, double special) {
    DriveInputs in = driveDuty();
    in.beltSpeed = v;
    // Turns the load per metre back into a capacity, since the load is Q / (3.6 · v): 25 kg/m at 2
    // m/s is 180 t/h.
    in.requiredCapacity = qG * 3.6 * v;
    in.length = length;
    in.lift = lift;
    in.frictionFactor = f;
    in.carryIdlerMass = qRO;
    // With 1 m between idlers the mass of one idler equals the mass per metre that the example
    // states.
    in.carrySpacing = 1;
    in.returnIdlerMass = 0;
    // The example counts both runs of the belt together, so half goes to each: 16 kg/m gives a
    // belt of 8 kg/m.
    in.beltMass = twoQB / 2;
    in.specialResistance = special;
    return in;
}

TEST(DriveCourseExamples, HorizontalWithTheTablesLengthCoefficient) {
    // By hand: 1.45 · 0.02 · 200 · 9.81 · (10 + 16 + 25) = 2901.80 N, then 40 N of special
    // resistance makes 2941.80 N, and at 2 m/s that is 5.88 kW.
    const DriveResult r = resultOf(courseExample(200, 0, 0.02, 10, 16, 25, 2, 40));
    EXPECT_EQ(r.lengthCoefficient, 1.45);
    EXPECT_EQ(r.used.sourceOf(DriveInput::LengthCoefficient), InputSource::Default);
    EXPECT_NEAR(r.loadMass, 25, 1e-12);
    // mainResistance does not yet contain the coefficient, so the product is what compares with
    // the example's figure.
    EXPECT_NEAR(r.lengthCoefficient * r.mainResistance, 2901.80, 0.005);
    EXPECT_NEAR(r.peripheralForce, 2941.80, 0.005);
    EXPECT_NEAR(r.pulleyPower, 5.88, 0.005);
    EXPECT_EQ(r.slopeResistance, 0);
    EXPECT_NEAR(r.specialResistance, 40, 1e-12);
}

TEST(DriveCourseExamples, InclinedWithAGivenLengthCoefficient) {
    DriveInputs in = courseExample(250, 12, 0.025, 12, 18, 30, 2.5, 60);
    // Replaces the table's value for 250 m, and the source must then read as given.
    in.lengthCoefficient = 1.35;
    const DriveResult r = resultOf(in);
    EXPECT_EQ(r.used.sourceOf(DriveInput::LengthCoefficient), InputSource::Given);
    // The lifting share is 30 · 9.81 · 12 = 3531.6 N. The belt and the load enter the main
    // resistance with the cosine of the incline, the idlers without it; leaving the cosine out
    // would miss the second decimal.
    EXPECT_NEAR(r.peripheralForce, 8553.33, 0.005);
    EXPECT_NEAR(r.pulleyPower, 21.38, 0.005);
    // The length is measured along the slope, so the angle is the arcsine of 12 / 250, about
    // 2.75°, and not the arctangent.
    EXPECT_NEAR(r.inclination, std::asin(12.0 / 250) * 180 / M_PI, 1e-12);
}

// μ = 0.3 and 180° of wrap; the peripheral force is brought to 760.37 N with F_x.
TEST(DriveCourseExamples, AdhesionNeedsTheSlackSideTension) {
    DriveInputs in = courseExample(10, 0, 0.02, 2, 1, 1, 1, 0);
    in.pulleyFriction = 0.3;
    // The largest sag and the closest idlers allowed keep both sag minima low, so that adhesion is
    // left to govern.
    in.sag = 5;
    in.carrySpacing = 0.3;
    in.returnSpacing = 0.5;
    // The first run has no special resistance, and this input adds to the force newton for newton,
    // so the gap it leaves is exactly what must be put in.
    in.specialResistance = 760.37 - resultOf(in).peripheralForce;
    const DriveResult r = resultOf(in);
    EXPECT_NEAR(r.peripheralForce, 760.37, 1e-9);
    // e to the power 0.3 · π is 2.5663, and the slack side then needs 760.37 / (2.5663 - 1) =
    // 485.45 N.
    EXPECT_NEAR(r.wrapFactor, 2.5663, 0.00005);
    EXPECT_NEAR(r.minimumTension.adhesion, 485.45, 0.005);
    EXPECT_EQ(r.t2GovernedBy, TensionMinimum::Adhesion);
    EXPECT_NEAR(r.t2, 485.45, 0.005);
}

// One case per branch of the method. Each row states the sign of the peripheral force,
// what governs the slack-side tension and every warning expected.
TEST(DriveBranches, EachBranchGivesItsGoverningMinimumAndWarnings) {
    using K = DriveWarningKind;
    struct Case {
        const char* name;
        std::function<void(DriveInputs&)> set;
        int sign; // of F_U
        TensionMinimum governs;
        // The complete list in the order reported: a warning too many, one missing or two swapped
        // fail the case.
        std::vector<DriveWarningKind> warnings;
    };
    const std::vector<Case> cases{
        {"level, long: adhesion",
         [](DriveInputs& in) { in.length = 1000; },
         1,
         TensionMinimum::Adhesion,
         {}},
        {"uphill: adhesion",
         [](DriveInputs& in) {
             in.length = 300;
             in.lift = 30;
         },
         1,
         TensionMinimum::Adhesion,
         {}},
        {"level, short, little sag allowed: carrying run",
         [](DriveInputs& in) {
             // Half the default sag asks for more tension in the loaded run, which lifts that
             // minimum above adhesion on this short belt.
             in.length = 100;
             in.sag = 0.5;
         },
         1,
         TensionMinimum::CarrySag,
         {}},
        {"heavy belt, light load, wide return spacing: return run",
         [](DriveInputs& in) {
             // Each change favours the return run: a heavy belt on idlers 6 m apart against a
             // light load on idlers 0.3 m apart.
             in.length = 100;
             in.requiredCapacity = 50;
             in.beltMass = 60;
             in.returnSpacing = 6;
             in.carrySpacing = 0.3;
             in.sag = 0.2;
         },
         1,
         TensionMinimum::ReturnSag,
         {}},
        {"empty belt: return run",
         [](DriveInputs& in) { in.requiredCapacity = 0; },
         1,
         TensionMinimum::ReturnSag,
         {}},
        {"downhill, load drives: braking, adhesion on the tight side",
         [](DriveInputs& in) {
             // The load is 600 / 7.2 = 83.3 kg/m and falls 100 m, which pulls with about 81.8 kN.
             // The low friction factor leaves too little resistance to hold that, so the force
             // turns negative.
             in.beltWidth = 1000;
             in.requiredCapacity = 600;
             in.length = 500;
             in.lift = -100;
             in.frictionFactor = 0.012;
         },
         -1,
         TensionMinimum::Adhesion,
         {K::Regenerative}},
        {"set above every minimum",
         [](DriveInputs& in) { in.slackTension = 1e6; },
         1,
         TensionMinimum::Set,
         {}},
        {"set short of the carrying sag only",
         [](DriveInputs& in) {
             // 10 000 N is enough for adhesion and the return run, but not for the carrying run at
             // half the default sag, so one warning is expected.
             in.length = 100;
             in.sag = 0.5;
             in.slackTension = 10000;
         },
         1,
         TensionMinimum::Set,
         {K::SlackTensionShort}},
        {"set short of all three: the belt slips full and empty",
         [](DriveInputs& in) { in.slackTension = 1; },
         1,
         TensionMinimum::Set,
         {K::BeltSlips, K::BeltSlips, K::SlackTensionShort, K::SlackTensionShort}},
        {"below 80 m: the table's C is an estimate",
         [](DriveInputs& in) { in.length = 50; },
         1,
         TensionMinimum::CarrySag,
         {K::LengthCoefficientEstimated}},
        {"below 80 m with C given: no estimate",
         [](DriveInputs& in) {
             // The same 50 m as in the case before. Giving the coefficient is what removes the
             // warning, so the warning hangs on the source as well as on the length.
             in.length = 50;
             in.lengthCoefficient = 2.5;
         },
         1,
         TensionMinimum::CarrySag,
         {}},
        {"above 5000 m",
         [](DriveInputs& in) { in.length = 8000; },
         1,
         TensionMinimum::Adhesion,
         {}},
        {"incline steeper than the surcharge angle",
         [](DriveInputs& in) {
             // The arcsine of 40 / 100 is 23.6°, above the duty's 20° of surcharge.
             in.length = 100;
             in.lift = 40;
         },
         1,
         TensionMinimum::Adhesion,
         {K::InclineAboveSurcharge}},
        {"faster than the class allows on the width",
         [](DriveInputs& in) { in.beltSpeed = 3.5; },
         1,
         TensionMinimum::CarrySag,
         {K::SpeedAboveLimit}},
        {"lumps too large for the width",
         [](DriveInputs& in) { in.lump = 300; },
         1,
         TensionMinimum::CarrySag,
         {K::BeltNarrowForLumps}},
        {"on this incline the ISO capacity is short",
         [](DriveInputs& in) {
             // A rise of 90 m on 300 m is 17.5°, still below the surcharge angle, so the slope
             // factor exists and merely reduces the ISO capacity below 580 t/h. The width's own
             // capacity is not exceeded, or an overload would be listed too.
             in.requiredCapacity = 580;
             in.length = 300;
             in.lift = 90;
         },
         1,
         TensionMinimum::Adhesion,
         {K::IsoCapacityShort}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveInputs in = driveDuty();
        c.set(in);
        const DriveResult r = resultOf(in);
        // A force of exactly zero would count as -1, so a case with sign 1 demands a force
        // strictly above zero.
        EXPECT_EQ(r.peripheralForce > 0 ? 1 : -1, c.sign);
        EXPECT_EQ(r.t2GovernedBy, c.governs) << tensionMinimumName(r.t2GovernedBy);
        EXPECT_EQ(kindsOf(r), c.warnings);
    }
}

TEST(DriveBranches, DrivingAndBrakingMotorPower) {
    DriveInputs uphill = driveDuty();
    uphill.lift = 20;
    const DriveResult up = resultOf(uphill);
    EXPECT_GT(up.peripheralForce, 0);
    // The 2 is the duty's belt speed in m/s, and the division by 1000 turns watts into kilowatts.
    EXPECT_NEAR(up.pulleyPower, up.peripheralForce * 2 / 1000, 1e-12);
    EXPECT_NEAR(up.motorPower, up.pulleyPower / 0.9, 1e-12);
    EXPECT_EQ(up.motorRating, motorRatingFor(up.motorPower));
    // The load alone counts, 55.56 kg/m · 9.81 · 20 m = 10 900 N: the belt's weight going up one
    // run is balanced by the same weight coming down the other.
    EXPECT_NEAR(up.slopeResistance, 400 / 7.2 * 9.81 * 20, 1e-9);

    DriveInputs downhill = driveDuty();
    downhill.length = 500;
    downhill.lift = -100;
    downhill.frictionFactor = 0.012;
    const DriveResult down = resultOf(downhill);
    // What follows holds for a braking drive alone, so the test stops here if the force is not
    // negative.
    ASSERT_LT(down.peripheralForce, 0);
    // When braking, the losses help: the motor sees the pulley power times 0.9, whereas a driving
    // motor has to deliver it divided by 0.9.
    EXPECT_NEAR(down.motorPower, down.pulleyPower * 0.9, 1e-12);
    EXPECT_LT(down.motorPower, 0);
    // Ratings are positive, so the power is looked up without its sign.
    EXPECT_EQ(down.motorRating, motorRatingFor(-down.motorPower));
    EXPECT_LT(down.pulleyTorque, 0);
    // Adhesion holds on the lower tension, here the tight side T1 = T2 + F_U.
    EXPECT_LT(down.t1, down.t2);
    // T1 is what remains of T2 after a large negative force, so its rounding error follows the
    // size of T2 and the tolerance is scaled by that.
    EXPECT_NEAR(down.t1, down.minimumTension.adhesion, 1e-9 * down.t2);
    ASSERT_EQ(down.warnings.size(), 1u);
    // The warning gives the braking power as a positive number, although motorPower is negative.
    EXPECT_NEAR(down.warnings[0].figure, -down.motorPower, 1e-12);
}

// Runs the whole calculation at the table's ends and checks that value, source and resistance
// agree. 50 m gives 2.2 as an estimate, while 8000 and 20000 m keep 1.03 as a default.
TEST(DriveBranches, LengthCoefficientAtTheEndsOfTheTable) {
    struct Case {
        double length;
        double coefficient;
        InputSource source;
    };
    for (const Case& c : std::vector<Case>{{3, 9.0, InputSource::Estimate},
                                           {50, 2.2, InputSource::Estimate},
                                           {85, 1.89, InputSource::Default},
                                           {5000, 1.03, InputSource::Default},
                                           {8000, 1.03, InputSource::Default},
                                           {20000, 1.03, InputSource::Default}}) {
        DriveInputs in = driveDuty();
        in.length = c.length;
        const DriveResult r = resultOf(in);
        EXPECT_NEAR(r.lengthCoefficient, c.coefficient, 1e-12) << c.length;
        EXPECT_EQ(r.used.sourceOf(DriveInput::LengthCoefficient), c.source) << c.length;
        // The coefficient multiplies the main resistance to cover the secondary one, which is
        // therefore the part above 1: at 50 m that is 1.2 times the main resistance.
        EXPECT_NEAR(r.secondaryResistance, (c.coefficient - 1) * r.mainResistance,
                    1e-9 * r.mainResistance);
    }
}

TEST(DriveBranches, SteepInclineHasNoIsoFigures) {
    DriveInputs in = driveDuty();
    in.length = 100;
    in.lift = -40; // δ = −23.6°, beyond θ = 20° either way
    const DriveResult r = resultOf(in);
    // Past the surcharge angle there is no slope factor, and the figures built on it are empty
    // too. A zero would read as a belt that carries nothing.
    EXPECT_FALSE(r.iso.slopeFactor);
    EXPECT_FALSE(r.iso.capacity);
    EXPECT_FALSE(r.iso.differencePercent);
    // Stops the test before the first warning is read from an empty list.
    ASSERT_FALSE(r.warnings.empty());
    EXPECT_EQ(r.warnings[0].kind, DriveWarningKind::InclineAboveSurcharge);
    // A tolerance of zero asks for the same number: the warning carries the incline with its sign
    // and without rounding.
    EXPECT_NEAR(r.warnings[0].figure, r.inclination, 0);
    EXPECT_NEAR(r.inclination, std::asin(-0.4) * 180 / M_PI, 1e-12);
}

TEST(DriveBranches, RatingsBeyondTheirSeriesAreNone) {
    struct Case {
        const char* name;
        std::function<void(DriveInputs&)> set;
        // Whether a rating is expected; the two can differ, since power grows with speed and belt
        // strength does not.
        bool motor;
        bool belt;
    };
    const std::vector<Case> cases{
        {"both within", [](DriveInputs&) {}, true, true},
        {"long, high lift, heavy: several motors and a steel cord belt",
         [](DriveInputs& in) {
             // 8000 t/h at 4 m/s is 555.6 kg/m, and lifting it 500 m takes about 2725 kN, or 10.9
             // MW, far past the largest motor.
             in.beltWidth = 2000;
             in.requiredCapacity = 8000;
             in.beltSpeed = 4;
             in.length = 5000;
             in.lift = 500;
         },
         false, false},
        {"slow, narrow, high lift: one motor, a steel cord belt",
         [](DriveInputs& in) {
             // Lifting 22.2 kg/m by 300 m pulls with about 65 kN, yet at 0.5 m/s that is near 33
             // kW. The narrow belt and the safety factor of 20 push the strength past the series
             // while a motor is still found.
             in.beltWidth = 500;
             in.requiredCapacity = 40;
             in.beltSpeed = 0.5;
             in.length = 1000;
             in.lift = 300;
             in.safetyFactor = 20;
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveInputs in = driveDuty();
        c.set(in);
        const DriveResult r = resultOf(in);
        EXPECT_EQ(r.motorRating.has_value(), c.motor) << r.motorPower << " kW";
        EXPECT_EQ(r.beltRating.has_value(), c.belt) << r.beltStrength << " N/mm";
        // Ties the empty ratings to the two constants: a rating is missing exactly when the figure
        // lies above the constant. The magnitude is taken so that a braking drive is judged in the
        // same way.
        EXPECT_EQ(std::fabs(r.motorPower) > kLargestMotor, !c.motor);
        EXPECT_EQ(r.beltStrength > kStrongestTextileBelt, !c.belt);
    }
}

// A set slack tension is used as it is; each minimum it falls short of is a warning with
// both figures: adhesion in each case that slips, then the sags.
TEST(DriveTensions, SetSlackTensionShortfalls) {
    DriveInputs in = driveDuty();
    // This run leaves the slack tension free and supplies the minima that the warnings of the
    // second run are compared with. It must come before the tension is set in the same inputs.
    const DriveResult computed = resultOf(in);
    in.slackTension = 1000;
    const DriveResult r = resultOf(in);
    EXPECT_EQ(r.t2, 1000);
    EXPECT_NEAR(r.t1, 1000 + r.peripheralForce, 1e-9);
    // The take-up holds two strands of belt, so its mass is twice T2 over g, about 204 kg at 1000
    // N.
    EXPECT_NEAR(r.takeupMass, 2000 / 9.81, 1e-12);
    std::vector<TensionMinimum> shortOf;
    for (const DriveWarning& w : r.warnings) {
        // The figure is the tension that was set; what it falls short of stands in limit and is
        // checked further down.
        EXPECT_EQ(w.figure, 1000);
        shortOf.push_back(w.minimum);
    }
    // The empty belt needs less than 1000 N to grip; the loaded one slips.
    EXPECT_EQ(kindsOf(r), (std::vector<DriveWarningKind>{DriveWarningKind::BeltSlips,
                                                         DriveWarningKind::SlackTensionShort,
                                                         DriveWarningKind::SlackTensionShort}));
    EXPECT_EQ(shortOf,
              (std::vector<TensionMinimum>{TensionMinimum::Adhesion, TensionMinimum::CarrySag,
                                           TensionMinimum::ReturnSag}));
    EXPECT_EQ(r.warnings[0].loadCase.kind, LoadingCaseKind::Full);
    // slackTensionNeeded states the minima as values of T2, whereas minimumTension states them at
    // the point of the belt where they apply. A set T2 can be compared with the former alone.
    const TensionMinima& need = computed.slackTensionNeeded;
    EXPECT_NEAR(r.warnings[0].limit, need.adhesion, 1e-9);
    EXPECT_NEAR(r.warnings[1].limit, need.carrySag, 1e-9);
    EXPECT_NEAR(r.warnings[2].limit, need.returnSag, 1e-9);
    // T2 is taken over from the governing minimum without further arithmetic, so the two must be
    // equal to the last bit.
    EXPECT_EQ(computed.t2, need.carrySag); // the carrying sag governs here
    EXPECT_EQ(computed.t2GovernedBy, TensionMinimum::CarrySag);
}

// On random profiles: the runs add up to the peripheral force, the tensions follow from
// T2, every minimum holds where it applies, one of them exactly, and the belt figures
// follow from the highest tension. Where the load drives the belt down a slope steeper than
// the friction slope, the empty belt may ask for more than the loaded one: T2 and the
// highest tension are then at least the loaded belt's.
TEST(DriveTensions, IdentitiesOnRandomProfiles) {
    // The fixed seed makes a failing profile come back on the next run. The distributions may turn
    // the same seed into other numbers under another standard library.
    std::mt19937 random(20261216);
    auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    for (int i = 0; i < 2000; ++i) {
        DriveInputs in = driveDuty();
        in.beltWidth =
            beltsizer::StandardBeltWidths[random() % beltsizer::StandardBeltWidths.size()];
        in.requiredCapacity = uniform(1, 5000);
        in.beltSpeed = uniform(0.2, 6);
        in.density = uniform(0.3, 3);
        in.length = uniform(3, 20000);
        // The lift is drawn as a share of the length because the length bounds it both ways, so
        // the length must be drawn first. The skirt length below follows the same pattern.
        in.lift = uniform(-0.9, 0.9) * *in.length;
        in.frictionFactor = uniform(0.01, 0.06);
        in.carrySpacing = uniform(0.3, 3);
        in.returnSpacing = uniform(0.5, 6);
        in.carryIdlerMass = uniform(0, 100);
        in.returnIdlerMass = uniform(0, 100);
        in.beltMass = uniform(0.5, 60);
        in.wrap = uniform(90, 480);
        in.pulleyFriction = uniform(0.05, 1);
        in.sag = uniform(0.2, 5);
        in.skirtLength = uniform(0, 0.1) * *in.length;
        // Whole numbers from 0 to 3, since a fraction of a cleaner is refused.
        in.cleaners = static_cast<double>(random() % 4);
        in.specialResistance = uniform(0, 5000);
        const DriveResult r = resultOf(in);
        SCOPED_TRACE(testing::Message() << "profile " << i << ": F_U " << r.peripheralForce);
        // Rounding grows with the forces that are added, which here differ widely in size. The
        // tolerance follows their sum instead of being a fixed number of newtons.
        const double scale = std::fabs(r.returnRunChange) + std::fabs(r.carryRunChange) +
                             std::fabs(r.peripheralForce) + r.t2;
        const double tolerance = 1e-12 * scale;
        ASSERT_NEAR(r.returnRunChange + r.carryRunChange, r.peripheralForce, tolerance);
        ASSERT_NEAR(r.t3, r.t2 + r.returnRunChange, tolerance);
        ASSERT_NEAR(r.t1, r.t3 + r.carryRunChange, tolerance);
        const double cosDelta = std::cos(r.inclination * M_PI / 180);
        // Negative when the drop is greater than the friction slope C · f · L · cos δ. The empty
        // belt may then govern, so the equalities below do not apply and the highest tension is
        // checked from one side.
        if (r.lengthCoefficient * *in.frictionFactor * *in.length * cosDelta + *in.lift < 0) {
            ASSERT_GE(r.maxTension, std::max({r.t1, r.t2, r.t3}));
            continue;
        }
        const TensionMinima& least = r.minimumTension;
        // Each minimum has its own place: adhesion at the lower of the two tensions at the pulley,
        // the carrying sag at the ends T3 and T1 of the loaded run, the return sag at the ends T2
        // and T3 of the other.
        ASSERT_GE(std::min(r.t1, r.t2), least.adhesion - tolerance);
        ASSERT_GE(std::min(r.t3, r.t1), least.carrySag - tolerance);
        ASSERT_GE(std::min(r.t2, r.t3), least.returnSag - tolerance);
        const TensionMinima& need = r.slackTensionNeeded;
        ASSERT_EQ(r.t2, std::max({need.adhesion, need.carrySag, need.returnSag}));
        ASSERT_GT(r.t2, 0);
        ASSERT_EQ(r.maxTension, std::max({r.t1, r.t2, r.t3}));
        // The 10 is the default safety factor, and the width in millimetres gives N/mm: 50 000 N
        // on 1000 mm needs 500 N/mm.
        ASSERT_NEAR(r.beltStrength, 10 * r.maxTension / in.beltWidth, 1e-12 * r.beltStrength);
        // 0.25 m is the radius of the default 500 mm pulley. The speed below uses its diameter of
        // 0.5 m, so 2 m/s turns it 76.4 times a minute.
        ASSERT_NEAR(r.pulleyTorque, r.peripheralForce * 0.25, tolerance);
        ASSERT_NEAR(r.pulleySpeed, 60 * r.used.beltSpeed / (M_PI * 0.5), 1e-12);
    }
}

// Inputs in range whose figures leave double: an error naming the figure, never an
// infinity or NaN in a result.
TEST(DriveErrors, FigureBeyondDoubleIsAnErrorNotAnInfinity) {
    // These three inputs have no upper limit, so the range check passes them and the overflow
    // shows in a computed figure. The message names the first figure that is no longer finite.
    struct Case {
        std::function<void(DriveInputs&)> set;
        std::string message;
    };
    const std::vector<Case> cases{
        {[](DriveInputs& in) { in.requiredCapacity = 1e308; },
         "the drive cannot be computed: the main resistance is not a finite number"},
        {[](DriveInputs& in) { in.beltSpeed = 1e306; },
         "the drive cannot be computed: the power at the pulley is not a finite number"},
        {[](DriveInputs& in) { in.density = 1e308; },
         "the drive cannot be computed: the ISO 5048 capacity is not a finite number"},
    };
    for (const Case& c : cases) {
        DriveInputs in = driveDuty();
        c.set(in);
        const auto e = fixtures::driveErrorOf(in);
        ASSERT_TRUE(e) << c.message;
        EXPECT_EQ(e->message(), c.message);
        // No single input is out of range, so the error points to none, unlike the errors of the
        // range check.
        EXPECT_FALSE(e->input);
    }
}

// A set slack-side tension so low that a tension would be zero or negative describes no
// belt: uphill the return run gains the belt's weight and the tail goes slack, downhill
// braking the tight side does. The error names that tension and the least whole newton
// that leaves every tension above zero; that figure does, one newton less and the figure
// that makes the tension exactly zero do not.
TEST(DriveErrors, SetSlackTensionThatWouldPushTheBeltFails) {
    struct Case {
        const char* name;
        std::function<void(DriveInputs&)> set;
        std::string tension;
    };
    const std::vector<Case> cases{
        {"uphill: the tail", [](DriveInputs& in) { in.lift = 20; }, "tail"},
        {"downhill, braking: the tight side",
         [](DriveInputs& in) {
             in.requiredCapacity = 600;
             in.beltWidth = 1000;
             in.lift = -150;
         },
         "tight-side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveInputs in = driveDuty();
        c.set(in);
        // A run with a free slack tension gives the changes along the belt, which do not depend on
        // T2.
        const DriveResult computed = resultOf(in);
        // T3 is T2 plus the change of the return run and T1 is T2 plus the peripheral force, so
        // the more negative of the two decides how large T2 must be.
        const double change = std::min(computed.peripheralForce, computed.returnRunChange);
        ASSERT_LT(change, 0);
        // Rounding up would not do: with a change of exactly -500 N it would give 500 and a
        // tension of zero. Floor plus one gives 501 there, and 501 for -500.3 as well.
        const double least = std::floor(-change) + 1;
        // The tension that makes the sum exactly zero, the whole newton just below the least one,
        // and a value far too low: all three have to fail.
        for (const double set : {-change, least - 1, 1.0}) {
            SCOPED_TRACE(set);
            in.slackTension = set;
            const auto e = fixtures::driveErrorOf(in);
            ASSERT_TRUE(e);
            EXPECT_EQ(e->input, DriveInput::SlackTension);
            EXPECT_TRUE(e->message().starts_with("slack-side tension: ")) << e->message();
            EXPECT_NE(e->message().find(" N makes the " + c.tension + " tension "),
                      std::string::npos)
                << e->message();
            // The figure is worded with the same function as in the message, so a value of five
            // digits or more is grouped on both sides.
            EXPECT_TRUE(e->message().ends_with(", and a belt cannot be pushed: at least " +
                                               fixedText(least, 0) + " N is needed"))
                << e->message();
        }
        in.slackTension = least;
        // The least value is accepted because no tension is zero or below, although it still
        // misses a minimum. This is the line between an error and a warning.
        const DriveResult r = resultOf(in);
        EXPECT_GT(std::min({r.t1, r.t2, r.t3}), 0);
        EXPECT_FALSE(r.warnings.empty()); // still short of a minimum: a warning
    }
}

TEST(DriveSpecialResistances, SkirtsCleanersAndOthersAddUp) {
    DriveInputs in = driveDuty();
    in.skirtLength = 5;
    in.skirtWidth = 0.5;
    in.cleaners = 2;
    in.specialResistance = 100;
    const DriveResult r = resultOf(in);
    // Volume flow in m³/s: 400 t/h at 1.25 t/m³ is 0.0889.
    const double iv = 400 / (3600 * 1.25);
    // The divisor is the square of the 2 m/s speed times the square of the 0.5 m skirt width,
    // which happens to be 1, so the skirts give about 290.7 N.
    const double skirts = 0.6 * iv * iv * 1250 * 9.81 * 5 / (2 * 2 * 0.5 * 0.5);
    const double cleaners = 2 * 0.01 * 0.8 * 6e4 * 0.6; // 360 N per metre of width
    EXPECT_NEAR(r.specialResistance, skirts + cleaners + 100, 1e-9);
    // Checks the hand calculation itself, arriving at the 576 N of two cleaners on a 0.8 m belt by
    // a second way.
    EXPECT_NEAR(cleaners, 2 * 360 * 0.8, 1e-9);
}

TEST(DriveWarnings, EachKindIsWordedWithItsFigures) {
    using K = DriveWarningKind;
    struct Case {
        DriveWarning warning;
        std::string text;
    };
    // The braces fill kind, figure, limit and width in that order. Fields that the wording does
    // not need are left out.
    DriveWarning speed{K::SpeedAboveLimit, 3.5, 3.35, 800};
    speed.materialClass = MaterialClass::C;
    // The needed width is rounded up, so 1500.2 reads as 1501 mm: the nearest number would name a
    // belt that is still too narrow. The tensions below are rounded to the nearest newton.
    DriveWarning lumps{K::BeltNarrowForLumps, 1500.2, 200, 1200};
    lumps.lumps = LumpShare::All;
    DriveWarning carry{K::SlackTensionShort, 1000, 7859.6};
    carry.minimum = TensionMinimum::CarrySag;
    // No minimum is set here, and the text expected is the one for adhesion, so adhesion is the
    // field's default.
    DriveWarning adhesion{K::SlackTensionShort, 1000, 12345.4};
    DriveWarning ret{K::SlackTensionShort, 1000, 2000};
    ret.minimum = TensionMinimum::ReturnSag;
    const std::vector<Case> cases{
        {speed, "The belt speed of 3.50 m/s is above the 3.35 m/s recommended for class C "
                "material on 800 mm belts."},
        {{K::BeltNarrowForLumps, 600, 200, 500},
         "The 500 mm belt is narrower than the 600 mm that lumps of 200 mm need (few lumps of "
         "that size)."},
        {lumps, "The 1200 mm belt is narrower than the 1501 mm that lumps of 200 mm need (all "
                "lumps of that size)."},
        {{K::InclineAboveSurcharge, -23.578, 20},
         "The incline of -23.6° is steeper than the surcharge angle of 20.0°: the load may "
         "slide back, and the ISO 5048 slope factor is not defined."},
        {{K::LengthCoefficientEstimated, 2.2, 50},
         "Below 80 m the length coefficient 2.20 is an estimate from the table: ISO 5048 asks "
         "for the secondary resistances one by one."},
        {adhesion, "The set slack-side tension of 1000 N is below the 12 345 N that adhesion "
                   "on the drive pulley needs."},
        {carry, "The set slack-side tension of 1000 N is below the 7860 N that the sag of the "
                "carrying run needs."},
        {ret, "The set slack-side tension of 1000 N is below the 2000 N that the sag of the "
              "return run needs."},
        {{K::Regenerative, 12.345, 0}, "Regenerative: the drive brakes 12.35 kW."},
        {{K::Overloaded, 772.294, 5000, 1000},
         "The required 5000 t/h is 6.5 times what 1000 mm carries at these inputs (772.29 t/h)."},
        {{K::Overloaded, 933.514, 50000.5, 1200},
         "The required 50 000.5 t/h is 53.6 times what 1200 mm carries at these inputs "
         "(933.51 t/h)."},
        {{K::IsoCapacityShort, 512.345, 580, 800},
         "On this incline the ISO 5048 capacity of 800 mm is 512.35 t/h, below the required "
         "580.00 t/h."},
    };
    for (const Case& c : cases) {
        // For an overload the figure is what the width carries and the limit is what is required,
        // so the ratio is limit over figure: 5000 / 772.294 = 6.47, written as 6.5.
        EXPECT_EQ(warningText(c.warning), c.text);
    }
}

// Asks about one kind and ignores the others, so a boundary case is not upset by warnings that its
// inputs cause elsewhere.
bool warns(const DriveInputs& in, DriveWarningKind kind) {
    const DriveResult r = resultOf(in);
    return std::any_of(r.warnings.begin(), r.warnings.end(),
                       [&](const DriveWarning& w) { return w.kind == kind; });
}

// Each check just below its limit, at it and just above: a comparison turned the wrong way
// round (">" for ">=") shows at the limit itself. Where a figure cannot be made to equal
// its limit by choosing an input, the limit is taken from a first run.
TEST(DriveWarnings, EachCheckAtItsBoundary) {
    using K = DriveWarningKind;
    struct Case {
        const char* name;
        K kind;
        // The second argument is the stepped value, which lets one function serve for all three
        // steps.
        std::function<void(DriveInputs&, double)> set; // the input at the given step
        double below, at, above;
        bool warnsBelow, warnsAt, warnsAbove;
    };
    const double speedLimit = speedLimitFor(800, MaterialClass::B);
    DriveInputs probe = driveDuty();
    probe.lift = 100;
    // 100 m on 200 m is 30°, but the value is taken from the calculation: a typed 30 might differ
    // in the last bit, and then the step "at" would miss the limit.
    const double incline = resultOf(probe).inclination;
    // Starts again from the plain duty, because the lift set above would lower the ISO capacity
    // read next.
    probe = driveDuty();
    const double iso = *resultOf(probe).iso.capacity;
    const double own = programCapacity(
        {probe.beltSpeed, probe.density, probe.surchargeAngle, probe.troughAngle}, 800);
    // A high set tension keeps this run clear of errors and shortfalls. The minima it reports are
    // those that the stepped tension is compared with.
    probe.slackTension = 1e6;
    const TensionMinima need = resultOf(probe).slackTensionNeeded;
    const std::vector<Case> cases{
        {"speed above the class's limit", K::SpeedAboveLimit,
         [](DriveInputs& in, double v) { in.beltSpeed = v; }, speedLimit - 0.01, speedLimit,
         speedLimit + 0.01, false, false, true},
        {"belt narrower than 3 lumps (few, 20°)", K::BeltNarrowForLumps,
         [](DriveInputs& in, double lump) {
             // With few lumps at 20° the factor is 3, so 1200 mm takes lumps of up to 400 mm:
             // 400.1 would need 1200.3 mm.
             in.beltWidth = 1200;
             in.lump = lump;
         },
         399.9, 400, 400.1, false, false, true},
        {"incline steeper than the surcharge angle", K::InclineAboveSurcharge,
         [](DriveInputs& in, double surcharge) {
             // The incline stays fixed and the surcharge angle is moved past it, so the warning is
             // expected on the lower step and gone once both are equal.
             in.lift = 100;
             in.surchargeAngle = surcharge;
         },
         incline - 0.01, incline, incline + 0.01, true, false, false},
        {"length below 80 m", K::LengthCoefficientEstimated,
         [](DriveInputs& in, double length) { in.length = length; }, 79.99, 80, 80.01, true, false,
         false},
        {"set tension short of the carrying sag", K::SlackTensionShort,
         [](DriveInputs& in, double set) { in.slackTension = set; }, need.carrySag - 0.01,
         need.carrySag, need.carrySag + 0.01, true, false, false},
        {"ISO capacity not above the requirement", K::IsoCapacityShort,
         [](DriveInputs& in, double required) { in.requiredCapacity = required; }, iso - 0.01, iso,
         iso + 0.01, false, true, true},
        // The sizing selects a width whose capacity is strictly above the requirement.
        {"width's own capacity not above the requirement", K::Overloaded,
         [](DriveInputs& in, double required) { in.requiredCapacity = required; }, own - 0.01, own,
         own + 0.01, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first pair is spelled out to fix the element type; the two braced ones take it over.
        for (const auto& [value, expected] :
             {std::pair{c.below, c.warnsBelow}, {c.at, c.warnsAt}, {c.above, c.warnsAbove}}) {
            DriveInputs in = driveDuty();
            c.set(in, value);
            EXPECT_EQ(warns(in, c.kind), expected) << value;
        }
    }
    // The load drives the belt from the first newton of negative peripheral force: F_U
    // is brought near zero with the special resistances on a downhill run.
    DriveInputs downhill = driveDuty();
    downhill.lift = -10;
    downhill.specialResistance = 0;
    const double force = resultOf(downhill).peripheralForce;
    // Besides proving that the load drives, this keeps both resistances set below above zero, as
    // their range demands: with -2.5 N the smaller one is still 1.5 N.
    ASSERT_LT(force, -2);
    // The resistance adds to the force one for one, so the two values leave -1 N and +1 N, just on
    // either side of zero.
    for (const auto& [add, expected] : {std::pair{-force - 1, true}, {-force + 1, false}}) {
        downhill.specialResistance = add;
        EXPECT_EQ(warns(downhill, K::Regenerative), expected) << add;
    }
    // An overloaded belt is said first, before the checks that follow from it.
    DriveInputs overloaded = driveDuty();
    // Three times the capacity is beyond the ISO figure as well, so at least one more warning
    // follows and the order can be checked.
    overloaded.requiredCapacity = 3 * own;
    const DriveResult r = resultOf(overloaded);
    ASSERT_GE(r.warnings.size(), 2u);
    EXPECT_EQ(r.warnings.front().kind, K::Overloaded);
    EXPECT_TRUE(isOverloaded(r));
    // The plain duty must not count as overloaded, or the check above would also pass for a
    // function that answers yes to everything.
    EXPECT_FALSE(isOverloaded(resultOf(driveDuty())));
}

// Set is named along with the three minima, since it takes their place in t2GovernedBy when the
// slack tension is given.
TEST(DriveWarnings, GoverningMinimumNames) {
    EXPECT_EQ(tensionMinimumName(TensionMinimum::Adhesion), "adhesion");
    EXPECT_EQ(tensionMinimumName(TensionMinimum::CarrySag), "carry sag");
    EXPECT_EQ(tensionMinimumName(TensionMinimum::ReturnSag), "return sag");
    EXPECT_EQ(tensionMinimumName(TensionMinimum::Set), "set");
}

} // namespace
} // namespace beltsizer::drive
