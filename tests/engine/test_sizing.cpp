// SPDX-License-Identifier: GPL-3.0-or-later
// The capacity model, the width search and the sizing run.
#include "capacity_values.h"
#include "engine/capacity_table.h"
#include "engine/sizing.h"
#include "failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace beltsizer {
namespace {

// The process starts with a zero record; the main window then writes the start-up values.
class Sizing : public ::testing::Test {
protected:
    // The record and the separator are global and outlive a test. The record is cleared first
    // because setStartupValues leaves the selected width alone, and an earlier test's width would
    // remain.
    void SetUp() override {
        setDecimalSeparator(U'.');
        sizingState = SizingState{};
        setStartupValues();
    }

    // The main window's "  Calc.": the width text, then the volume text.
    struct Run {
        std::string width;
        std::string volume;
    };
    // The order matters: volumeFlowText has no arguments and works from the record runSizing has
    // just filled. The trough angle is not among the texts, so a test sets it in the record
    // beforehand. If runSizing throws, no volume is computed.
    static Run calc(const char* capacity, const char* speed, const char* density,
                    const char* surcharge) {
        Run run;
        run.width = runSizing(capacity, speed, density, surcharge);
        run.volume = volumeFlowText();
        return run;
    }
};

TEST_F(Sizing, StartupValues) {
    sizingState.selectedWidth = 650;
    setStartupValues();
    EXPECT_EQ(sizingState.requiredCapacity, 0);
    EXPECT_EQ(sizingState.beltSpeed, 0);
    EXPECT_EQ(sizingState.troughAngle, 35);
    EXPECT_EQ(sizingState.surchargeAngle, 20);
    EXPECT_EQ(sizingState.density, 1.25L);
    EXPECT_EQ(sizingState.selectedWidth, 650); // not a start-up value
    // The order is widest first, and the search relies on it: it starts at 2000, which is where a
    // fault in the geometry first shows.
    EXPECT_EQ(StandardBeltWidths,
              (std::array<std::int32_t, 9>{2000, 1800, 1600, 1400, 1200, 1000, 800, 650, 500}));
}

// Q in t/h, in hundredths, for density 1.25, surcharge 20 and speed 1.
TEST_F(Sizing, CapacityTableForEveryWidthAndTroughAngle) {
    // The start-up speed is 0 and would make every capacity 0.
    sizingState.beltSpeed = 1;
    for (const auto& row : testing_values::kCapacityValues) {
        sizingState.troughAngle = row.trough;
        for (std::size_t i = 0; i < StandardBeltWidths.size(); ++i) {
            SCOPED_TRACE(testing::Message()
                         << "trough " << row.trough << ", B " << StandardBeltWidths[i]);
            computeCapacity(StandardBeltWidths[i]);
            // Rounding to hundredths lets the table hold integers: about 307.66 t/h for 800 mm at
            // trough 35 is compared as 30766.
            EXPECT_EQ(std::lround(static_cast<double>(sizingState.capacity * 100)),
                      row.centiTonnes[i]);
        }
    }
}

// "  Calc." as a value: the width step and the volume step show what runSizing and
// volumeFlowText show, and the table kept from the run's one width search is the pure
// table of its inputs, to the bit.
TEST_F(Sizing, TheRunAsAValueIsTheRecordsRun) {
    struct Case {
        const char* capacity;
        const char* speed;
        const char* density;
        const char* surcharge;
        int trough;
    };
    const std::vector<Case> cases = {
        {"200", "1", "1.25", "20", 35},  {"5000", "1", "1.25", "20", 35},
        {"150", "2", "0.8", "25", 45},   {"0", "1", "1.25", "20", 20},
        {"-50", "0.5", "2", "17.5", 30}, {"1e6", "1e-3", "1.25", "20", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.capacity << " t/h, trough " << c.trough);
        // runWidthStep takes no trough angle; it uses the one in the global record, so this must
        // come first.
        sizingState.troughAngle = c.trough;
        SizingRun run = runWidthStep(c.capacity, c.speed, c.density, c.surcharge);
        runVolumeStep(run);

        // The reference run works on a copy. It writes its inputs and its width there, and the
        // global record stays as runWidthStep left it for the comparison with inputsOf below.
        SizingState record = sizingState;
        EXPECT_EQ(run.widthText,
                  runSizing(record, c.capacity, c.speed, c.density, c.surcharge, U'.'));
        EXPECT_EQ(run.volumeText, volumeFlowText(record));
        EXPECT_EQ(run.table.selectedWidth, record.selectedWidth);
        // "No width" has two forms: an empty optional in the run and 0 in the record. The case of
        // 5000 t/h reaches it.
        EXPECT_EQ(run.selectedWidth().value_or(0), record.selectedWidth);
        EXPECT_EQ(run.selectedRow().has_value(), record.selectedWidth != 0);

        const SizingInputs in = inputsOf(sizingState);
        // Ten bytes are the whole of an x87 extended value. The bytes behind them are padding with
        // no defined content, so comparing sizeof(Real) bytes could fail for equal numbers, while
        // == would let 0 and -0 pass as the same.
        for (const auto field :
             {&SizingInputs::requiredCapacity, &SizingInputs::beltSpeed, &SizingInputs::density,
              &SizingInputs::surchargeAngle, &SizingInputs::troughAngle})
            EXPECT_EQ(std::memcmp(&(run.inputs.*field), &(in.*field), 10), 0);
        // Computed from the inputs alone, so any dependence of the stepwise run on something left
        // in the record would show as a difference.
        const SizingRun pure = sizingRunOf(in);
        EXPECT_EQ(pure.widthText, run.widthText);
        EXPECT_EQ(pure.volumeText, run.volumeText);
        for (std::size_t i = 0; i < StandardBeltWidths.size(); ++i) {
            EXPECT_EQ(run.table.rows[i].width, StandardBeltWidths[i]);
            EXPECT_EQ(std::memcmp(&run.table.rows[i].capacity, &pure.table.rows[i].capacity, 10),
                      0);
            EXPECT_EQ(std::memcmp(&run.table.rows[i].crossSectionArea,
                                  &pure.table.rows[i].crossSectionArea, 10),
                      0);
        }
    }
}

// The volume step fails after the width step has given its width, as the window's run
// shows the width before the volume fails; the run without the record fails alike.
TEST_F(Sizing, TheRunAsAValueFailsAtTheRecordsStep) {
    // With density 0 every capacity is 0 and none exceeds 200, so the width step ends normally
    // with the dashes. The volume step then divides 200 by 0 and leaves its text empty.
    SizingRun run = runWidthStep("200", "1", "0", "20");
    EXPECT_EQ(run.widthText, kNoWidthText);
    EXPECT_EQ(failureOf<ArithmeticFault>([&] { runVolumeStep(run); }), kDivisionByZero);
    EXPECT_EQ(run.volumeText, "");
    // A surcharge angle of 0 fails one step earlier, inside the width search, so there is no run
    // to hand back.
    EXPECT_EQ(failureOf<ArithmeticFault>([] { runWidthStep("200", "1", "1.25", "0"); }),
              kDivisionByZero);
    SizingInputs flat = startupInputs();
    flat.surchargeAngle = 0;
    EXPECT_EQ(failureOf<ArithmeticFault>([&] { sizingRunOf(flat); }), kDivisionByZero);
}

TEST_F(Sizing, WorkedExampleFor800mm) {
    sizingState.beltSpeed = 1;
    // Lengths are in cm. The centre roll is 800 × 0.371 / 10 + 0.635 = 30.315, and each wing is
    // half of what the 80 cm leave: (80 − 30.315 − 2 × 6.686) / 2 = 18.1565. The top width is
    // 30.315 + 2 × 14.8762, about 60.067. The two areas add up to 683.688 cm², and 683.688 / 10000
    // × 3600 × 1.25 × 1 gives about 307.66 t/h.
    computeCapacity(800);
    const SizingState& s = sizingState;
    EXPECT_NEAR(s.centreRollLength, 30.315L, 1e-15L);
    EXPECT_NEAR(s.edgeDistance, 6.686L, 1e-15L);
    EXPECT_NEAR(s.wingLength, 18.1565L, 1e-15L);
    EXPECT_NEAR(s.trapezoidHeight, 10.4095L, 5e-5L);
    EXPECT_NEAR(s.wingProjection, 14.8762L, 5e-5L);
    EXPECT_NEAR(s.topWidth, 60.0673L, 5e-5L);
    EXPECT_NEAR(s.surchargeRadius, 87.8553L, 5e-5L);
    EXPECT_NEAR(s.trapezoidArea, 470.419L, 5e-4L);
    EXPECT_NEAR(s.surchargeArea, 213.269L, 5e-4L);
    EXPECT_NEAR(s.crossSectionArea, 683.688L, 1e-3L);
    EXPECT_NEAR(s.capacity, 307.66L, 5e-3L);
    // The radians use 3.14: h / l is sin(35 × 3.14 / 180), a little below sin 35°.
    EXPECT_NEAR(s.trapezoidHeight / s.wingLength, std::sin(35 * 3.14L / 180), 1e-18L);
    EXPECT_LT(s.trapezoidHeight / s.wingLength, std::sin(35 * 3.14159265358979L / 180));
}

// The angle terms are kept from one width to the next; a change of angle, a fault and a
// change back must each give what a fresh computation gives.
TEST_F(Sizing, ChangingAnglesBetweenCallsGivesFreshResults) {
    sizingState.beltSpeed = 1;
    computeCapacity(800);
    const Real startup = sizingState.capacity;
    const Real startupSurchargeArea = sizingState.surchargeArea;

    sizingState.troughAngle = 45;
    sizingState.surchargeAngle = 25;
    computeCapacity(800);
    // Guards against kept angle terms surviving the change of both angles.
    EXPECT_NE(sizingState.capacity, startup);

    sizingState.surchargeAngle = 0;
    EXPECT_THROW(computeCapacity(800), ArithmeticFault);
    // The second call is deliberate: a fault must not leave terms behind that a repeated call with
    // the same angle would take as valid.
    EXPECT_THROW(computeCapacity(800), ArithmeticFault);

    sizingState.troughAngle = 35;
    sizingState.surchargeAngle = 20;
    computeCapacity(800);
    // Exact equality is meant, since going back to the first angles has to repeat the same
    // arithmetic bit for bit.
    EXPECT_EQ(sizingState.capacity, startup);

    // A negative angle is not rejected: the segment comes out with the opposite sign.
    sizingState.surchargeAngle = -20;
    computeCapacity(800);
    EXPECT_EQ(sizingState.surchargeArea, -startupSurchargeArea);
}

TEST_F(Sizing, CapacityScalesWithDensityAndSpeedAndTakesTheirSign) {
    // Speed is a plain factor of the capacity, so 0 gives exactly 0 at each width and raises no
    // fault.
    sizingState.beltSpeed = 0;
    for (const std::int32_t B : StandardBeltWidths) {
        computeCapacity(B);
        EXPECT_EQ(sizingState.capacity, 0);
    }
    sizingState.beltSpeed = 1;
    computeCapacity(1000);
    const Real base = sizingState.capacity;
    sizingState.beltSpeed = 2;
    sizingState.density = 2.5L;
    computeCapacity(1000);
    // Both factors are doubled, hence four times the base.
    EXPECT_NEAR(sizingState.capacity, base * 4, 1e-12L);
    sizingState.density = -1.25L;
    sizingState.beltSpeed = 1;
    computeCapacity(1000);
    // Exact, because changing the sign of a factor does not alter how the products are rounded.
    EXPECT_EQ(sizingState.capacity, -base);
}

// The four inputs are texts as typed, the trough angle goes straight into the record, and the last
// two are the texts expected in return.
struct RunCase {
    const char* capacity;
    const char* speed;
    const char* density;
    const char* surcharge;
    int trough;
    const char* width;
    const char* volume;
};

// The volume is the required capacity over the density, not the capacity of the chosen width: 200
// / 1.25 = 160, although 800 mm carries about 307 t/h. Halves go to the even integer, so 5 / 2
// gives 2, 7 / 2 gives 4, 9 / 2 gives 4 and -5 / 2 gives -2. Spaces around a number are accepted,
// and a requirement of 0 or less is met by the narrowest belt.
TEST_F(Sizing, RunsGiveTheNarrowestWidthAboveTheRequirementAndTheVolume) {
    const std::vector<RunCase> cases = {
        {"200", "1", "1.25", "20", 35, "800", "160"},
        {"150", "1", "1.25", "20", 35, "650", "120"},
        {"100", "1", "1.25", "20", 35, "500", "80"},
        {"1000", "1", "1.25", "20", 35, "1400", "800"},
        {"2000", "1", "1.25", "20", 35, "2000", "1600"},
        {"0", "1", "1.25", "20", 35, "500", "0"},
        {"-50", "1", "1.25", "20", 35, "500", "-40"},
        {"200", "1", "1.25", "20", 45, "650", "160"},
        {"200", "1", "1.25", "20", 20, "800", "160"},
        {"5", "1", "2", "20", 35, "500", "2"},
        {"7", "1", "2", "20", 35, "500", "4"},
        {"9", "1", "2", "20", 35, "500", "4"},
        {"-5", "1", "2", "20", 35, "500", "-2"},
        {" 400 ", "2", "1.25", "20", 35, "800", "320"},
        {"3000", "2", "1.25", "20", 35, "1800", "2400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.capacity << " t/h, " << c.speed << " m/s, " << c.density
                     << " t/m3, surcharge " << c.surcharge << ", trough " << c.trough);
        sizingState.troughAngle = c.trough;
        const Run run = calc(c.capacity, c.speed, c.density, c.surcharge);
        EXPECT_EQ(run.width, c.width);
        EXPECT_EQ(run.volume, c.volume);
        // The text and the record must agree, as later steps read the number.
        EXPECT_EQ(formatInteger(sizingState.selectedWidth), c.width);
    }
}

TEST_F(Sizing, RunStoresTheFourInputs) {
    calc("300", "2", "0.8", "25");
    EXPECT_EQ(sizingState.requiredCapacity, 300);
    EXPECT_EQ(sizingState.beltSpeed, 2);
    // The comparison with an extended literal would fail if the text were converted by way of a
    // double, since 0.8 has no exact binary form.
    EXPECT_EQ(sizingState.density, 0.8L);
    EXPECT_EQ(sizingState.surchargeAngle, 25);
    EXPECT_EQ(sizingState.troughAngle, 35);
}

TEST_F(Sizing, NoQualifyingWidthGivesTheDashesNotAnEarlierWidth) {
    EXPECT_EQ(runSizing("200", "1", "1.25", "20"), "800");
    // The run before this one selected 800, so the dashes and the 0 show that a search without a
    // result clears the old width. The volume does not depend on a width and still comes out as
    // 5000 / 1.25.
    const Run run = calc("5000", "1", "1.25", "20");
    EXPECT_EQ(run.width, kNoWidthText);
    EXPECT_EQ(run.volume, "4000");
    EXPECT_EQ(sizingState.selectedWidth, 0);
    // Speed 0: every capacity is 0, not above the requirement.
    EXPECT_EQ(runSizing("200", "1", "1.25", "20"), "800");
    EXPECT_EQ(runSizing("200", "0", "1.25", "20"), kNoWidthText);
    // Even a requirement of 0 is not met by a capacity of 0, because the comparison is strict.
    EXPECT_EQ(runSizing("0", "0", "1.25", "20"), kNoWidthText);
}

// A capacity equal to the requirement does not qualify; one unit in the last place above
// it does. The boundary is decided in extended precision.
TEST_F(Sizing, ExactEqualityAtTheBoundaryDoesNotQualify) {
    sizingState.beltSpeed = 1;
    // Each of these widths has a wider neighbour to fall back on. With 2000 nothing would qualify,
    // the selection would be 0 and the check for a wider belt would fail.
    for (const std::int32_t B : {650, 800, 1400}) {
        SCOPED_TRACE(B);
        computeCapacity(B);
        const Real capacity = sizingState.capacity;

        sizingState.requiredCapacity = capacity;
        // selectWidth computes the capacities anew, so this also needs them to come out identical
        // to the bit.
        selectWidth();
        EXPECT_GT(sizingState.selectedWidth, B);

        // The nearest representable value below the capacity, the smallest gap that must count as
        // "above".
        sizingState.requiredCapacity =
            std::nextafter(capacity, -std::numeric_limits<Real>::infinity());
        selectWidth();
        EXPECT_EQ(sizingState.selectedWidth, B);
    }
}

TEST_F(Sizing, TheFirstBadFieldInRunOrderIsReportedAndEarlierFieldsStayStored) {
    setStartupValues();
    // Fields are converted and stored one by one: capacity, speed, density, surcharge. Both "fast"
    // and "heavy" are bad, but only the first is named; 200 is already in the record, and the
    // speed keeps its start-up 0.
    EXPECT_EQ(failureOf<ConversionError>([] { runSizing("200", "fast", "heavy", "20"); }),
              "'fast' is not a valid floating point value");
    EXPECT_EQ(sizingState.requiredCapacity, 200);
    EXPECT_EQ(sizingState.beltSpeed, 0);
    EXPECT_EQ(sizingState.density, 1.25L);

    EXPECT_EQ(failureOf<ConversionError>([] { runSizing("", "x", "y", "z"); }),
              "'' is not a valid floating point value");

    // The message quotes the text as typed, with its outer spaces, although spaces alone would not
    // make a number invalid.
    EXPECT_EQ(failureOf<ConversionError>([] { runSizing("300", "2", " 1,5 ", "bad"); }),
              "' 1,5 ' is not a valid floating point value");
    EXPECT_EQ(sizingState.requiredCapacity, 300);
    EXPECT_EQ(sizingState.beltSpeed, 2);
    EXPECT_EQ(sizingState.density, 1.25L);

    EXPECT_EQ(failureOf<ConversionError>([] { runSizing("400", "3", "0.9", "20 deg"); }),
              "'20 deg' is not a valid floating point value");
    EXPECT_EQ(sizingState.requiredCapacity, 400);
    EXPECT_EQ(sizingState.beltSpeed, 3);
    EXPECT_EQ(sizingState.density, 0.9L);
    // The last field fails, so three new values stand beside the start-up angle.
    EXPECT_EQ(sizingState.surchargeAngle, 20);
}

TEST_F(Sizing, AFailedRunKeepsTheEarlierSelection) {
    EXPECT_EQ(runSizing("200", "1", "1.25", "20"), "800");
    EXPECT_THROW(runSizing("200", "1", "abc", "20"), ConversionError);
    // The texts are converted before the search begins, so a bad one stops the run before the
    // selection is touched.
    EXPECT_EQ(sizingState.selectedWidth, 800);
}

TEST_F(Sizing, SurchargeWithoutSineDividesByZeroAtTheFirstWidth) {
    // The sine of the surcharge angle is a divisor. It is 0 for both zeros, and 1e30, too large
    // for a usable sine, ends in the same fault.
    for (const char* surcharge : {"0", "-0", "1e30"}) {
        SCOPED_TRACE(surcharge);
        EXPECT_EQ(failureOf<ArithmeticFault>([&] { runSizing("200", "1", "1.25", surcharge); }),
                  kDivisionByZero);
        // The roll length in the record is that of the 2000 mm belt, 74.835 cm: the fault came at
        // the first width tried, after this length had been stored.
        EXPECT_EQ(sizingState.centreRollLength, 2000 * 0.371L / 10 + 0.635L);
    }
}

TEST_F(Sizing, DensityZeroFinishesTheSearchThenTheVolumeFails) {
    EXPECT_EQ(runSizing("200", "1", "0", "20"), kNoWidthText);
    EXPECT_EQ(failureOf<ArithmeticFault>([] { volumeFlowText(); }), kDivisionByZero);
    // With both at 0 the volume is 0 / 0, which is reported as an invalid operation and not as a
    // division by zero.
    EXPECT_EQ(runSizing("0", "1", "0", "20"), kNoWidthText);
    EXPECT_EQ(failureOf<ArithmeticFault>([] { volumeFlowText(); }), kInvalidOperation);
    // A negative requirement is met by a capacity of 0: the width is shown first.
    EXPECT_EQ(runSizing("-1", "1", "0", "20"), "500");
    EXPECT_EQ(failureOf<ArithmeticFault>([] { volumeFlowText(); }), kDivisionByZero);
}

TEST_F(Sizing, VolumeBeyondTheIntegerRangeIsInvalid) {
    // 200 / 1e-4000 is 2e4002, still a finite extended value; what fails is its conversion to a
    // 64-bit integer.
    EXPECT_EQ(runSizing("200", "1", "1e-4000", "20"), kNoWidthText);
    EXPECT_EQ(failureOf<ArithmeticFault>([] { volumeFlowText(); }), kInvalidOperation);
    // The largest 64-bit signed integer is about 9.22e18, so 1e19 lies outside the range and 9e18
    // inside, where it prints with all its digits.
    runSizing("1e19", "1", "1", "20");
    EXPECT_EQ(failureOf<ArithmeticFault>([] { volumeFlowText(); }), kInvalidOperation);
    runSizing("9e18", "1", "1", "20");
    EXPECT_EQ(volumeFlowText(), "9000000000000000000");
}

TEST_F(Sizing, HugeInputsOverflowAtTheStepThatLeavesTheRange) {
    // Q = A / 10000 × 3600 × density × speed: the last product leaves the range.
    EXPECT_EQ(failureOf<ArithmeticFault>([] { runSizing("200", "1e4000", "1e4000", "20"); }),
              kOverflow);
    // θ × 3.14 leaves the range before any sine is taken.
    EXPECT_EQ(failureOf<ArithmeticFault>([] { runSizing("200", "1", "1.25", "1e4932"); }),
              kOverflow);
    EXPECT_EQ(failureOf<ArithmeticFault>([] { runSizing("200", "1", "1.25", "-1e4932"); }),
              kOverflow);
    // A trough angle without usable sine or cosine lays the belt flat: no fault.
    setStartupValues();
    // The start-up values had to come back first, or the huge surcharge angle of the last run
    // would fault before the trough angle mattered. Unlike that angle's sine, the sine and cosine
    // of this one are only multiplied, so taking them as 0 divides nothing.
    sizingState.troughAngle = 1e30L;
    sizingState.beltSpeed = 1;
    computeCapacity(800);
    EXPECT_EQ(sizingState.trapezoidHeight, 0);
    EXPECT_EQ(sizingState.wingProjection, 0);
    // With no wing projection, the top is exactly as wide as the centre roll.
    EXPECT_EQ(sizingState.topWidth, sizingState.centreRollLength);
}

TEST_F(Sizing, RunsUseTheDecimalSeparator) {
    setDecimalSeparator(U'\u066B');
    EXPECT_EQ(runSizing("200", "1", "1\u066B25", "20"), "800");
    EXPECT_EQ(volumeFlowText(), "160");
    // The chosen separator replaces the point; it is not accepted in addition to it.
    EXPECT_EQ(failureOf<ConversionError>([] { runSizing("200", "1", "1.25", "20"); }),
              "'1.25' is not a valid floating point value");
    // The separator is global, so it is put back for tests that do not use this fixture's SetUp.
    setDecimalSeparator(U'.');
}

} // namespace
} // namespace beltsizer
