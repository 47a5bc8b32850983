// SPDX-License-Identifier: GPL-3.0-or-later
// Figures in the drive's messages and warnings: always with "." and independent of the
// locale, integer parts of five digits or more grouped by three with a space ("20 000",
// but "5000"), as the published tables write them.
#pragma once

#include "numbers/number_text.h"

#include <string>

namespace beltsizer::drive {

inline constexpr NumberStyle kDriveNumbers{
    .grouped = true,
    .words = {"not a number", "not a number", "infinity", "-infinity"},
    .plainShortest = true};

// The shortest text that reads back to x ("2", "0.35", "20 000"); plain decimals but at
// the extremes.
inline std::string shortestText(double x) {
    return beltsizer::shortestText(x, kDriveNumbers);
}
// x rounded to the given number of decimals ("3.50", "812").
inline std::string fixedText(double x, int decimals) {
    return beltsizer::fixedText(x, decimals, kDriveNumbers);
}

} // namespace beltsizer::drive
