// SPDX-License-Identifier: GPL-3.0-or-later
// What "----" means, in words every output shares (the capacity view, the copied summary,
// the report, the command line): no standard width carries the requirement, the widest
// carries so much, and this belt speed would carry it. Plain C++; numbers are written with
// the program's decimal separator (numbers.h), as the windows write theirs.
#pragma once

#include "engine/capacity_table.h"

#include <cstdint>
#include <string>

namespace beltsizer {

// x with `decimals` (0 to 20) digits after the separator; magnitudes of 10^15 and more in
// the exponent form of formatGeneral, so no text grows without bound; "–" when not finite.
std::string fixedDecimalText(Real x, int decimals);

// The belt speed at which `width` carries more than the requirement, rounded up to the
// hundredth (m/s, fixedDecimalText with 2 decimals); empty when the model gives none.
std::string speedToCarryText(const SizingInputs& in, std::int32_t width);

// The widest standard width (2000 mm).
const CapacityRow& widestRow(const CapacityTable& table);

// "the widest, 2000 mm, carries 1234.56 t/h, and would carry it at a belt speed of 7.30 m/s":
// the part after a sentence that says no width carries the requirement.
std::string widestWidthText(const SizingInputs& in, const CapacityTable& table);

// "No standard width carries 9000 t/h at these inputs: the widest, 2000 mm, carries
// 1234.56 t/h, and would carry it at a belt speed of 7.30 m/s" (no closing full stop; the
// speed part only where the model gives one).
std::string noWidthExplanation(const SizingInputs& in, const CapacityTable& table);

} // namespace beltsizer
