// SPDX-License-Identifier: GPL-3.0-or-later
// The drive's inputs: the published tables behind the defaults, the range of every input
// with its message, the defaults and their sources, and the figures in messages.
#include "drive/drive_model.h"
#include "drive/drive_tables.h"
#include "drive/input_table.h"
#include "drive/number_text.h"

#include "fixtures/driveduty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace beltsizer::drive {
namespace {

using fixtures::driveDuty;

// Unwraps the accepted inputs for tests that expect no error. A refused duty is reported with its
// message and an empty DriveInputsUsed is returned, so the caller's own comparisons still run and
// may fail too. ADD_FAILURE is used because the ASSERT macros need a function that returns void.
DriveInputsUsed usedOf(const DriveInputs& in) {
    const auto out = checkInputs(in);
    if (const auto* e = std::get_if<DriveError>(&out)) {
        ADD_FAILURE() << e->message();
        return {};
    }
    return std::get<DriveInputsUsed>(out);
}

// Between two table lengths the coefficient is read off the straight line joining them, and past
// the last length it stays at the last value.
TEST(DriveTables, LengthCoefficientAtAndBetweenTheTableLengths) {
    struct Case {
        double length;
        double coefficient;
    };
    // 3.5 m lies halfway between 3 m (9.0) and 4 m (7.6), which gives 8.3; 71.5 m lies halfway
    // between 63 m (2.0) and 80 m (1.92), which gives 1.96. 5000.5 and 20000 m both keep the 1.03
    // of 5000 m.
    const std::vector<Case> cases{
        {3, 9.0},      {3.5, 8.3},    {4, 7.6},     {63, 2.0},      {71.5, 1.96},  {80, 1.92},
        {85, 1.89},    {150, 1.58},   {155, 1.57},  {200, 1.45},    {225, 1.415},  {1000, 1.09},
        {1250, 1.075}, {3750, 1.035}, {5000, 1.03}, {5000.5, 1.03}, {20000, 1.03},
    };
    for (const Case& c : cases) {
        // Interpolated values carry rounding in the last bits, hence a tolerance here where plain
        // table lookups are compared exactly.
        EXPECT_NEAR(lengthCoefficientFor(c.length), c.coefficient, 1e-12) << "L = " << c.length;
    }
}

TEST(DriveTables, DefaultsByWidth) {
    struct Case {
        std::int32_t width;
        double carryLight; // ρ < 0.6
        double carryHeavy;
        // Return idler spacing in metres; the full word is a keyword.
        double ret;
        double idlerMass;
        double beltMass;
    };
    // Idler mass: k(Ø)·1.15·B with k 8.5, 11.5, 16, 22 kg/m for Ø 89, 108, 133, 159.
    const std::vector<Case> cases{
        {500, 1.35, 1.2, 3.0, 8.5 * 1.15 * 0.5, 5},   {650, 1.2, 1.1, 3.0, 8.5 * 1.15 * 0.65, 6.5},
        {800, 1.2, 1.0, 3.0, 11.5 * 1.15 * 0.8, 8.5}, {1000, 1.0, 1.0, 3.0, 11.5 * 1.15 * 1.0, 13},
        {1200, 1.0, 1.0, 3.0, 16 * 1.15 * 1.2, 15.5}, {1400, 1.0, 1.0, 3.0, 16 * 1.15 * 1.4, 18},
        {1600, 1.0, 1.0, 3.0, 22 * 1.15 * 1.6, 25},   {1800, 1.0, 1.0, 3.0, 22 * 1.15 * 1.8, 30},
        {2000, 1.0, 1.0, 2.4, 22 * 1.15 * 2.0, 33},
    };
    // Widths are in millimetres while the mass estimate works in metres: 800 mm gives 11.5 · 1.15
    // · 0.8 = 10.58 kg.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The two densities straddle the step at 0.6 t/m³, and 0.6 itself already counts as heavy.
        // The step shows on the 500, 650 and 800 mm rows; from 1000 mm up both columns are equal.
        EXPECT_EQ(carrySpacingFor(c.width, 0.599), c.carryLight);
        EXPECT_EQ(carrySpacingFor(c.width, 0.6), c.carryHeavy);
        EXPECT_EQ(returnSpacingFor(c.width), c.ret);
        EXPECT_NEAR(idlerMassEstimate(c.width), c.idlerMass, 1e-12);
        EXPECT_EQ(beltMassFor(c.width), c.beltMass);
    }
}

TEST(DriveTables, SpeedLimitsByWidthAndClass) {
    struct Case {
        std::int32_t width;
        MaterialClass materialClass;
        double limit;
    };
    const std::vector<Case> cases{
        {500, MaterialClass::A, 2.62},  {650, MaterialClass::A, 3.35},
        {2000, MaterialClass::A, 5.24}, {800, MaterialClass::B, 3.35},
        {1400, MaterialClass::B, 3.35}, {1600, MaterialClass::B, 4.19},
        {500, MaterialClass::C, 2.09},  {1000, MaterialClass::C, 3.35},
        {650, MaterialClass::D, 1.68},  {1200, MaterialClass::D, 2.62},
        {1400, MaterialClass::D, 3.35},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(speedLimitFor(c.width, c.materialClass), c.limit)
            << c.width << " " << materialClassName(c.materialClass);
    }
}

// A value equal to a rating takes that rating, and anything above it moves to the next one. Past
// the end of the series the answer is an empty optional, not the largest rating.
TEST(DriveTables, RatingsAreTheSmallestOfTheSeriesNotBelow) {
    struct Case {
        double value;
        std::optional<double> rating;
    };
    // 0.37 kW keeps 0.37 while 0.371 goes up to 0.55. Zero still gets the smallest motor, and
    // 1000.01 has none, written as empty braces.
    const std::vector<Case> motors{{0, 0.37},  {0.37, 0.37},  {0.371, 0.55}, {7.5, 7.5},
                                   {7.51, 11}, {999.9, 1000}, {1000, 1000},  {1000.01, {}}};
    for (const Case& c : motors) {
        EXPECT_EQ(motorRatingFor(c.value), c.rating) << c.value << " kW";
    }
    // The same rule in N/mm: 250 stays at 250, 250.5 needs 315, and 3150.001 is past the strongest
    // belt of the series.
    const std::vector<Case> belts{{1, 250},     {250, 250},   {250.5, 315},
                                  {1999, 2000}, {3150, 3150}, {3150.001, {}}};
    for (const Case& c : belts) {
        EXPECT_EQ(beltRatingFor(c.value), c.rating) << c.value << " N/mm";
    }
}

// The factor is flat up to 20°, climbs in a straight line to 30° and is flat again beyond. With
// few lumps it goes from 3 to 6, so 25° gives 4.5; with all lumps it goes from 5 to 10, so 22°
// gives 6.
TEST(DriveTables, LumpFactorRisesWithTheSurchargeAngle) {
    struct Case {
        double surcharge;
        LumpShare lumps;
        double factor;
    };
    const std::vector<Case> cases{
        {0, LumpShare::Few, 3},  {20, LumpShare::Few, 3},  {25, LumpShare::Few, 4.5},
        {30, LumpShare::Few, 6}, {45, LumpShare::Few, 6},  {10, LumpShare::All, 5},
        {22, LumpShare::All, 6}, {30, LumpShare::All, 10}, {35, LumpShare::All, 10},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(lumpWidthFactor(c.surcharge, c.lumps), c.factor, 1e-12)
            << c.surcharge << " " << lumpShareName(c.lumps);
    }
}

// One input out of range at a time, in a duty that is otherwise fine; the message names
// the input and its range.
TEST(DriveInputCheck, EachInputOutOfRangeNamesItsRange) {
    // A row changes the duty through its function, then states which input must be blamed and the
    // full text of the message.
    struct Case {
        std::function<void(DriveInputs&)> set;
        DriveInput input;
        std::string message;
    };
    // NaN needs its own row because comparisons with it are false: a check written as "below low
    // or above high" would let it through, so the range has to be tested as "holds".
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases{
        {[](DriveInputs& in) { in.requiredCapacity = -1; }, DriveInput::RequiredCapacity,
         "required capacity: -1 t/h is outside the range 0 t/h and above"},
        {[](DriveInputs& in) { in.beltSpeed = -1; }, DriveInput::BeltSpeed,
         "belt speed: -1 m/s is outside the range above 0 m/s"},
        {[&](DriveInputs& in) { in.density = inf; }, DriveInput::Density,
         "bulk density: infinity is outside the range above 0 t/m³"},
        {[](DriveInputs& in) { in.surchargeAngle = 90; }, DriveInput::SurchargeAngle,
         "surcharge angle: 90° is outside the range 0 to 90°, 90 excluded"},
        {[](DriveInputs& in) { in.troughAngle = -5; }, DriveInput::TroughAngle,
         "trough angle: -5° is outside the range 0 to 90°"},
        {[](DriveInputs& in) { in.beltWidth = 700; }, DriveInput::BeltWidth,
         "belt width: 700 mm is outside the range of standard widths 500, 650, 800, 1000, "
         "1200, 1400, 1600, 1800, 2000 mm"},
        {[](DriveInputs& in) { in.length.reset(); }, DriveInput::Length,
         "conveyor length: required, in the range 3 to 20 000 m"},
        {[](DriveInputs& in) { in.length = 2; }, DriveInput::Length,
         "conveyor length: 2 m is outside the range 3 to 20 000 m"},
        {[](DriveInputs& in) { in.length = 20000.5; }, DriveInput::Length,
         "conveyor length: 20 000.5 m is outside the range 3 to 20 000 m"},
        {[&](DriveInputs& in) { in.length = nan; }, DriveInput::Length,
         "conveyor length: not a number is outside the range 3 to 20 000 m"},
        {[](DriveInputs& in) { in.lift = 200; }, DriveInput::Lift,
         "lift: 200 m is outside the range -200 to 200 m, ends excluded"},
        {[](DriveInputs& in) { in.lift = -250; }, DriveInput::Lift,
         "lift: -250 m is outside the range -200 to 200 m, ends excluded"},
        {[](DriveInputs& in) { in.frictionFactor = 0.009; }, DriveInput::FrictionFactor,
         "friction factor: 0.009 is outside the range 0.01 to 0.06"},
        {[](DriveInputs& in) { in.lengthCoefficient = 10.5; }, DriveInput::LengthCoefficient,
         "length coefficient: 10.5 is outside the range 1 to 10"},
        {[](DriveInputs& in) { in.carrySpacing = 0.25; }, DriveInput::CarrySpacing,
         "carrying idler spacing: 0.25 m is outside the range 0.3 to 3 m"},
        {[](DriveInputs& in) { in.returnSpacing = 6.5; }, DriveInput::ReturnSpacing,
         "return idler spacing: 6.5 m is outside the range 0.5 to 6 m"},
        {[](DriveInputs& in) { in.carryIdlerMass = -1; }, DriveInput::CarryIdlerMass,
         "carrying idler mass: -1 kg is outside the range 0 to 500 kg"},
        {[](DriveInputs& in) { in.returnIdlerMass = 501; }, DriveInput::ReturnIdlerMass,
         "return idler mass: 501 kg is outside the range 0 to 500 kg"},
        {[](DriveInputs& in) { in.beltMass = 0.4; }, DriveInput::BeltMass,
         "belt mass: 0.4 kg/m is outside the range 0.5 to 300 kg/m"},
        {[](DriveInputs& in) { in.wrap = 500; }, DriveInput::Wrap,
         "wrap angle: 500° is outside the range 90 to 480°"},
        {[](DriveInputs& in) { in.pulleyFriction = 1.2; }, DriveInput::PulleyFriction,
         "pulley friction: 1.2 is outside the range 0.05 to 1"},
        {[](DriveInputs& in) { in.efficiency = 0.4; }, DriveInput::Efficiency,
         "drive efficiency: 0.4 is outside the range 0.5 to 1"},
        {[](DriveInputs& in) { in.sag = 6; }, DriveInput::Sag,
         "belt sag: 6 % is outside the range 0.2 to 5 %"},
        {[](DriveInputs& in) { in.safetyFactor = 2.5; }, DriveInput::SafetyFactor,
         "safety factor: 2.5 is outside the range 3 to 20"},
        {[](DriveInputs& in) { in.pulleyDiameter = 3150; }, DriveInput::PulleyDiameter,
         "pulley diameter: 3150 mm is outside the range 100 to 3000 mm"},
        {[](DriveInputs& in) { in.slackTension = 0; }, DriveInput::SlackTension,
         "slack-side tension: 0 N is outside the range above 0 N"},
        {[](DriveInputs& in) { in.skirtLength = 201; }, DriveInput::SkirtLength,
         "skirt length: 201 m is outside the range 0 to 200 m"},
        {[](DriveInputs& in) { in.skirtWidth = 0.05; }, DriveInput::SkirtWidth,
         "skirt width: 0.05 m is outside the range 0.08 to 0.8 m"},
        {[](DriveInputs& in) {
             // The skirt's range follows the belt width, from a tenth of it to the whole. 0.7 m
             // fits the duty's 800 mm belt, whose range is 0.08 to 0.8 m, and fails once the belt
             // is 650 mm, so both fields are set.
             in.beltWidth = 650;
             in.skirtWidth = 0.7;
         },
         DriveInput::SkirtWidth, "skirt width: 0.7 m is outside the range 0.065 to 0.65 m"},
        {[](DriveInputs& in) { in.cleaners = 2.5; }, DriveInput::Cleaners,
         "belt cleaners: 2.5 is outside the range 0 to 10, whole numbers"},
        {[](DriveInputs& in) { in.cleaners = 11; }, DriveInput::Cleaners,
         "belt cleaners: 11 is outside the range 0 to 10, whole numbers"},
        {[](DriveInputs& in) { in.specialResistance = 2e7; }, DriveInput::SpecialResistance,
         "special resistances: 20 000 000 N is outside the range 0 to 10 000 000 N"},
        {[](DriveInputs& in) { in.lump = -10; }, DriveInput::Lump,
         "largest lump: -10 mm is outside the range 0 to 2000 mm, 0 excluded"},
        {[](DriveInputs& in) { in.lump = 0; }, DriveInput::Lump,
         "largest lump: 0 mm is outside the range 0 to 2000 mm, 0 excluded"},
        {[](DriveInputs& in) { in.lump = 2000.5; }, DriveInput::Lump,
         "largest lump: 2000.5 mm is outside the range 0 to 2000 mm, 0 excluded"},
        {[](DriveInputs& in) { in.lump = 1e308; }, DriveInput::Lump,
         "largest lump: 1e+308 mm is outside the range 0 to 2000 mm, 0 excluded"},
    };
    for (const Case& c : cases) {
        // A fresh duty for each row keeps one row's bad value from being reported in the next.
        DriveInputs in = driveDuty();
        c.set(in);
        const auto e = fixtures::driveErrorOf(in);
        // The assertion stops the test before an empty optional would be dereferenced below.
        ASSERT_TRUE(e) << c.message;
        // The whole text is compared, so the units, the grouping of digits from five up (3150 but
        // 20 000) and the note on excluded ends are fixed here as well.
        EXPECT_EQ(e->message(), c.message);
        EXPECT_EQ(e->input, c.input) << c.message;
    }
}

// The error carries the input, the value and the range, and is worded once under whatever
// name the caller gives the input (an option, a column, the window's label).
TEST(DriveInputCheck, ErrorCarriesItsInputValueAndRange) {
    // The lift's limits are the conveyor length taken both ways. The duty is 200 m long, so 250 m
    // of lift is out of range and the error must carry -200 and 200.
    DriveInputs in = driveDuty();
    in.lift = 250;
    const auto out = checkInputs(in);
    // The pointer refers into the variant, so out has to stay alive and unassigned as long as e is
    // read; the second check below therefore gets a variable of its own.
    const auto* e = std::get_if<DriveError>(&out);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->input, DriveInput::Lift);
    EXPECT_EQ(e->value, 250);
    EXPECT_EQ(e->range.low, -200);
    EXPECT_EQ(e->range.high, 200);
    // The ends are excluded: a lift equal to the length would be a vertical belt.
    EXPECT_FALSE(e->range.holds(200));
    EXPECT_TRUE(e->range.holds(199.99));
    EXPECT_EQ(e->message(), "lift: 250 m is outside the range -200 to 200 m, ends excluded");
    // The given name replaces the label in front of the colon and leaves the rest of the text as
    // it was.
    EXPECT_EQ(e->message("--lift"),
              "--lift: 250 m is outside the range -200 to 200 m, ends excluded");
    // The bad lift has to go as well, or there would be two errors to choose from; now the missing
    // length is the single thing wrong.
    in.lift.reset();
    in.length.reset();
    const auto missing = checkInputs(in);
    ASSERT_TRUE(std::holds_alternative<DriveError>(missing));
    EXPECT_EQ(std::get<DriveError>(missing).message("length"),
              "length: required, in the range 3 to 20 000 m");
}

// The table describes each input once, in the order of DriveInput: every profile number has
// its place in both structures, and every fixed default lies within its range.
TEST(DriveInputTable, RowsAreCompleteAndDefaultsInRange) {
    // Walking by index ties the table to the enum: row i must describe the input whose value is i,
    // which keeps a lookup by enum value correct. A new input therefore needs its row at the
    // matching place.
    for (std::size_t i = 0; i < kDriveInputCount; ++i) {
        const InputRow& row = inputTable()[i];
        SCOPED_TRACE(std::string(row.key));
        EXPECT_EQ(row.input, static_cast<DriveInput>(i));
        // Rows of other kinds have no numeric field in DriveInputs, so their pointer must be null
        // and the checks on numbers do not apply to them.
        if (row.kind != InputKind::Number) {
            EXPECT_EQ(row.given, nullptr);
            continue;
        }
        EXPECT_NE(row.given, nullptr);
        // Comparing two truth values with "not equal" is an exclusive or: exactly one of the two
        // pointers is set, never both and never neither.
        EXPECT_NE(row.used == nullptr, row.usedIfAny == nullptr);
        EXPECT_FALSE(row.metavar.empty());
        EXPECT_FALSE(row.help.empty());
        // A default from a value, from a rule, or words for an input that may stay empty.
        const int ways = int(row.fixedDefault.has_value()) + int(row.defaultRule != nullptr) +
                         int(!row.empty.empty());
        // The three ways exclude one another. A row with two of them would leave it open which one
        // wins, and a row with none would give an omitted input no meaning.
        EXPECT_EQ(ways, 1);
        // Rows with boundBy set are left out: a range that moves with another input, as the skirt
        // width's does with the belt width, cannot be judged from the row alone.
        if (row.fixedDefault && row.boundBy == nullptr) {
            EXPECT_TRUE(row.range.holds(*row.fixedDefault));
        }
        // A preset outside the range would offer the user a value that the check then refuses.
        for (const InputPreset& preset : row.presets) {
            EXPECT_TRUE(row.range.holds(preset.value)) << preset.value;
        }
    }
}

// The counterpart of the out-of-range rows: included ends pass exactly, and excluded ends are
// approached from inside, as with 199.99 m of lift on the 200 m duty.
TEST(DriveInputCheck, RangeEndsThemselvesAreAccepted) {
    // Ends that do not disturb one another share a function, which keeps the list short. A failure
    // still points to the input, since the error message names it.
    const std::vector<std::function<void(DriveInputs&)>> ends{
        [](DriveInputs& in) { in.length = 3; },
        [](DriveInputs& in) { in.length = 20000; },
        [](DriveInputs& in) { in.lift = 199.99; },
        [](DriveInputs& in) {
            in.frictionFactor = 0.01;
            in.lengthCoefficient = 10;
            in.carrySpacing = 3;
            in.returnSpacing = 0.5;
            in.carryIdlerMass = 0;
            in.returnIdlerMass = 500;
            in.beltMass = 300;
        },
        [](DriveInputs& in) {
            in.frictionFactor = 0.06;
            in.lengthCoefficient = 1;
            in.carrySpacing = 0.3;
            in.returnSpacing = 6;
            in.beltMass = 0.5;
        },
        [](DriveInputs& in) {
            in.wrap = 90;
            in.pulleyFriction = 0.05;
            in.efficiency = 0.5;
            in.sag = 0.2;
            in.safetyFactor = 3;
            in.pulleyDiameter = 100;
        },
        [](DriveInputs& in) {
            in.wrap = 480;
            in.pulleyFriction = 1;
            in.efficiency = 1;
            in.sag = 5;
            in.safetyFactor = 20;
            in.pulleyDiameter = 3000;
        },
        [](DriveInputs& in) {
            // Upper ends for the fittings, next to the lower end of the skirt width, a tenth of
            // the 800 mm belt.
            in.skirtLength = 200;
            in.skirtWidth = 0.08;
            in.cleaners = 10;
            in.specialResistance = 1e7;
            in.lump = 2000;
        },
        [](DriveInputs& in) {
            in.skirtLength = 0;
            in.skirtWidth = 0.8;
            in.cleaners = 0;
            in.specialResistance = 0;
            // Zero is excluded for the slack tension and the lump, so a thousandth stands in for
            // the low end.
            in.slackTension = 1e-3;
            in.lump = 1e-3;
        },
        [](DriveInputs& in) {
            // The two angles differ at the top: a trough angle of 90° is accepted, a surcharge
            // angle of 90° is not.
            in.surchargeAngle = 0;
            in.troughAngle = 90;
        },
        [](DriveInputs& in) { in.requiredCapacity = 0; },
    };
    for (std::size_t i = 0; i < ends.size(); ++i) {
        DriveInputs in = driveDuty();
        ends[i](in);
        // driveErrorOf also reports figures that cannot be computed, so these ends must give a
        // finite drive besides passing the range check, an empty belt of 0 t/h among them.
        const auto e = fixtures::driveErrorOf(in);
        EXPECT_FALSE(e) << "case " << i << ": " << (e ? e->message() : "");
    }
}

// Leaves out what the duty does not give and checks both the value filled in and the source
// recorded for it.
TEST(DriveInputCheck, DefaultsAndTheirSources) {
    DriveInputs in = driveDuty();
    // 0.5 t/m³ is below the 0.6 step, so the 800 mm belt gets 1.2 m of carrying spacing; the
    // duty's own density would give 1.0 m.
    in.density = 0.5; // the lighter carrying spacing
    const DriveInputsUsed u = usedOf(in);
    EXPECT_EQ(u.lift, 0);
    EXPECT_EQ(u.frictionFactor, 0.020);
    // The table's value at the duty's 200 m.
    EXPECT_EQ(u.lengthCoefficient, 1.45);
    EXPECT_EQ(u.carrySpacing, 1.2);
    EXPECT_EQ(u.returnSpacing, 3.0);
    EXPECT_NEAR(u.carryIdlerMass, 11.5 * 1.15 * 0.8, 1e-12);
    // Without a mass of its own the return idler takes the estimate made for the carrying one,
    // 10.58 kg here.
    EXPECT_EQ(u.returnIdlerMass, u.carryIdlerMass);
    EXPECT_EQ(u.beltMass, 8.5);
    EXPECT_EQ(u.wrap, 180);
    EXPECT_EQ(u.pulleyFriction, 0.35);
    EXPECT_EQ(u.efficiency, 0.90);
    EXPECT_EQ(u.sag, 1);
    EXPECT_EQ(u.safetyFactor, 10);
    EXPECT_EQ(u.pulleyDiameter, 500);
    // No default exists for the slack tension: empty means that the calculation finds it from the
    // minima. The lump is empty in the same way and then sets no demand on the belt width.
    EXPECT_FALSE(u.slackTension);
    EXPECT_EQ(u.skirtLength, 0);
    // Two thirds of the belt width in metres, 0.533 m for 800 mm.
    EXPECT_NEAR(u.skirtWidth, 0.8 * 2 / 3, 1e-15);
    EXPECT_EQ(u.cleaners, 0);
    EXPECT_EQ(u.specialResistance, 0);
    EXPECT_EQ(u.materialClass, MaterialClass::B);
    EXPECT_FALSE(u.lump);
    EXPECT_EQ(u.lumps, LumpShare::Few);

    for (std::size_t i = 0; i < kDriveInputCount; ++i) {
        const auto input = static_cast<DriveInput>(i);
        InputSource expected = InputSource::Default;
        // This comparison leans on the order of DriveInput: what the duty gives must come first
        // and end with Length. An input inserted before Length would be expected as given.
        if (i <= static_cast<std::size_t>(DriveInput::Length)) {
            expected = InputSource::Given; // the sizing figures, the width and the length
        } else if (input == DriveInput::CarryIdlerMass || input == DriveInput::ReturnIdlerMass) {
            // The idler masses come from a rule of thumb and are marked apart from the other
            // defaults. The length coefficient stays a default because 200 m is not below 80 m.
            expected = InputSource::Estimate;
        }
        EXPECT_EQ(u.sourceOf(input), expected) << inputKey(input);
    }
}

// Every numeric input given: each is used as given and marked so; C is given below 80 m
// as well, where the table would be an estimate.
TEST(DriveInputCheck, GivenInputsAreUsedAsGiven) {
    DriveInputs in = driveDuty();
    in.length = 50;
    // 0.5 lies within the range of most numeric inputs, at the very end for the return spacing,
    // the belt mass and the efficiency. The inputs it does not suit are overwritten after the
    // loop.
    double value = 0.5;
    for (std::size_t i = 0; i < kDriveInputCount; ++i) {
        // numberOf returns a pointer to the field itself, so writing through it changes in; inputs
        // without an optional number return null and are skipped.
        if (std::optional<double>* slot = in.numberOf(static_cast<DriveInput>(i))) {
            // Values that are already set are kept, such as the 50 m of length.
            if (!*slot) {
                *slot = value;
            }
        }
    }
    // These six cannot stay at 0.5: the coefficient starts at 1, the friction factor ends at 0.06,
    // the wrap starts at 90°, the safety factor at 3 and the diameter at 100 mm, and cleaners are
    // whole numbers.
    in.lengthCoefficient = 2;
    in.frictionFactor = 0.03;
    in.wrap = 200;
    in.safetyFactor = 8;
    in.pulleyDiameter = 630;
    in.cleaners = 1;
    in.materialClass = MaterialClass::D;
    in.lumps = LumpShare::All;
    in.takeUp = TakeUp::Tail;
    // The sections make the length and the lift, which are then left out.
    in.sections = {{20, 0.2}, {30, 0.3}};
    // The resets must follow the loop, which would otherwise fill both fields again. The sections
    // add up to 20 + 30 = 50 m and 0.2 + 0.3 = 0.5 m, the same figures as before.
    in.length.reset();
    in.lift.reset();
    const DriveInputsUsed u = usedOf(in);
    // Length and lift count as given here although their own fields are empty, because the
    // sections supply them.
    for (std::size_t i = 0; i < kDriveInputCount; ++i) {
        EXPECT_EQ(u.sourceOf(static_cast<DriveInput>(i)), InputSource::Given)
            << inputKey(static_cast<DriveInput>(i));
    }
    EXPECT_EQ(u.length, 50);
    EXPECT_EQ(u.lift, 0.5);
    EXPECT_EQ(u.sections, in.sections);
    EXPECT_EQ(u.takeUp, TakeUp::Tail);
    EXPECT_EQ(u.lengthCoefficient, 2);
    EXPECT_EQ(u.carryIdlerMass, 0.5);
    EXPECT_EQ(u.slackTension, 0.5);
    EXPECT_EQ(u.skirtWidth, 0.5);
    EXPECT_EQ(u.pulleyDiameter, 630);
    EXPECT_EQ(u.materialClass, MaterialClass::D);
    EXPECT_EQ(u.lumps, LumpShare::All);
}

// The source changes at 80 m itself: 79.9 m is still an estimate and 80 m is not. 8000 m, past the
// table's last length, remains an ordinary default.
TEST(DriveInputCheck, LengthCoefficientFromTheTableBelow80mIsAnEstimate) {
    struct Case {
        double length;
        InputSource source;
    };
    for (const Case& c : std::vector<Case>{{3, InputSource::Estimate},
                                           {79.9, InputSource::Estimate},
                                           {80, InputSource::Default},
                                           {8000, InputSource::Default}}) {
        DriveInputs in = driveDuty();
        in.length = c.length;
        EXPECT_EQ(usedOf(in).sourceOf(DriveInput::LengthCoefficient), c.source) << c.length;
    }
}

TEST(DriveInputNames, KeysAndLabelsAreDistinctAndNumbersReachEveryNumericInput) {
    // A set drops duplicates, so two inputs sharing a key or a label would make it smaller than
    // the number of inputs.
    std::set<std::string_view> keys;
    std::set<std::string_view> labels;
    DriveInputs in;
    int numeric = 0;
    for (std::size_t i = 0; i < kDriveInputCount; ++i) {
        const auto input = static_cast<DriveInput>(i);
        keys.insert(inputKey(input));
        labels.insert(inputLabel(input));
        if (in.numberOf(input) != nullptr) {
            ++numeric;
        }
    }
    EXPECT_EQ(keys.size(), kDriveInputCount);
    EXPECT_EQ(labels.size(), kDriveInputCount);
    EXPECT_EQ(numeric, 21); // the profile inputs but the class and the share of lumps
    // Comparing addresses proves that the caller gets the field itself and not a copy, which the
    // writes through numberOf depend on.
    EXPECT_EQ(in.numberOf(DriveInput::Lump), &in.lump);
    EXPECT_EQ(in.numberOf(DriveInput::Length), &in.length);
    EXPECT_EQ(in.numberOf(DriveInput::MaterialClass), nullptr);
    EXPECT_EQ(inputKey(DriveInput::SpecialResistance), "special_resistance");
    EXPECT_EQ(inputKey(DriveInput::Lumps), "lumps");
}

// Reading ignores case and needs the whole word to match, so "AB" and the empty text give no
// class. Writing has one form: capitals for the class, lower case for the share.
TEST(DriveInputNames, ChoicesReadAndWrite) {
    EXPECT_EQ(materialClassOf("a"), MaterialClass::A);
    EXPECT_EQ(materialClassOf("D"), MaterialClass::D);
    EXPECT_EQ(materialClassOf("E"), std::nullopt);
    EXPECT_EQ(materialClassOf("AB"), std::nullopt);
    EXPECT_EQ(materialClassOf(""), std::nullopt);
    EXPECT_EQ(lumpShareOf("ALL"), LumpShare::All);
    EXPECT_EQ(lumpShareOf("few"), LumpShare::Few);
    EXPECT_EQ(lumpShareOf("some"), std::nullopt);
    EXPECT_EQ(materialClassName(MaterialClass::C), "C");
    EXPECT_EQ(lumpShareName(LumpShare::All), "all");
}

// Grouping starts at five digits before the point: 5000 stays whole and 20000 becomes 20 000. The
// sign is not counted and the decimals are not grouped.
TEST(DriveNumberText, ShortestAndFixedFiguresGroupFiveDigitsAndMore) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The texts are made while the list is built, which lets two functions with different
    // arguments share one loop. Three edges stand out: 1e20 keeps its exponent, -0.001 at two
    // decimals loses its minus sign, and values that are not finite become words.
    const std::vector<Case> cases{
        {shortestText(2), "2"},
        {shortestText(0.35), "0.35"},
        {shortestText(-200), "-200"},
        {shortestText(5000), "5000"},
        {shortestText(20000), "20 000"},
        {shortestText(-123456.5), "-123 456.5"},
        {shortestText(1e7), "10 000 000"},
        {shortestText(1e20), "1e+20"},
        {shortestText(-std::numeric_limits<double>::infinity()), "-infinity"},
        {fixedText(3.5, 2), "3.50"},
        {fixedText(811.6, 0), "812"},
        {fixedText(-0.001, 2), "0.00"},
        {fixedText(12345.678, 1), "12 345.7"},
        {fixedText(std::numeric_limits<double>::quiet_NaN(), 2), "not a number"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

} // namespace
} // namespace beltsizer::drive
