// SPDX-License-Identifier: GPL-3.0-or-later
// The pure capacity functions against the sizing record's computeCapacity and selectWidth:
// the same numbers to the last bit, the same faults, and the record left alone.
#include "capacity_values.h"
#include "engine/capacity_table.h"
#include "engine/no_width_text.h"
#include "engine/sizing.h"
#include "engine/width_search.h"
#include "failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace beltsizer {
namespace {

// Bit-for-bit equality of two extended values (the 80 significant bits), so that -0 and
// 0 differ and NaN equals itself.
::testing::AssertionResult sameBits(const char* aText, const char* bText, Real a, Real b) {
    if (std::memcmp(&a, &b, 10) == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << aText << " and " << bText << " differ: " << a << " and " << b;
}
#define EXPECT_SAME_BITS(a, b) EXPECT_PRED_FORMAT2(sameBits, a, b)

void expectModelOfRecord(const WidthModel& m, const SizingState& s) {
    EXPECT_SAME_BITS(m.centreRollLength, s.centreRollLength);
    EXPECT_SAME_BITS(m.edgeDistance, s.edgeDistance);
    EXPECT_SAME_BITS(m.wingLength, s.wingLength);
    EXPECT_SAME_BITS(m.trapezoidHeight, s.trapezoidHeight);
    EXPECT_SAME_BITS(m.wingProjection, s.wingProjection);
    EXPECT_SAME_BITS(m.topWidth, s.topWidth);
    EXPECT_SAME_BITS(m.surchargeRadius, s.surchargeRadius);
    EXPECT_SAME_BITS(m.trapezoidArea, s.trapezoidArea);
    EXPECT_SAME_BITS(m.surchargeArea, s.surchargeArea);
    EXPECT_SAME_BITS(m.crossSectionArea, s.crossSectionArea);
    EXPECT_SAME_BITS(m.capacity, s.capacity);
}

void writeInputs(SizingState& s, const SizingInputs& in) {
    s.requiredCapacity = in.requiredCapacity;
    s.beltSpeed = in.beltSpeed;
    s.density = in.density;
    s.surchargeAngle = in.surchargeAngle;
    s.troughAngle = in.troughAngle;
}

std::string faultOf(const std::function<void()>& f) {
    return failureOf<ArithmeticFault>(f);
}

// Compares, for one set of inputs, every width's model, the table and the selection with
// what the record gives. The record is not reset between calls, so its angle terms carry
// over from whatever inputs came before.
void expectPureMatchesRecord(const SizingInputs& in, WidthSearch& search) {
    writeInputs(sizingState, in);
    for (const std::int32_t B : StandardBeltWidths) {
        SCOPED_TRACE(B);
        WidthModel m;
        const std::string pureFault = faultOf([&] { m = modelForWidth(in, B); });
        const std::string recordFault = faultOf([&] { computeCapacity(B); });
        EXPECT_EQ(pureFault, recordFault);
        if (pureFault == "<no failure>") {
            EXPECT_EQ(m.width, B);
            expectModelOfRecord(m, sizingState);
        }
    }
    CapacityTable table;
    const std::string tableFault = faultOf([&] { table = capacityTable(in); });
    const std::string searchFault = faultOf([] { selectWidth(); });
    EXPECT_EQ(tableFault, searchFault);
    std::int32_t searched = 0;
    EXPECT_EQ(faultOf([&] { searched = search.select(in); }), searchFault);
    if (tableFault == "<no failure>") {
        EXPECT_EQ(table.selectedWidth, sizingState.selectedWidth);
        EXPECT_EQ(searched, sizingState.selectedWidth);
        // After the search the record holds the last width's quantities.
        EXPECT_EQ(table.rows.back().width, StandardBeltWidths.back());
        EXPECT_SAME_BITS(table.rows.back().capacity, sizingState.capacity);
        EXPECT_SAME_BITS(table.rows.back().crossSectionArea, sizingState.crossSectionArea);
    }
}

class CapacityTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        setDecimalSeparator(U'.');
        sizingState = SizingState{};
        setStartupValues();
    }
};

TEST_F(CapacityTableTest, StartupInputsAndInputsOfARecord) {
    const SizingInputs s = startupInputs();
    EXPECT_EQ(s.requiredCapacity, 200);
    EXPECT_EQ(s.beltSpeed, 1);
    EXPECT_EQ(s.density, 1.25L);
    EXPECT_EQ(s.surchargeAngle, 20);
    EXPECT_EQ(s.troughAngle, 35);
    sizingState.troughAngle = 40;
    runSizing("300", "2", "0.8", "25");
    const SizingInputs r = inputsOf(sizingState);
    EXPECT_EQ(r.requiredCapacity, 300);
    EXPECT_EQ(r.beltSpeed, 2);
    EXPECT_EQ(r.density, 0.8L);
    EXPECT_EQ(r.surchargeAngle, 25);
    EXPECT_EQ(r.troughAngle, 40);
}

// The capacity table of every width and trough angle at the start-up values, in
// hundredths of t/h, from the pure table; each value is also the record's, to the bit.
TEST_F(CapacityTableTest, EveryWidthAndTroughAngleMatchTheRecord) {
    for (const auto& row : testing_values::kCapacityValues) {
        SCOPED_TRACE(testing::Message() << "trough " << row.trough);
        SizingInputs in = startupInputs();
        in.troughAngle = row.trough;
        const CapacityTable pure = capacityTable(in);
        EXPECT_EQ(pure.selectedWidth, row.selectedFor200);
        writeInputs(sizingState, in);
        for (std::size_t i = 0; i < StandardBeltWidths.size(); ++i) {
            SCOPED_TRACE(StandardBeltWidths[i]);
            EXPECT_EQ(pure.rows[i].width, StandardBeltWidths[i]);
            EXPECT_EQ(std::lround(static_cast<double>(pure.rows[i].capacity * 100)),
                      row.centiTonnes[i]);
            computeCapacity(StandardBeltWidths[i]);
            EXPECT_SAME_BITS(pure.rows[i].capacity, sizingState.capacity);
            EXPECT_SAME_BITS(pure.rows[i].crossSectionArea, sizingState.crossSectionArea);
            expectModelOfRecord(modelForWidth(in, StandardBeltWidths[i]), sizingState);
        }
        selectWidth();
        EXPECT_EQ(sizingState.selectedWidth, row.selectedFor200);
    }
}

// Random inputs of every kind, through the pure functions and the width search of many
// runs: ordinary duties, zeros of both signs, negatives, tiny and
// huge magnitudes that overflow or divide by zero at one step or another, and angles
// that repeat (so the record's kept angle terms are hit) or change from one call to the
// next.
TEST_F(CapacityTableTest, RandomInputsGiveTheRecordsNumbersAndFaults) {
    std::mt19937_64 random(20240611);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto value = [&](Real typicalLow, Real typicalHigh) -> Real {
        switch (pick(8)) {
        case 0:
            return 0;
        case 1:
            return -0.0L;
        case 2: { // any magnitude, any sign
            const Real m = std::ldexp(Real{1} + static_cast<Real>(random() % 1000) / 1000,
                                      pick(32700) - 16350);
            return pick(2) ? -m : m;
        }
        case 3:
            return -std::uniform_real_distribution<double>(typicalLow, typicalHigh)(random);
        default:
            return std::uniform_real_distribution<double>(typicalLow, typicalHigh)(random);
        }
    };
    const std::array<Real, 6> troughs{20, 25, 30, 35, 40, 45};
    SizingInputs in = startupInputs();
    WidthSearch search; // keeps the cross-sections of earlier cases
    for (int i = 0; i < 3000; ++i) {
        // Change a few inputs at a time, so runs of equal angles occur.
        if (pick(2)) {
            in.requiredCapacity = value(0, 5000);
        }
        if (pick(3) == 0) {
            in.beltSpeed = value(0, 6);
        }
        if (pick(3) == 0) {
            in.density = value(0.1, 3);
        }
        if (pick(3) == 0) {
            in.surchargeAngle = pick(2) ? Real(pick(40)) : value(0, 90);
        }
        if (pick(3) == 0) {
            in.troughAngle = pick(2) ? troughs[static_cast<std::size_t>(pick(6))] : value(0, 90);
        }
        SCOPED_TRACE(testing::Message()
                     << "case " << i << ": " << in.requiredCapacity << ", " << in.beltSpeed << ", "
                     << in.density << ", " << in.surchargeAngle << ", " << in.troughAngle);
        expectPureMatchesRecord(in, search);
        if (HasFailure()) {
            break;
        }
    }
}

TEST_F(CapacityTableTest, ThePureFunctionsLeaveTheRecordAlone) {
    runSizing("200", "1", "1.25", "20");
    const SizingState before = sizingState;
    SizingInputs other{5000, 3, 0.7L, 15, 45};
    modelForWidth(other, 1200);
    capacityTable(other);
    speedToCarry(other, 2000);
    other.surchargeAngle = 0;
    EXPECT_THROW(capacityTable(other), ArithmeticFault);
    EXPECT_EQ(std::memcmp(&before, &sizingState, sizeof before), 0);
}

TEST_F(CapacityTableTest, FaultsComeFromTheSameStepAsTheSearch) {
    SizingInputs in = startupInputs();
    in.surchargeAngle = 0;
    EXPECT_EQ(faultOf([&] { capacityTable(in); }), kDivisionByZero);
    EXPECT_EQ(faultOf([&] { modelForWidth(in, 500); }), kDivisionByZero);
    in = startupInputs();
    in.beltSpeed = 1e4000L;
    in.density = 1e4000L;
    EXPECT_EQ(faultOf([&] { capacityTable(in); }), kOverflow);
    // Density 0: every capacity is 0 and nothing qualifies, without a fault.
    in = startupInputs();
    in.density = 0;
    const CapacityTable zero = capacityTable(in);
    EXPECT_EQ(zero.selectedWidth, 0);
    for (const CapacityRow& row : zero.rows) {
        EXPECT_EQ(row.capacity, 0);
        EXPECT_GT(row.crossSectionArea, 0);
    }
}

// Above the speed a width needs, it carries the requirement; at or below, it does not.
TEST_F(CapacityTableTest, SpeedToCarryIsWhereTheWidthStartsToQualify) {
    SizingInputs in = startupInputs();
    in.requiredCapacity = 5000; // beyond a 2000 mm belt at 1 m/s
    ASSERT_EQ(capacityTable(in).selectedWidth, 0);
    for (const std::int32_t B : {2000, 1400, 500}) {
        SCOPED_TRACE(B);
        const Real v = speedToCarry(in, B);
        EXPECT_GT(v, 1);
        SizingInputs faster = in;
        faster.beltSpeed = v * (1 + 1e-15L);
        EXPECT_GT(modelForWidth(faster, B).capacity, in.requiredCapacity);
        SizingInputs slower = in;
        slower.beltSpeed = v * (1 - 1e-15L);
        EXPECT_LT(modelForWidth(slower, B).capacity, in.requiredCapacity);
    }
    in.beltSpeed = speedToCarry(in, 2000) * (1 + 1e-15L);
    EXPECT_EQ(capacityTable(in).selectedWidth, 2000);
    // 200 t/h on an 800 mm belt: 200 / 307.66 m/s.
    EXPECT_NEAR(speedToCarry(startupInputs(), 800), 200 / 307.66L, 1e-5L);
    in.density = 0;
    EXPECT_EQ(faultOf([&] { speedToCarry(in, 800); }), kDivisionByZero);
}

// What "----" means, in the one wording every output uses: the widest belt's capacity and
// the speed at which it would carry the load (rounded up, so it does carry it), in the
// program's decimal separator; without the speed where the model gives none.
TEST(NoWidthExplanation, NamesTheWidestAndTheSpeedThatCarries) {
    struct Case {
        const char* name;
        Real capacity;
        Real density;
        char32_t separator;
        const char* expected;
    };
    const Case cases[] = {
        {"5000 t/h", 5000, 1.25L, U'.',
         "No standard width carries 5000 t/h at these inputs: the widest, 2000 mm, carries "
         "2109.58 t/h, and would carry it at a belt speed of 2.38 m/s"},
        {"decimal comma", 5000, 1.25L, U',',
         "No standard width carries 5000 t/h at these inputs: the widest, 2000 mm, carries "
         "2109,58 t/h, and would carry it at a belt speed of 2,38 m/s"},
        {"no speed carries it", 200, 0, U'.',
         "No standard width carries 200 t/h at these inputs: the widest, 2000 mm, carries "
         "0.00 t/h"},
    };
    const char32_t saved = decimalSeparator();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setDecimalSeparator(c.separator);
        SizingInputs in = startupInputs();
        in.requiredCapacity = c.capacity;
        in.density = c.density;
        const CapacityTable table = capacityTable(in);
        ASSERT_EQ(table.selectedWidth, 0);
        EXPECT_EQ(noWidthExplanation(in, table), c.expected);
    }
    setDecimalSeparator(saved);
    // The speed carries the load, a hundredth less does not.
    SizingInputs in = startupInputs();
    in.requiredCapacity = 5000;
    in.beltSpeed = 2.38L;
    EXPECT_EQ(capacityTable(in).selectedWidth, 2000);
    in.beltSpeed = 2.37L;
    EXPECT_EQ(capacityTable(in).selectedWidth, 0);
}

// The fill every view of the table shows (window, report, command line): a share only
// where the capacity carries something and the share is a number.
TEST(FillPercent, IsAShareOnlyWhereThereIsOne) {
    constexpr Real inf = std::numeric_limits<Real>::infinity();
    constexpr Real nan = std::numeric_limits<Real>::quiet_NaN();
    struct Case {
        Real required, capacity;
        std::optional<Real> fill;
    };
    const Case cases[] = {
        {200, 400, 50}, {200, 200, 100},  {0, 307.66L, 0}, {-100, 200, -50},
        {200, 0, {}},   {200, -0.0L, {}}, {200, -5, {}},   {200, nan, {}},
        {inf, 200, {}}, {nan, 200, {}},   {200, inf, 0},   {1e4000L, 1e-4000L, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.required << " / " << c.capacity);
        EXPECT_EQ(fillPercent(c.required, c.capacity), c.fill);
    }
}

} // namespace
} // namespace beltsizer
