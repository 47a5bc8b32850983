// SPDX-License-Identifier: GPL-3.0-or-later
// Where the rows of materials.csv stand on the reference pages: the grid of the 679 × 457
// page, in its pixels. The picture generator paints the rows into these slots, and the
// program highlights them there, so a highlight always lies on its row's text.
#pragma once

#include <cstddef>
#include <vector>

namespace beltsizer::materials {

inline constexpr int kPageWidth = 679;
inline constexpr int kPageHeight = 457;
inline constexpr std::size_t kPageCount = 6;
inline constexpr std::size_t kRowsPerGroup = 14;

// Two column groups of 331 px side by side, between the page margins.
inline constexpr double kMargin = 4;
inline constexpr double kGutter = 9;
inline constexpr double kGroupWidth = (kPageWidth - 2 * kMargin - kGutter) / 2; // 331
inline constexpr double kMaterialWidth = 198;
inline constexpr double kDensityWidth = 72;
inline constexpr double kSurchargeWidth = kGroupWidth - kMaterialWidth - kDensityWidth; // 61
inline constexpr double kHeaderTop = 34;    // the column-header strip
inline constexpr double kHeaderHeight = 30; // two lines of 11 px
inline constexpr double kRowsTop = kHeaderTop + kHeaderHeight;
inline constexpr double kRowHeight = 25;
inline constexpr double kRowsBottom = kRowsTop + kRowHeight * kRowsPerGroup; // 414

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The left edge of a column group: 0 the left one, 1 the right one.
double groupLeft(std::size_t group);
// The band of a row slot across its whole group, slot 0 under the header strip.
Box rowSlot(std::size_t group, std::size_t slot);

// Where one row of the file stands.
struct RowPlace {
    std::size_t page = 0; // 0 for the first page
    std::size_t group = 0;
    std::size_t slot = 0;
    Box band() const { return rowSlot(group, slot); }
};

// The places of rowCount rows, in file order, as paginate spreads them over the pages.
// Throws DataError if they do not fit.
std::vector<RowPlace> placeRows(std::size_t rowCount);

} // namespace beltsizer::materials
