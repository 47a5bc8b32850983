// SPDX-License-Identifier: GPL-3.0-or-later
// The drive's tables as published, width columns in ascending order.
#include "drive/drive_tables.h"

#include <algorithm>
#include <cstddef>

namespace beltsizer::drive {

namespace {

// Every ByWidth row below follows this order, so a new width needs a new column in each of them.
constexpr std::array<std::int32_t, 9> kWidths{500, 650, 800, 1000, 1200, 1400, 1600, 1800, 2000};
using ByWidth = std::array<double, 9>;

std::size_t columnOf(std::int32_t width) {
    const auto* it = std::find(kWidths.begin(), kWidths.end(), width);
    // A width that is not listed gives index 9, which the remainder turns into 0: the index stays
    // inside the rows, but the figure is then the 500 mm one.
    return static_cast<std::size_t>(it - kWidths.begin()) % kWidths.size();
}

struct LengthPoint {
    double length;
    double coefficient;
};

// Lengths must stay ascending, because lengthCoefficientFor searches by halving.
constexpr std::array<LengthPoint, 39> kLengthCoefficients{{
    {3, 9.0},     {4, 7.6},     {5, 6.6},     {6, 5.9},     {8, 5.1},    {10, 4.5},   {13, 4.0},
    {16, 3.6},    {20, 3.2},    {25, 2.9},    {32, 2.6},    {40, 2.4},   {50, 2.2},   {63, 2.0},
    {80, 1.92},   {90, 1.86},   {100, 1.78},  {120, 1.70},  {140, 1.63}, {150, 1.58}, {160, 1.56},
    {180, 1.50},  {200, 1.45},  {250, 1.38},  {300, 1.31},  {350, 1.27}, {400, 1.25}, {450, 1.22},
    {500, 1.20},  {550, 1.18},  {600, 1.17},  {700, 1.14},  {800, 1.12}, {900, 1.10}, {1000, 1.09},
    {1500, 1.06}, {2000, 1.05}, {2500, 1.04}, {5000, 1.03},
}};

// Differs from the heavy row only up to 800 mm.
constexpr ByWidth kCarrySpacingLight{1.35, 1.2, 1.2, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
constexpr ByWidth kCarrySpacingHeavy{1.2, 1.1, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
constexpr double kLightBelow = 0.6; // t/m³
constexpr ByWidth kReturnSpacing{3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 2.4};
// Rotating mass per metre of roll length, kg/m, for the roll diameter of each width
// (89 mm up to 650, 108 up to 1000, 133 up to 1400, 159 above).
constexpr ByWidth kRollMassPerMetre{8.5, 8.5, 11.5, 11.5, 16, 16, 22, 22, 22};
// Roll length of a set as a multiple of the belt width.
constexpr double kRollLengthFactor = 1.15;
constexpr ByWidth kBeltMass{5, 6.5, 8.5, 13, 15.5, 18, 25, 30, 33};
constexpr ByWidth kCentreRoll{0.200, 0.250, 0.315, 0.380, 0.465, 0.530, 0.600, 0.670, 0.750};
// One row per material class, picked by the enumerator's numeric value, so the order of
// MaterialClass and of these rows must change together.
constexpr std::array<ByWidth, 4> kSpeedLimits{{
    {2.62, 3.35, 3.35, 4.19, 4.19, 4.19, 4.19, 4.19, 5.24},
    {2.62, 2.62, 3.35, 3.35, 3.35, 3.35, 4.19, 4.19, 4.19},
    {2.09, 2.62, 2.62, 3.35, 3.35, 3.35, 3.35, 3.35, 3.35},
    {1.68, 1.68, 2.09, 2.09, 2.62, 3.35, 3.35, 3.35, 3.35},
}};

// Ascending, and as long as its declared size: a missing value would leave a zero at the end and
// break the search. The last one must agree with kLargestMotor, as that of kBeltRatings must with
// kStrongestTextileBelt.
constexpr std::array<double, 36> kMotorRatings{
    0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3,   4,   5.5, 7.5, 11,  15,  18.5, 22,  30,  37,  45,  55,
    75,   90,   110,  132, 160, 200, 250, 315, 355, 400, 450, 500, 560,  630, 710, 800, 900, 1000};
constexpr std::array<double, 12> kBeltRatings{250,  315,  400,  500,  630,  800,
                                              1000, 1250, 1600, 2000, 2500, 3150};

template <std::size_t N>
std::optional<double> smallestNotBelow(const std::array<double, N>& series, double value) {
    // Finds the first entry not less than the value, so an exact match is kept: 7.5 kW gives 7.5,
    // 7.6 gives 11, and 1001 gives nothing. Zero or a negative value gives the smallest entry, so
    // a braking motor's power must come in as its magnitude.
    const auto* it = std::lower_bound(series.begin(), series.end(), value);
    if (it == series.end()) {
        return std::nullopt;
    }
    return *it;
}

} // namespace

double lengthCoefficientFor(double length) {
    const auto* upper =
        std::lower_bound(kLengthCoefficients.begin(), kLengthCoefficients.end(), length,
                         [](const LengthPoint& p, double l) { return p.length < l; });
    // Longer than the last entry: there is no upper neighbour to read, and the last coefficient
    // holds.
    if (upper == kLengthCoefficients.end()) {
        return kLengthCoefficients.back().coefficient;
    }
    // The first entry has no lower neighbour, so it must return before upper - 1 is formed. An
    // exact length returns the published figure untouched by rounding.
    if (upper == kLengthCoefficients.begin() || upper->length == length) {
        return upper->coefficient;
    }
    const LengthPoint& lower = *(upper - 1);
    // For 275 m the neighbours are 250 (1.38) and 300 (1.31): the share is 0.5 and C is 1.345.
    const double share = (length - lower.length) / (upper->length - lower.length);
    return lower.coefficient + (upper->coefficient - lower.coefficient) * share;
}

double carrySpacingFor(std::int32_t width, double density) {
    // A density of exactly 0.6 takes the heavy row, with the closer spacing.
    const ByWidth& row = density < kLightBelow ? kCarrySpacingLight : kCarrySpacingHeavy;
    return row[columnOf(width)];
}

double returnSpacingFor(std::int32_t width) {
    return kReturnSpacing[columnOf(width)];
}

double idlerMassEstimate(std::int32_t width) {
    // For 1000 mm: 11.5 · 1.15 · 1.0 = 13.225 kg. Dividing by 1000.0 matters, since an integer
    // division would make 800 mm zero.
    return kRollMassPerMetre[columnOf(width)] * kRollLengthFactor * (width / 1000.0);
}

double beltMassFor(std::int32_t width) {
    return kBeltMass[columnOf(width)];
}

double centreRollLength(std::int32_t width) {
    return kCentreRoll[columnOf(width)];
}

double speedLimitFor(std::int32_t width, MaterialClass materialClass) {
    return kSpeedLimits[static_cast<std::size_t>(materialClass)][columnOf(width)];
}

double lumpWidthFactor(double surchargeAngle, LumpShare lumps) {
    const bool all = lumps == LumpShare::All;
    const double flat = all ? 5 : 3;   // at 20° and below
    const double steep = all ? 10 : 6; // at 30° and above
    // The clamp keeps the factor flat outside 20° to 30°. At 25° the share is 0.5, which gives 4.5
    // for few lumps and 7.5 for all.
    const double share = std::clamp((surchargeAngle - 20) / 10, 0.0, 1.0);
    return flat + (steep - flat) * share;
}

std::optional<double> motorRatingFor(double powerKw) {
    return smallestNotBelow(kMotorRatings, powerKw);
}

std::optional<double> beltRatingFor(double strengthNmm) {
    return smallestNotBelow(kBeltRatings, strengthNmm);
}

} // namespace beltsizer::drive
