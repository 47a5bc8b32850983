// SPDX-License-Identifier: GPL-3.0-or-later
// Figures in the drive's messages and warnings: always with "." and independent of the
// locale, integer parts of five digits or more grouped by three with a space ("20 000",
// but "5000"), as the published tables write them.
#pragma once

#include <string>

namespace beltsizer::drive {

// The shortest text that reads back to x ("2", "0.35", "20 000"); "infinity", "-infinity"
// and "not a number" for the non-finite values.
std::string shortestText(double x);
// x rounded to the given number of decimals ("3.50", "812"), grouped alike.
std::string fixedText(double x, int decimals);

} // namespace beltsizer::drive
