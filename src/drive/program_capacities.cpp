// SPDX-License-Identifier: GPL-3.0-or-later
#include "drive/program_capacities.h"

#include <bit>
#include <cstring>

namespace beltsizer::drive {

namespace {

// Both the hash and the comparison go through these bits, so they agree on what counts as equal:
// 0.0 and -0.0 are different inputs.
std::uint64_t bitsOf(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

std::size_t hashOf(const IsoSection& in, std::int32_t width) {
    std::uint64_t h = static_cast<std::uint64_t>(width);
    for (const double x : {in.beltSpeed, in.density, in.surchargeAngle, in.troughAngle}) {
        h = (h ^ bitsOf(x)) * 0x9E3779B97F4A7C15ULL;
        // Brings high bits down, because the place is taken from the low bits of the hash.
        h ^= h >> 29;
    }
    return static_cast<std::size_t>(h);
}

// The bits, not the values: the model is kept for exactly the inputs it ran on.
bool sameSection(const IsoSection& a, const IsoSection& b) {
    return bitsOf(a.beltSpeed) == bitsOf(b.beltSpeed) && bitsOf(a.density) == bitsOf(b.density) &&
           bitsOf(a.surchargeAngle) == bitsOf(b.surchargeAngle) &&
           bitsOf(a.troughAngle) == bitsOf(b.troughAngle);
}

} // namespace

double ProgramCapacities::capacity(const IsoSection& in, std::int32_t width) {
    // Each input has just one possible place. Another input that lands there overwrites it, which
    // costs a new model run but never gives a wrong capacity, since width and section are checked
    // first.
    Kept& kept = kept_[hashOf(in, width) % kept_.size()];
    if (kept.width != width || !sameSection(kept.section, in)) {
        kept = {in, width, programCapacity(in, width)};
    }
    return kept.capacity;
}

} // namespace beltsizer::drive
