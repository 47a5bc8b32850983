// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's model capacities that the ISO 5048 difference compares with, kept for the
// next drives: a list of duties computes a drive per row, the rows of a plant's list repeat
// their speeds, densities, angles and widths, and running the width model again is a tenth
// of a drive's cost. A fixed number of places, so the memory stays the same however long
// the list.
#pragma once

#include "drive/iso_capacity.h"

#include <array>
#include <cstdint>

namespace beltsizer::drive {

class ProgramCapacities {
public:
    // programCapacity(in, width), bit for bit.
    double capacity(const IsoSection& in, std::int32_t width);

private:
    struct Kept {
        IsoSection section;
        std::int32_t width = 0; // 0: nothing kept
        double capacity = 0;
    };
    std::array<Kept, 4096> kept_{};
};

} // namespace beltsizer::drive
