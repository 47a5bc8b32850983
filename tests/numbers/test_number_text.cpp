// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts: the shortest text of a double against std::to_chars, byte for byte
// (the edges of each layout, then millions of random doubles, of random bits and of the
// short decimals a list of duties is made of), and each part of a style on the values
// where it shows: rounding to zero, grouping, separators, the values that are not finite,
// the ends of the plain form.
#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace beltsizer {
namespace {

std::string fast(double x) {
    char buffer[kShortestRoom];
    return std::string(buffer, writeShortest(buffer, x, kProgramNumbers));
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

// The same digits with another separator: only the point changes.
TEST(ShortestDouble, WritesTheSeparatorOfTheStyle) {
    const NumberStyle comma = kProgramNumbers.withDecimal(U',');
    for (const double x : edges()) {
        std::string want = reference(x);
        std::replace(want.begin(), want.end(), '.', ',');
        char buffer[kShortestRoom];
        ASSERT_EQ(std::string(buffer, writeShortest(buffer, x, comma)), want);
        ASSERT_EQ(shortestText(x, comma), want);
    }
}

// The shortest text that reads back exactly: no digit more than needed, none fewer.
TEST(ShortestReal, IsShortestAndReadsBack) {
    const std::vector<std::pair<Real, std::string>> cases = {
        {160, "160"},
        {1.25L, "1.25"},
        {0.1L, "0.1"},
        {1.0L / 3, "0.33333333333333333334"},
        {1e20L, "1e+20"},
        {-0.0L, "-0"},
        {std::numeric_limits<Real>::denorm_min(), "4e-4951"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(shortestText(value, kProgramNumbers), text);
    }
}

constexpr NumberStyle kGrouped{.grouped = true, .plainShortest = true};

struct FixedCase {
    Real x;
    int decimals;
    NumberStyle style;
    std::string text;
};

TEST(FixedText, RoundsAndWritesTheStyle) {
    const NumberStyle comma = kProgramNumbers.withDecimal(U',');
    const NumberStyle arabic = kProgramNumbers.withDecimal(U'\u066b');
    const std::vector<FixedCase> cases{
        {3.5L, 2, kProgramNumbers, "3.50"},
        {811.6L, 0, kProgramNumbers, "812"},
        {0.125L, 2, kProgramNumbers, "0.12"}, // a tie on the exact value goes to even
        {0.375L, 2, kProgramNumbers, "0.38"},
        // Never "-0", however the value gets to zero.
        {-0.001L, 2, kProgramNumbers, "0.00"},
        {-0.0L, 0, kProgramNumbers, "0"},
        {-0.4L, 0, kProgramNumbers, "0"},
        {-1e-300L, 3, kGrouped, "0.000"},
        {-0.006L, 2, kProgramNumbers, "-0.01"},
        {-0.5L, 0, kProgramNumbers, "0"}, // a tie, to the even 0
        // Separators of one and of several bytes.
        {3.5L, 2, comma, "3,50"},
        {-1234.5L, 1, arabic, "-1234\u066b5"},
        {12, 0, comma, "12"},
        // Groups of three from five digits on, the sign and the fraction left alone.
        {1234.5L, 1, kGrouped, "1234.5"},
        {12345.678L, 1, kGrouped, "12 345.7"},
        {-123456, 0, kGrouped, "-123 456"},
        {1234567.891L, 2, kGrouped, "1 234 567.89"},
        {99999.5L, 0, kGrouped, "100 000"},
        // More decimals than the twenty the texts hold are twenty.
        {1, 25, kProgramNumbers, "1.00000000000000000000"},
        {1, -3, kProgramNumbers, "1"},
        // The largest values in full, where the style has no exponent form.
        {0x1p100L, 0, kProgramNumbers, "1267650600228229401496703205376"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(fixedText(c.x, c.decimals, c.style), c.text) << static_cast<double>(c.x);
    }
}

TEST(FixedText, WindowsTurnToTheExponentFormFrom1E15) {
    setDecimalSeparator(U',');
    const NumberStyle window = windowNumbers();
    setDecimalSeparator(U'.');
    EXPECT_EQ(fixedText(999999999999999.4L, 0, window), "999999999999999");
    EXPECT_EQ(fixedText(1e15L, 2, window), "1E15");
    EXPECT_EQ(fixedText(-1.5e20L, 2, window), "-1,5E20");
    EXPECT_EQ(fixedText(2.25L, 1, window), "2,2");
}

TEST(NumberText, WritesTheStylesWordsForValuesThatAreNotFinite) {
    constexpr Real inf = std::numeric_limits<Real>::infinity();
    constexpr Real nan = std::numeric_limits<Real>::quiet_NaN();
    const NumberStyle words{.words = {"none", "minus none", "endless", "minus endless"}};
    for (const NumberStyle& style : {kProgramNumbers, words, windowNumbers()}) {
        const NonFiniteWords& w = style.words;
        EXPECT_EQ(fixedText(inf, 2, style), w.infinity);
        EXPECT_EQ(fixedText(-inf, 2, style), w.negativeInfinity);
        EXPECT_EQ(fixedText(nan, 2, style), w.notANumber);
        EXPECT_EQ(fixedText(-nan, 2, style), w.negativeNotANumber);
        EXPECT_EQ(shortestText(inf, style), w.infinity);
        EXPECT_EQ(shortestText(static_cast<double>(-inf), style), w.negativeInfinity);
        EXPECT_EQ(shortestText(static_cast<double>(nan), style), w.notANumber);
    }
    EXPECT_EQ(formatGeneral(nan), "NAN");
    EXPECT_EQ(formatGeneral(-inf), "-INF");
}

// Plain decimals from 10^-6 to below 10^15, the exponent form beyond, and each grouped.
TEST(ShortestText, PlainStylesKeepPlainDecimalsBetweenTheirEnds) {
    const std::vector<std::pair<double, std::string>> cases{
        {1e-6, "0.000001"},
        {9.5e-7, "9.5e-07"},
        {123456.25, "123 456.25"},
        {1e14, "100 000 000 000 000"},
        {1e15, "1e+15"},
        {-2e20, "-2e+20"},
        {0.0, "0"},
        {-0.0, "-0"},
    };
    for (const auto& [x, text] : cases) {
        EXPECT_EQ(shortestText(x, kGrouped), text) << x;
    }
    // Without the plain form, the shorter of the two as to_chars writes it.
    EXPECT_EQ(shortestText(1e14, kProgramNumbers), "1e+14");
}

} // namespace
} // namespace beltsizer
