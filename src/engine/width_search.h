// SPDX-License-Identifier: GPL-3.0-or-later
// The width search for many runs in a row (a list of duties). The cross-sections of the
// nine widths depend on the two angles only, so they are kept for the angle pairs seen
// last and only the capacities are computed again. The selection and any fault are those
// of selectWidth, bit for bit: a pair is kept only once all nine widths were computed
// without a fault, so a kept pair can only fault in the capacity steps, in width order,
// as the full search would.
#pragma once

#include "engine/capacity_table.h"

#include <array>
#include <cstdint>

namespace beltsizer {

class WidthSearch {
public:
    // The width selectWidth selects for these inputs (0 when none qualifies); throws its
    // ArithmeticFault.
    std::int32_t select(const SizingInputs& in) { return selectWithCapacity(in).width; }

    // The same with the capacity of the selected width (t/h; 0 when none qualifies), as
    // computed on the way.
    struct Selection {
        std::int32_t width = 0;
        Real capacity = 0;
    };
    Selection selectWithCapacity(const SizingInputs& in);

private:
    struct Sections {
        Real troughAngle = 0;
        Real surchargeAngle = 0;
        std::array<Real, 9> crossSectionAreas{}; // StandardBeltWidths order
        bool valid = false;
    };
    static constexpr std::size_t kKept = 64;

    Selection selectAndKeep(const SizingInputs& in, Sections& slot);

    std::array<Sections, kKept> kept_{};
};

} // namespace beltsizer
