// SPDX-License-Identifier: GPL-3.0-or-later
// Every number the program writes becomes text here: fixed texts rounded to a number of
// decimals, shortest texts that read back to the same value, and the general form of the
// windows' fields. A NumberStyle says how the text looks to its reader (the decimal
// separator, grouping, the words for the values that are not finite); the digits are the
// same for every reader and never depend on the C library's locale.
#pragma once

#include "numbers/numbers.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace beltsizer {

// What is written for the values that are not finite.
struct NonFiniteWords {
    std::string_view notANumber;
    std::string_view negativeNotANumber;
    std::string_view infinity;
    std::string_view negativeInfinity;
};

struct NumberStyle {
    // The decimal separator.
    char32_t decimal = U'.';
    // An integer part of five digits or more in groups of three with a space between
    // ("20 000", but "5000"), as the published tables write figures.
    bool grouped = false;
    // As std::to_chars writes them.
    NonFiniteWords words{"nan", "-nan", "inf", "-inf"};
    // Fixed texts of this magnitude and more are written in the exponent form of
    // generalText ("1.5E20") instead of a long row of digits.
    Real longestFixed = std::numeric_limits<Real>::infinity();
    // Shortest texts in plain decimals from 10^-6 to below 10^15 ("0.000012", "20000"),
    // rather than the shorter of the plain and the exponent form ("1.2e-05", "20000").
    bool plainShortest = false;

    // The same style with another decimal separator.
    constexpr NumberStyle withDecimal(char32_t separator) const {
        NumberStyle style = *this;
        style.decimal = separator;
        return style;
    }
};

// For programs (files, JSON, the command line's text): "." and std::to_chars' own texts.
inline constexpr NumberStyle kProgramNumbers{};

// The windows' fixed figures: the decimal separator of the locale (numbers.h), "–" for a
// value that is not finite and the exponent form from 10^15 on.
NumberStyle windowNumbers();

// x rounded to `decimals` (0 to 20) decimals, ties to even on the exact value of x ("3.50",
// "812"). Never "-0": a value that rounds to zero is written without a sign.
std::string fixedText(Real x, int decimals, const NumberStyle& style);

// The shortest text that reads back to exactly x, the nearest of them where there are
// several; "-0" for negative zero, since it reads back to it.
std::string shortestText(Real x, const NumberStyle& style);
std::string shortestText(double x, const NumberStyle& style);

// The room writeShortest needs.
inline constexpr std::size_t kShortestRoom = 64;
// shortestText(x, style) written from `first`, which has room for kShortestRoom
// characters, without allocating; returns the end. For the long lists, whose rows each
// write some thirty figures.
char* writeShortest(char* first, double x, const NumberStyle& style);

// The general form of the windows' fields: at most 15 significant digits, plain from 1E-5 up
// to below 1E15 and in the exponent form outside ("1.5E20", "2E-7"), trailing zeros
// dropped; "NAN", "INF" and "-INF" for the values that are not finite. With the decimal
// separator of the locale, or the given one for texts that do not go to the windows.
std::string formatGeneral(Real x);
std::string formatGeneral(Real x, char32_t separator);

} // namespace beltsizer
