// SPDX-License-Identifier: GPL-3.0-or-later
#include "materials/page_geometry.h"

#include "materials/materials_layout.h"

namespace beltsizer::materials {

// Maps a row's index in the file to a page, group and slot, and a slot to pixels; the right group
// starts at 4 + 331 + 9 = 344.
double groupLeft(std::size_t group) {
    return group == 0 ? kMargin : kMargin + kGroupWidth + kGutter;
}

Box rowSlot(std::size_t group, std::size_t slot) {
    return {groupLeft(group), kRowsTop + kRowHeight * static_cast<double>(slot), kGroupWidth,
            kRowHeight};
}

std::vector<RowPlace> placeRows(std::size_t rowCount) {
    std::vector<RowPlace> places;
    places.reserve(rowCount);
    const auto pages = paginate(rowCount, kPageCount, kRowsPerGroup);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // Left before right keeps places[i] the place of file row i.
        for (std::size_t i = 0; i < pages[p].left.count; ++i)
            places.push_back({p, 0, i});
        for (std::size_t i = 0; i < pages[p].right.count; ++i)
            places.push_back({p, 1, i});
    }
    return places;
}

} // namespace beltsizer::materials
