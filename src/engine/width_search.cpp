// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/width_search.h"

#include "engine/capacity_model.h"

#include <cstring>

namespace beltsizer {

namespace {

// The 80 significant bits of an extended value: equal angles in this sense give equal
// results (and 0 and -0 are told apart).
bool sameBits(Real a, Real b) {
    return std::memcmp(&a, &b, 10) == 0;
}

std::size_t slotOf(Real trough, Real surcharge) {
    unsigned char bytes[20];
    std::memcpy(bytes, &trough, 10);
    std::memcpy(bytes + 10, &surcharge, 10);
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    for (const unsigned char b : bytes) {
        h = (h ^ b) * 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}

} // namespace

WidthSearch::Selection WidthSearch::selectWithCapacity(const SizingInputs& in) {
    Sections& slot = kept_[slotOf(in.troughAngle, in.surchargeAngle) % kKept];
    if (!slot.valid || !sameBits(slot.troughAngle, in.troughAngle) ||
        !sameBits(slot.surchargeAngle, in.surchargeAngle)) {
        return selectAndKeep(in, slot);
    }
    Selection selected;
    model::selectLastCarrying(
        selected.width, in.requiredCapacity,
        [&](std::size_t i) {
            return model::capacityOfSection(slot.crossSectionAreas[i], in.density, in.beltSpeed);
        },
        &selected.capacity);
    return selected;
}

// The full search, as selectWidth does it; the slot is filled only when it completes.
WidthSearch::Selection WidthSearch::selectAndKeep(const SizingInputs& in, Sections& slot) {
    model::AngleTerms terms;
    Sections fresh;
    Selection selected;
    model::selectLastCarrying(
        selected.width, in.requiredCapacity,
        [&](std::size_t i) {
            WidthModel m;
            model::evaluateWidth(in, StandardBeltWidths[i], terms, m);
            fresh.crossSectionAreas[i] = m.crossSectionArea;
            return m.capacity;
        },
        &selected.capacity);
    fresh.troughAngle = in.troughAngle;
    fresh.surchargeAngle = in.surchargeAngle;
    fresh.valid = true;
    slot = fresh;
    return selected;
}

} // namespace beltsizer
