// SPDX-License-Identifier: GPL-3.0-or-later
// The capacity of every standard width at each trough angle, for 1.25 t/m³, a surcharge
// of 20° and 1 m/s: in hundredths of t/h, widest first (the order of StandardBeltWidths),
// with the width the search selects for 200 t/h. The one copy of these values; the tests
// of the model, the record and the pure table all take their expectations from it.
#pragma once

#include <array>
#include <cstdint>

namespace beltsizer::testing_values {

struct CapacityValues {
    int trough;                      // degrees
    std::array<long, 9> centiTonnes; // widest first
    std::int32_t selectedFor200;     // mm
};

inline constexpr std::array<CapacityValues, 6> kCapacityValues{{
    {20, {166499, 133963, 104961, 79491, 57554, 39150, 24278, 15443, 8595}, 800},
    {25, {183711, 147808, 115804, 87699, 63493, 43185, 26777, 17029, 9474}, 800},
    {30, {198596, 159786, 125190, 94808, 68641, 46687, 28948, 18410, 10242}, 800},
    {35, {210958, 169739, 132995, 100725, 72930, 49611, 30766, 19569, 10889}, 800},
    {40, {220659, 177556, 139131, 105384, 76315, 51923, 32209, 20494, 11410}, 650},
    {45, {227618, 183172, 143549, 108746, 78765, 53605, 33267, 21176, 11798}, 650},
}};

} // namespace beltsizer::testing_values
