// SPDX-License-Identifier: GPL-3.0-or-later
// The published tables the drive uses, typed here a second time from their sources (belt
// makers' design manuals, DIN 22101 / 22107, the idler maker's catalogue, IEC 60072-1)
// and compared with the program's entry by entry, so that a mistyped figure in either copy
// shows. A series (motors, belt ratings) is checked at each entry and just above the one
// before it, which is where a wrong entry would change the answer.
#include "drive/drive_tables.h"
#include "drive/input_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace beltsizer::drive {
namespace {

constexpr std::array<std::int32_t, 9> kWidths{500, 650, 800, 1000, 1200, 1400, 1600, 1800, 2000};
using ByWidth = std::array<double, 9>;

TEST(PublishedTables, LengthCoefficientAtEveryTableLength) {
    struct Entry {
        double length;
        double coefficient;
    };
    const std::vector<Entry> table{
        {3, 9.0},     {4, 7.6},     {5, 6.6},     {6, 5.9},    {8, 5.1},     {10, 4.5},
        {13, 4.0},    {16, 3.6},    {20, 3.2},    {25, 2.9},   {32, 2.6},    {40, 2.4},
        {50, 2.2},    {63, 2.0},    {80, 1.92},   {90, 1.86},  {100, 1.78},  {120, 1.70},
        {140, 1.63},  {150, 1.58},  {160, 1.56},  {180, 1.50}, {200, 1.45},  {250, 1.38},
        {300, 1.31},  {350, 1.27},  {400, 1.25},  {450, 1.22}, {500, 1.20},  {550, 1.18},
        {600, 1.17},  {700, 1.14},  {800, 1.12},  {900, 1.10}, {1000, 1.09}, {1500, 1.06},
        {2000, 1.05}, {2500, 1.04}, {5000, 1.03},
    };
    for (const Entry& e : table) {
        EXPECT_EQ(lengthCoefficientFor(e.length), e.coefficient) << "L = " << e.length << " m";
    }
    // Halfway between two lengths, halfway between their coefficients: a length typed
    // wrongly moves the line between its neighbours.
    for (std::size_t i = 1; i < table.size(); ++i) {
        const double mid = (table[i - 1].length + table[i].length) / 2;
        EXPECT_NEAR(lengthCoefficientFor(mid),
                    (table[i - 1].coefficient + table[i].coefficient) / 2, 1e-12)
            << "L = " << mid << " m";
    }
}

TEST(PublishedTables, CentreRollLengthByWidth) {
    const std::array<double, 9> millimetres{200, 250, 315, 380, 465, 530, 600, 670, 750};
    for (std::size_t i = 0; i < kWidths.size(); ++i) {
        EXPECT_EQ(centreRollLength(kWidths[i]), millimetres[i] / 1000) << kWidths[i] << " mm";
    }
}

TEST(PublishedTables, IdlerSpacingAndBeltMassByWidth) {
    const ByWidth carryLight{1.35, 1.2, 1.2, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}; // ρ < 0.6 t/m³
    const ByWidth carryHeavy{1.2, 1.1, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};  // ρ ≥ 0.6 t/m³
    const ByWidth ret{3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 2.4};
    const ByWidth beltMass{5, 6.5, 8.5, 13, 15.5, 18, 25, 30, 33};
    for (std::size_t i = 0; i < kWidths.size(); ++i) {
        SCOPED_TRACE(kWidths[i]);
        EXPECT_EQ(carrySpacingFor(kWidths[i], 0.59), carryLight[i]);
        EXPECT_EQ(carrySpacingFor(kWidths[i], 0.6), carryHeavy[i]);
        EXPECT_EQ(returnSpacingFor(kWidths[i]), ret[i]);
        EXPECT_EQ(beltMassFor(kWidths[i]), beltMass[i]);
    }
}

// Roll diameter by width (89 mm for 500–650, 108 for 800–1000, 133 for 1200–1400, 159 for
// 1600–2000) and the rotating mass per metre of roll by diameter.
TEST(PublishedTables, IdlerMassEstimateByRollDiameter) {
    const std::array<int, 9> diameter{89, 89, 108, 108, 133, 133, 159, 159, 159};
    const auto perMetre = [](int d) {
        switch (d) {
        case 89:
            return 8.5;
        case 108:
            return 11.5;
        case 133:
            return 16.0;
        default:
            return 22.0;
        }
    };
    for (std::size_t i = 0; i < kWidths.size(); ++i) {
        EXPECT_NEAR(idlerMassEstimate(kWidths[i]), perMetre(diameter[i]) * 1.15 * kWidths[i] / 1000,
                    1e-12)
            << kWidths[i] << " mm";
    }
}

TEST(PublishedTables, SpeedLimitByWidthAndClass) {
    const std::array<ByWidth, 4> limits{{
        {2.62, 3.35, 3.35, 4.19, 4.19, 4.19, 4.19, 4.19, 5.24}, // A
        {2.62, 2.62, 3.35, 3.35, 3.35, 3.35, 4.19, 4.19, 4.19}, // B
        {2.09, 2.62, 2.62, 3.35, 3.35, 3.35, 3.35, 3.35, 3.35}, // C
        {1.68, 1.68, 2.09, 2.09, 2.62, 3.35, 3.35, 3.35, 3.35}, // D
    }};
    const std::array<MaterialClass, 4> classes{MaterialClass::A, MaterialClass::B, MaterialClass::C,
                                               MaterialClass::D};
    for (std::size_t c = 0; c < classes.size(); ++c) {
        for (std::size_t i = 0; i < kWidths.size(); ++i) {
            EXPECT_EQ(speedLimitFor(kWidths[i], classes[c]), limits[c][i])
                << "class " << materialClassName(classes[c]) << ", " << kWidths[i] << " mm";
        }
    }
}

// Each entry is its own rating, and a figure just above the entry before it rounds up to it.
template <std::size_t N, class Rating>
void expectSeries(const std::array<double, N>& series, Rating ratingFor) {
    for (std::size_t i = 0; i < N; ++i) {
        EXPECT_EQ(ratingFor(series[i]), series[i]);
        const double above = i == 0 ? 0 : std::nextafter(series[i - 1], series[i]);
        EXPECT_EQ(ratingFor(above), series[i]) << above;
    }
    EXPECT_EQ(ratingFor(std::nextafter(series[N - 1], 2 * series[N - 1])), std::nullopt);
}

TEST(PublishedTables, MotorRatingsAndBeltRatingClasses) {
    const std::array<double, 36> motors{0.37, 0.55, 0.75, 1.1,  1.5, 2.2, 3,   4,   5.5,
                                        7.5,  11,   15,   18.5, 22,  30,  37,  45,  55,
                                        75,   90,   110,  132,  160, 200, 250, 315, 355,
                                        400,  450,  500,  560,  630, 710, 800, 900, 1000};
    expectSeries(motors, motorRatingFor);
    EXPECT_EQ(kLargestMotor, motors.back());
    const std::array<double, 12> belts{250,  315,  400,  500,  630,  800,
                                       1000, 1250, 1600, 2000, 2500, 3150};
    expectSeries(belts, beltRatingFor);
    EXPECT_EQ(kStrongestTextileBelt, belts.back());
}

std::vector<double> presetValues(DriveInput input) {
    std::vector<double> values;
    for (const InputPreset& preset : inputRow(input).presets) {
        values.push_back(preset.value);
    }
    return values;
}

TEST(PublishedTables, PresetsAndPulleySeries) {
    EXPECT_EQ(presetValues(DriveInput::FrictionFactor),
              (std::vector<double>{0.016, 0.020, 0.025, 0.030, 0.012}));
    EXPECT_EQ(presetValues(DriveInput::Wrap),
              (std::vector<double>{180, 200, 210, 220, 240, 360, 420}));
    EXPECT_EQ(presetValues(DriveInput::PulleyDiameter),
              (std::vector<double>{200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1400, 1600, 1800,
                                   2000}));
    // Bare steel, rubber, polyurethane and ceramic lagging: dry, wet and clean, wet and dirty.
    EXPECT_EQ(presetValues(DriveInput::PulleyFriction),
              (std::vector<double>{0.35, 0.10, 0.05, 0.40, 0.35, 0.25, 0.35, 0.35, 0.20, 0.40, 0.35,
                                   0.35}));
}

// 3 (few) or 5 (all) times the lump up to 20° of surcharge, 6 or 10 from 30°, linear
// between.
TEST(PublishedTables, LumpFactorAtTheEndsOfItsLine) {
    for (const double surcharge : {0.0, 10.0, 20.0}) {
        EXPECT_EQ(lumpWidthFactor(surcharge, LumpShare::Few), 3) << surcharge;
        EXPECT_EQ(lumpWidthFactor(surcharge, LumpShare::All), 5) << surcharge;
    }
    for (const double surcharge : {30.0, 35.0, 45.0}) {
        EXPECT_EQ(lumpWidthFactor(surcharge, LumpShare::Few), 6) << surcharge;
        EXPECT_EQ(lumpWidthFactor(surcharge, LumpShare::All), 10) << surcharge;
    }
    EXPECT_EQ(lumpWidthFactor(25, LumpShare::Few), 4.5);
    EXPECT_EQ(lumpWidthFactor(25, LumpShare::All), 7.5);
}

} // namespace
} // namespace beltsizer::drive
