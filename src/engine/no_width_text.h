// SPDX-License-Identifier: GPL-3.0-or-later
// What "----" means, in words every output shares (the capacity view, the copied summary,
// the report, the command line): no standard width carries the requirement, the widest
// carries so much, and this belt speed would carry it. Plain C++; numbers are written with
// the program's decimal separator (numbers.h), as the windows write theirs.
#pragma once

#include "engine/capacity_table.h"
#include "numbers/number_text.h"

#include <cstdint>
#include <string>

namespace beltsizer {

// The belt speed at which `width` carries more than the requirement, rounded up to the
// hundredth (m/s, 2 decimals in windowNumbers()); empty when the model gives none.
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
