// SPDX-License-Identifier: GPL-3.0-or-later
// The start, stop, brake and holdback against the worked problems of CEMA's chapter 6
// (5th ed., converted to SI), whose running figures are given rather than computed, and
// against the rules each branch follows.
#include "drive/drive_model.h"
#include "drive/start_stop.h"
#include "fixtures/driveduty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace beltsizer::drive {
namespace {

// A worked problem's running figures and masses (the masses enter over the book's length,
// so that the load per metre is the book's as well; the rated tension is the book's with
// B = 1000 mm and S = 1).
struct CemaProblem {
    double length, speed, efficiency, belt, load, idlers, force, t1, t2, rating, tension;
};

LoadedCase loadedOf(const CemaProblem& p) {
    return {
        .beltSpeed = p.speed,
        .beltWidth = 1000,
        .pulleyDiameter = 1000,
        .efficiency = p.efficiency,
        .safetyFactor = 1,
        .length = p.length,
        .beltMass = p.belt / (2 * p.length),
        .loadMass = p.load / p.length,
        .idlerMass = p.idlers,
        .peripheralForce = p.force,
        .t1 = p.t1,
        .t2 = p.t2,
        .mainResistance = 50000,
        .wrapFactor = 3.83398,
        .motorRating = p.rating,
        .beltRating = p.tension / 1000,
    };
}

// CEMA Problem 3 (2 400 ft level, 500 fpm, 300 hp) and Problem 4 (4 000 ft, 70 ft lift,
// 400 fpm, 75 + 125 hp); Problem 4's T2 is not the book's.
LoadedCase problem3() {
    return loadedOf(
        {731.52, 2.54, 0.95, 37244.5, 246464.0, 34988.3, 73398, 98137, 25444, 223.71, 115298});
}

LoadedCase problem4() {
    return loadedOf(
        {1219.2, 2.032, 0.94, 36514.2, 120837.0, 26598.7, 62517, 69401, 30000, 149.14, 78467});
}

StartStopUsed problem3Settings(double startFactor) {
    StartStopInputs in;
    in.motorSpeed = 1750;
    in.motorInertia = 4.2562;
    in.reducerInertia = 0.2871;
    in.pulleyMass = 2347.3;
    in.startTorqueRatio = 1.8;
    in.startFactor = startFactor;
    return startStopUsed(in, problem3());
}

StartStopResult computed(const LoadedCase& c, const StartStopUsed& u) {
    const auto r = computeStartStop(c, u);
    if (!r) {
        ADD_FAILURE() << "no result";
        return {};
    }
    return *r;
}

std::vector<StartStopWarningKind> kindsOf(const StartStopResult& r) {
    std::vector<StartStopWarningKind> kinds;
    for (const StartStopWarning& w : r.warnings) {
        kinds.push_back(w.kind);
    }
    return kinds;
}

// The book's figures to the decimals this program's method prints for them.
TEST(StartStop, CemaStartingProblems) {
    struct Case {
        const char* name;
        LoadedCase loaded;
        StartStopInputs in;
        double conveyorMass, driveMass, startTimeMin, force, acceleration, startTime, startT1,
            percent;
    };
    StartStopInputs p3;
    p3.motorSpeed = 1750;
    p3.motorInertia = 4.2562;
    p3.reducerInertia = 0.2871;
    p3.pulleyMass = 2347.3;
    p3.startFactor = 1.8;
    StartStopInputs p4 = p3;
    p4.motorInertia = 2.4441;
    p4.reducerInertia = 0.2690;
    p4.pulleyMass = 2449.4;
    const std::vector<Case> cases{
        {"problem 3", problem3(), p3, 320261.67, 28516.8, 7.4357, 77209.9, 0.221372, 11.4739,
         169034.1, 146.606},
        {"problem 4", problem4(), p4, 185582.83, 25227.1, 5.2493, 61668.5, 0.292531, 6.9463,
         123689.8, 157.633},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartStopResult r = computed(c.loaded, startStopUsed(c.in, c.loaded));
        EXPECT_NEAR(r.conveyorMass, c.conveyorMass, 0.01);
        EXPECT_NEAR(r.driveEquivalentMass, c.driveMass, 0.1);
        EXPECT_NEAR(r.startTimeMin, c.startTimeMin, 1e-4);
        const double mass = r.conveyorMass + r.driveEquivalentMass;
        EXPECT_NEAR(r.startAcceleration * mass, c.force, 0.1);
        EXPECT_NEAR(r.startAcceleration, c.acceleration, 1e-6);
        EXPECT_NEAR(r.startTime, c.startTime, 1e-4);
        EXPECT_NEAR(r.startT1, c.startT1, 0.1);
        EXPECT_NEAR(r.startTensionPercent, c.percent, 1e-3);
        EXPECT_DOUBLE_EQ(r.startTorqueRatio, 1.8);
        EXPECT_NEAR(r.startTensionAllowed, 1.8 * c.loaded.beltRating * 1000, 1e-6);
    }
}

// A lower allowed starting tension asks for a longer start: the book's 20.21 s and 9.31 s.
TEST(StartStop, ShortestStartFollowsTheAllowedTension) {
    EXPECT_NEAR(computed(problem3(), problem3Settings(1.2)).startTimeMin, 20.2251, 1e-4);
    LoadedCase p4 = problem4();
    StartStopInputs in;
    in.pulleyMass = 2449.4;
    in.startFactor = 1.4;
    EXPECT_NEAR(computed(p4, startStopUsed(in, p4)).startTimeMin, 9.3221, 1e-4);
}

// Problem 3's start is longer than the motor's 10 s, and the slack side cannot hold what the
// pulley passes while the belt accelerates.
TEST(StartStop, ProblemThreeStartsTooLongAndSlips) {
    const StartStopResult r = computed(problem3(), problem3Settings(1.8));
    EXPECT_TRUE(r.startTooLong);
    EXPECT_FALSE(r.startOverAllowed);
    const double passed = 73398 + r.conveyorMass * r.startAcceleration;
    EXPECT_NEAR(r.startSlackNeeded, passed / (3.83398 - 1), 1e-6);
    EXPECT_TRUE(r.startSlip);
    EXPECT_EQ(kindsOf(r),
              (std::vector{StartStopWarningKind::StartSlip, StartStopWarningKind::StartTooLong}));
    EXPECT_EQ(startStopWarningText(r.warnings[1]),
              "The direct-on-line start takes 11.47 s, longer than the 10.00 s the motor allows: "
              "ask the motor maker.");
}

// Problem 3's coasting stop, with the book's retarding force; then a stop in 7 s needs a
// brake of the book's 49 296 N at the belt line.
TEST(StartStop, CemaCoastingStopAndBrake) {
    LoadedCase c = problem3();
    c.peripheralForce = 77261;
    StartStopUsed u = problem3Settings(1.8);
    const StartStopResult coasting = computed(c, u);
    ASSERT_TRUE(coasting.coastTime);
    EXPECT_NEAR(*coasting.coastTime, 11.4663, 1e-4);
    EXPECT_NEAR(*coasting.coastDistance, 14.5622, 1e-4);
    EXPECT_NEAR(*coasting.coastDischarge, 4.9063, 1e-4);
    EXPECT_FALSE(coasting.stopTimeAllowed);
    EXPECT_FALSE(coasting.brakeNeeded);
    EXPECT_FALSE(coasting.brakeForce);

    u.stopTime = 7;
    const StartStopResult braked = computed(c, u);
    ASSERT_TRUE(braked.brakeNeeded);
    EXPECT_NEAR(*braked.brakeForce, 49295.7, 1.0);
    EXPECT_NEAR(*braked.brakeTorque, *braked.brakeForce * 1000 / 2000, 1e-9);
    EXPECT_EQ(*braked.brakeStopTime, 7);
    EXPECT_NEAR(*braked.brakeEnergy, *braked.brakeForce * 2.54 * 7 / 2000, 1e-9);
    EXPECT_NEAR(*braked.brakeT1, 98137 - braked.conveyorMass * 2.54 / 7, 1e-6);
    // So short a stop pulls the carrying run slack at the drive: the belt slips as well.
    EXPECT_EQ(kindsOf(braked),
              (std::vector{StartStopWarningKind::StartSlip, StartStopWarningKind::StartTooLong,
                           StartStopWarningKind::CoastTooLong, StartStopWarningKind::BrakeSlip}));
    EXPECT_EQ(startStopWarningText(braked.warnings[2]),
              "Coasting takes 11.47 s, longer than the allowed 7.00 s: it needs a brake of "
              "24.65 kN·m on the drive pulley shaft.");
}

// The holdback rule on CEMA's Problem 1: lift 35 564 N against friction 29 326 N, pulley
// radius 0.5334 m.
TEST(StartStop, HoldbackWhenTheLiftExceedsHalfTheFriction) {
    LoadedCase c = problem3();
    c.pulleyDiameter = 1066.8;
    c.mainResistance = 29326;
    for (const double lift : {29326.0 / 2, 35564.0}) {
        c.slopeResistance = lift;
        const StartStopResult r = computed(c, problem3Settings(1.8));
        EXPECT_EQ(r.holdbackNeeded, lift > 29326.0 / 2) << lift;
        if (r.holdbackNeeded) {
            EXPECT_NEAR(*r.holdbackTorque, 11148.6, 0.05);
            EXPECT_EQ(startStopWarningText(r.warnings.back()),
                      "A holdback is needed: at least 11.15 kN·m on the drive pulley shaft.");
        } else {
            EXPECT_FALSE(r.holdbackTorque);
        }
    }
}

// A conveyor the load drives does not coast to a stop: with no stop time given it brakes in
// its start time, so braking loads the belt no more than starting.
TEST(StartStop, RegenerativeConveyorAlwaysNeedsABrake) {
    LoadedCase c = problem3();
    c.peripheralForce = -20000;
    c.t1 = 30000;
    c.t2 = 50000;
    const StartStopResult r = computed(c, problem3Settings(1.8));
    EXPECT_FALSE(r.coastTime);
    EXPECT_FALSE(r.coastDistance);
    ASSERT_TRUE(r.stopTimeAllowed);
    EXPECT_EQ(*r.stopTimeAllowed, r.startTime);
    ASSERT_TRUE(r.brakeNeeded);
    const double mass = r.conveyorMass + r.driveEquivalentMass;
    EXPECT_NEAR(*r.brakeForce, mass * 2.54 / r.startTime + 20000, 1e-6);
    // Braking pulls the carrying run's tension down at the drive; the pulley holds back T2.
    EXPECT_TRUE(r.brakeSlip);
    const auto kinds = kindsOf(r);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), StartStopWarningKind::BrakeRegenerative),
              kinds.end());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), StartStopWarningKind::BrakeSlip), kinds.end());
}

// The allowed stop time is the shorter of the time given and the time in which the belt
// discharges the mass allowed.
TEST(StartStop, AllowedStopTimeIsTheShorterLimit) {
    const LoadedCase c = problem3();
    struct Case {
        std::optional<double> stopTime, discharge, expected;
    };
    const double qg = c.loadMass;
    const std::vector<Case> cases{
        {std::nullopt, std::nullopt, std::nullopt},
        {20.0, std::nullopt, 20.0},
        {std::nullopt, 5.0, 2000 * 5.0 / (qg * 2.54)},
        {20.0, 5.0, 2000 * 5.0 / (qg * 2.54)},
        {1.0, 5.0, 1.0},
    };
    for (const Case& k : cases) {
        StartStopUsed u = problem3Settings(1.8);
        u.stopTime = k.stopTime;
        u.stopDischarge = k.discharge;
        const StartStopResult r = computed(c, u);
        ASSERT_EQ(r.stopTimeAllowed.has_value(), k.expected.has_value());
        if (k.expected) {
            EXPECT_NEAR(*r.stopTimeAllowed, *k.expected, 1e-9);
            EXPECT_EQ(r.brakeNeeded, *r.coastTime > *k.expected);
        }
    }
}

// A soft start ramps in the time given, or in the shortest start the belt allows rounded up
// to whole seconds; the motor's torque ratio then follows from the ramp, and the motor's
// start time is not checked.
TEST(StartStop, SoftStartRampsAndReportsTheTorqueItNeeds) {
    const LoadedCase c = problem3();
    StartStopInputs in;
    in.start = StartMode::Soft;
    in.motorStartTime = 1;
    StartStopUsed u = startStopUsed(in, c);
    EXPECT_FALSE(u.startRamp);
    const StartStopResult ramped = computed(c, u);
    ASSERT_TRUE(ramped.used.startRamp);
    EXPECT_TRUE(ramped.used.startRampComputed);
    EXPECT_EQ(*ramped.used.startRamp, std::ceil(ramped.startTimeMin));
    EXPECT_EQ(ramped.startTime, *ramped.used.startRamp);
    EXPECT_FALSE(ramped.startOverAllowed);
    EXPECT_FALSE(ramped.startTooLong);
    const double mass = ramped.conveyorMass + ramped.driveEquivalentMass;
    EXPECT_NEAR(ramped.startTorqueRatio,
                (c.peripheralForce + mass * ramped.startAcceleration) * c.beltSpeed /
                    (c.efficiency * c.motorRating * 1000),
                1e-12);

    in.startRamp = 2;
    const StartStopResult fast = computed(c, startStopUsed(in, c));
    EXPECT_FALSE(fast.used.startRampComputed);
    EXPECT_TRUE(fast.startOverAllowed);
    EXPECT_EQ(fast.warnings.front().kind, StartStopWarningKind::StartOverAllowed);
    EXPECT_EQ(startStopWarningText(fast.warnings.front()),
              "Starting tension: T1 reaches 505.07 kN, 438.1 % of the belt's rated tension, "
              "above the allowed 150.0 %; the start must take at least 10.88 s.");
}

// With the take-up at the tail, the belt between the drive and the take-up is accelerated
// too and lowers the slack side during the start: a start that holds with the take-up at
// the drive can slip with it at the tail.
TEST(StartStop, TailTakeUpLowersTheSlackSideDuringTheStart) {
    LoadedCase c = problem3();
    StartStopUsed u = problem3Settings(1.8);
    const StartStopResult atDrive = computed(c, u);
    c.t2 = atDrive.startSlackNeeded + 1;
    EXPECT_FALSE(computed(c, u).startSlip);
    c.takeUpAtTail = true;
    EXPECT_TRUE(computed(c, u).startSlip);
}

// Defaults and estimates: the motor's inertia from its rating, the pulleys' mass from the
// drive pulley and the belt width; the given values as given.
TEST(StartStop, DefaultsAndEstimates) {
    const LoadedCase c = problem3();
    const StartStopUsed u = startStopUsed({}, c);
    EXPECT_EQ(u.motorSpeed, 1500);
    EXPECT_NEAR(u.motorInertia, 0.0017 * std::pow(223.71, 1.5), 1e-12);
    EXPECT_TRUE(u.motorInertiaEstimated);
    EXPECT_EQ(u.reducerInertia, 0.20);
    EXPECT_NEAR(u.pulleyMass, 2580 * 1.0 * 1.0, 1e-9);
    EXPECT_TRUE(u.pulleyMassEstimated);
    EXPECT_EQ(u.start, StartMode::DirectOnLine);
    EXPECT_EQ(u.startTorqueRatio, 1.8);
    EXPECT_FALSE(u.startRamp);
    EXPECT_EQ(u.startFactor, 1.5);
    EXPECT_EQ(u.motorStartTime, 10);
    EXPECT_FALSE(u.stopTime);
    EXPECT_FALSE(u.stopDischarge);
    StartStopInputs given;
    given.motorInertia = 3;
    given.pulleyMass = 0;
    given.startRamp = 5; // a ramp with a direct-on-line start is not used
    const StartStopUsed g = startStopUsed(given, c);
    EXPECT_EQ(g.motorInertia, 3);
    EXPECT_FALSE(g.motorInertiaEstimated);
    EXPECT_EQ(g.pulleyMass, 0);
    EXPECT_FALSE(g.pulleyMassEstimated);
    EXPECT_FALSE(g.startRamp);
}

// The loaded case of a straight conveyor is its drive result: the 250 m, 15 m uphill duty,
// whose lift outweighs its whole friction, needs a holdback.
TEST(StartStop, UphillDutyNeedsAHoldback) {
    DriveInputs in = fixtures::driveDuty();
    in.length = 250;
    in.lift = 15;
    const auto out = computeDrive(in);
    ASSERT_TRUE(std::holds_alternative<DriveResult>(out));
    const DriveResult& drive = std::get<DriveResult>(out);
    const LoadedCase c = loadedCaseOf(drive);
    EXPECT_EQ(c.t1, drive.t1);
    EXPECT_EQ(c.length, 250);
    EXPECT_NEAR(c.idlerMass, (drive.carryIdlerMassPerM + drive.returnIdlerMassPerM) * 250, 1e-9);
    const StartStopResult r = computed(c, startStopUsed({}, c));
    EXPECT_TRUE(r.holdbackNeeded);
    EXPECT_NEAR(*r.holdbackTorque,
                (drive.slopeResistance - drive.mainResistance / 2) * c.pulleyDiameter / 2000, 1e-9);
}

} // namespace
} // namespace beltsizer::drive
