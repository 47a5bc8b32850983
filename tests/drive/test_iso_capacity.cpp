// SPDX-License-Identifier: GPL-3.0-or-later
// The ISO 5048 capacity: the published section on an incline, the slope factor's three
// regions, and the comparison with the engine's own capacity of each width.
#include "drive/iso_capacity.h"

#include "drive/drive_warning.h"
#include "drive/sizing_figures.h"

#include "engine/capacity_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace beltsizer::drive {
namespace {

// v·ρ·3600 = 1, so that the capacity reads as the effective section in m².
constexpr IsoSection kUnitFlow{1, 1.0 / 3600, 20, 45};

// 1600 mm belt, l_3 = 600 mm, λ = 45°, θ = 20°, δ = 15°: 0.2988 m² (published as 0.299).
TEST(IsoCapacity, PublishedSectionOnAnIncline) {
    const IsoCapacity iso = isoCapacity(kUnitFlow, 1600, 15, 1);
    ASSERT_TRUE(iso.capacity);
    EXPECT_NEAR(*iso.capacity, 0.2988, 0.00005);
    // The parts as worked by hand: b = 1.39 m, (b − l_3) = 0.79 m.
    EXPECT_NEAR(iso.surchargeArea,
                std::pow(0.6 + 0.79 * std::sqrt(0.5), 2) * std::tan(20 * M_PI / 180) / 6, 1e-12);
    EXPECT_NEAR(iso.troughArea, (0.6 + 0.395 * std::sqrt(0.5)) * (0.395 * std::sqrt(0.5)), 1e-12);
    EXPECT_NEAR(*iso.slopeFactor * (iso.surchargeArea + iso.troughArea), *iso.capacity, 1e-12);
}

TEST(IsoCapacity, SlopeFactorByIncline) {
    struct Case {
        double surcharge;
        double incline;
        bool exists;
        bool one;
    };
    const std::vector<Case> cases{
        {20, 0, true, true},       {0, 0, true, true},      {20, 10, true, false},
        {20, -10, true, false},    {20, 20, true, false},   {20, -20, true, false},
        {20, 20.01, false, false}, {20, -25, false, false}, {0, 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "θ " << c.surcharge << " δ " << c.incline);
        IsoSection in = kUnitFlow;
        in.surchargeAngle = c.surcharge;
        const IsoCapacity iso = isoCapacity(in, 1000, c.incline, 1);
        ASSERT_EQ(iso.slopeFactor.has_value(), c.exists);
        EXPECT_EQ(iso.capacity.has_value(), c.exists);
        EXPECT_EQ(iso.differencePercent.has_value(), c.exists);
        if (c.exists) {
            EXPECT_GT(*iso.slopeFactor, 0);
            EXPECT_LE(*iso.slopeFactor, 1);
            EXPECT_EQ(*iso.slopeFactor == 1, c.one);
        }
    }
}

// At δ = ±θ the surcharge is lost entirely: the trough part alone carries; the sign of the
// incline does not matter.
TEST(IsoCapacity, AtTheSurchargeAngleOnlyTheTroughCarries) {
    const IsoCapacity up = isoCapacity(kUnitFlow, 1200, 20, 1);
    const IsoCapacity down = isoCapacity(kUnitFlow, 1200, -20, 1);
    ASSERT_TRUE(up.capacity && down.capacity);
    EXPECT_NEAR(*up.capacity, up.troughArea, 1e-12);
    EXPECT_EQ(*up.capacity, *down.capacity);
    const IsoCapacity down10 = isoCapacity(kUnitFlow, 1200, -10, 1);
    EXPECT_EQ(*isoCapacity(kUnitFlow, 1200, 10, 1).capacity, *down10.capacity);
}

TEST(IsoCapacity, CapacityScalesWithSpeedAndDensityAndComparesInPercent) {
    const IsoSection in{2, 1.25, 20, 35};
    const IsoCapacity unit = isoCapacity(kUnitFlow, 800, 0, 1);
    const IsoCapacity iso = isoCapacity(in, 800, 0, 400);
    ASSERT_TRUE(iso.capacity && iso.differencePercent);
    EXPECT_NEAR(*iso.capacity, 3600 * 2 * 1.25 * (iso.surchargeArea + iso.troughArea), 1e-9);
    EXPECT_NEAR(*iso.differencePercent, (*iso.capacity - 400) / 400 * 100, 1e-9);
    EXPECT_NE(unit.surchargeArea, iso.surchargeArea); // λ differs: 45° against 35°
    EXPECT_FALSE(isoCapacity(in, 800, 0, 0).differencePercent);
    EXPECT_FALSE(isoCapacity(in, 800, 0, -1).differencePercent);
}

// The table beside the width model: the nine widths in the engine's order, each compared
// with the engine's capacity of that width.
TEST(IsoCapacity, TableOfTheNineWidthsAgainstTheEngine) {
    const IsoSection in{1, 1.25, 20, 35};
    const auto table = isoCapacityTable(in, 0);
    const CapacityTable engine = capacityTable({200, 1, 1.25L, 20, 35});
    double previous = 1e9;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].width);
        EXPECT_EQ(table[i].width, StandardBeltWidths[i]);
        ASSERT_TRUE(table[i].capacity && table[i].differencePercent);
        const double program = static_cast<double>(engine.rows[i].capacity);
        EXPECT_NEAR(*table[i].differencePercent, (*table[i].capacity - program) / program * 100,
                    1e-9);
        EXPECT_LT(*table[i].capacity, previous); // widest first
        previous = *table[i].capacity;
        EXPECT_LT(std::fabs(*table[i].differencePercent), 5); // two models of one trough
    }
}

// The window's capacity view and the drive's result warn by the same test: a capacity
// equal to the requirement does not carry it, nor does one that is not a number.
TEST(IsoCapacity, ShortfallAtItsBoundary) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::optional<double> capacity;
        double required;
        bool warns;
    };
    const std::vector<Case> cases{{199.99, 200, true},
                                  {200, 200, true},
                                  {200.01, 200, false},
                                  {nan, 200, true},
                                  {std::nullopt, 200, false}};
    for (const Case& c : cases) {
        IsoCapacity iso;
        iso.width = 800;
        iso.capacity = c.capacity;
        const auto warning = isoCapacityShortfall(iso, c.required);
        ASSERT_EQ(warning.has_value(), c.warns) << c.capacity.value_or(-1);
        if (warning) {
            EXPECT_EQ(warning->kind, DriveWarningKind::IsoCapacityShort);
            EXPECT_EQ(warning->beltWidth, 800);
            EXPECT_EQ(warning->limit, c.required);
        }
    }
}

// The sizing's extended figures reach the drive and the ISO section narrowed alike.
TEST(IsoCapacity, SizingFiguresNarrowedOnce) {
    const SizingInputs sizing{200.1L, 1.1L, 1.25L, 20.3L, 35};
    const DriveInputs in = driveInputsOf(sizing, 800);
    EXPECT_EQ(in.requiredCapacity, static_cast<double>(sizing.requiredCapacity));
    EXPECT_EQ(in.beltSpeed, static_cast<double>(sizing.beltSpeed));
    EXPECT_EQ(in.density, static_cast<double>(sizing.density));
    EXPECT_EQ(in.surchargeAngle, static_cast<double>(sizing.surchargeAngle));
    EXPECT_EQ(in.troughAngle, 35.0);
    EXPECT_EQ(in.beltWidth, 800);
    EXPECT_FALSE(in.length);
    const IsoSection section = isoSectionOf(sizing);
    EXPECT_EQ(section.beltSpeed, in.beltSpeed);
    EXPECT_EQ(section.density, in.density);
    EXPECT_EQ(section.surchargeAngle, in.surchargeAngle);
    EXPECT_EQ(section.troughAngle, in.troughAngle);
}

} // namespace
} // namespace beltsizer::drive
