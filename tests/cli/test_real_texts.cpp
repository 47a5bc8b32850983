// SPDX-License-Identifier: GPL-3.0-or-later
// The kept texts of long double results: each is the value's own exact text, whatever a
// place held before (more values than places, in both orders, with both decimal
// separators, and 0 beside -0).
#include "cli/real_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace beltsizer::cli {
namespace {

std::string withComma(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

TEST(RealTexts, EachValueGetsItsOwnExactText) {
    std::vector<Real> values{0.0L, -0.0L, 1.0L / 3, 1e-30L, 1e30L, -2.5L};
    for (int i = 0; i < 5000; ++i) {
        values.push_back(100.0L + i / 7.0L);
    }
    RealTexts kept;
    for (const char32_t decimal : {U'.', U','}) {
        for (int round = 0; round < 2; ++round) {
            for (std::size_t k = 0; k < values.size(); ++k) {
                const Real x = values[round == 0 ? k : values.size() - 1 - k];
                const std::string want = shortestText(x, kProgramNumbers);
                ASSERT_EQ(kept.text(x, kProgramNumbers.withDecimal(decimal)),
                          decimal == U',' ? withComma(want) : want);
            }
        }
    }
}

} // namespace
} // namespace beltsizer::cli
