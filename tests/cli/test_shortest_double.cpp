// SPDX-License-Identifier: GPL-3.0-or-later
// The fast shortest text of a double against std::to_chars, byte for byte: the edges of
// each layout and of the range it handles itself, then millions of random doubles, of
// random bits and of the short decimals a list of duties is made of.
#include "cli/shortest_double.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using beltsizer::cli::kShortestDoubleMax;
using beltsizer::cli::writeShortestDouble;

std::string fast(double x) {
    char buffer[kShortestDoubleMax];
    return std::string(buffer, writeShortestDouble(buffer, x));
}

std::string reference(double x) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
}

// Counts the differences and shows the first few.
void expectSame(double x, int& mismatches) {
    const std::string got = fast(x);
    const std::string want = reference(x);
    if (got != want && ++mismatches <= 10) {
        ADD_FAILURE() << "bits " << std::bit_cast<std::uint64_t>(x) << ": " << got << " instead of "
                      << want;
    }
}

using limits = std::numeric_limits<double>;

std::vector<double> edges() {
    std::vector<double> values{0.0,
                               1.0,
                               0.1,
                               0.3,
                               2.5,
                               10464,
                               123000,
                               1e15,
                               1e16,
                               1e21,
                               1e22,
                               1e23,
                               1e-5,
                               1e-6,
                               1e-7,
                               0.0001234,
                               123456.789,
                               9007199254740991.0,
                               9007199254740992.0,
                               9007199254740993.0,
                               1.2345678901234568e20,
                               0x1p-1022,
                               0x1p-1074,
                               std::nextafter(0x1p-1022, 0.0),
                               limits::max(),
                               limits::infinity(),
                               limits::quiet_NaN(),
                               5e-324,
                               1.7976931348623157e308,
                               2.2250738585072014e-308};
    // Each power of ten and its neighbours: where the layout changes.
    for (int p = -320; p <= 308; ++p) {
        const double x = std::pow(10.0, p);
        values.insert(values.end(),
                      {x, std::nextafter(x, 0.0), std::nextafter(x, limits::infinity()), x * 1.5,
                       x * 9.999999999999999});
    }
    // The powers of two, among them the ends of the range handled without to_chars.
    for (int p = -1074; p <= 1023; ++p) {
        const double x = std::ldexp(1.0, p);
        values.insert(values.end(),
                      {x, std::nextafter(x, 0.0), std::nextafter(x, limits::infinity())});
    }
    return values;
}

TEST(ShortestDouble, WritesTheEdgesAsToChars) {
    int mismatches = 0;
    for (const double x : edges()) {
        expectSame(x, mismatches);
        expectSame(-x, mismatches);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ShortestDouble, WritesRandomBitsAsToChars) {
    std::mt19937_64 random(2024);
    int mismatches = 0;
    for (int i = 0; i < 2'000'000; ++i) {
        expectSame(std::bit_cast<double>(random()), mismatches);
    }
    EXPECT_EQ(mismatches, 0);
}

// Results of arithmetic on short decimals (a speed times a density, a force over a width):
// mostly full-precision texts, some short, many ties of length between the layouts.
TEST(ShortestDouble, WritesComputedFiguresAsToChars) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> mantissa(0, 999'999);
    std::uniform_int_distribution<int> power(-12, 18);
    int mismatches = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const double a = mantissa(random) * std::pow(10.0, power(random));
        const double b = mantissa(random) / 1000.0 + 0.001;
        expectSame(a, mismatches);
        expectSame(a / b, mismatches);
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
