// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/no_width_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace beltsizer {

namespace {

// Above this the fixed form would be a long row of digits.
constexpr Real kLargestFixed = 1e15L;
constexpr int kMostDecimals = 20;

} // namespace

std::string fixedDecimalText(Real x, int decimals) {
    if (!std::isfinite(x))
        return "–";
    decimals = std::clamp(decimals, 0, kMostDecimals);
    if (std::fabs(x) >= kLargestFixed)
        return formatGeneral(x); // the exponent form the program writes everywhere ("1.5E20")
    if (std::fabs(x) < std::pow(10.0L, -decimals) / 2)
        x = 0;       // no "-0.00"
    char buffer[64]; // 16 digits, the separator and kMostDecimals
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    // to_chars ignores the C library's locale; the separator is ours.
    return withDecimalSeparator(std::string_view(buffer, result.ptr - buffer));
}

std::string speedToCarryText(const SizingInputs& in, std::int32_t width) {
    Real speed = 0;
    try {
        speed = speedToCarry(in, width);
    } catch (const ArithmeticFault&) {
        return {};
    }
    if (!std::isfinite(speed) || speed < 0 || speed >= kLargestFixed)
        return {};
    Real rounded = std::ceil(speed * 100) / 100;
    if (rounded <= speed) // the capacity must exceed the requirement, not equal it
        rounded += 0.01L;
    return fixedDecimalText(rounded, 2);
}

const CapacityRow& widestRow(const CapacityTable& table) {
    return *std::max_element(
        table.rows.begin(), table.rows.end(),
        [](const CapacityRow& a, const CapacityRow& b) { return a.width < b.width; });
}

std::string noWidthExplanation(const SizingInputs& in, const CapacityTable& table) {
    return "No standard width carries " + formatGeneral(in.requiredCapacity) +
           " t/h at these inputs: " + widestWidthText(in, table);
}

std::string widestWidthText(const SizingInputs& in, const CapacityTable& table) {
    const CapacityRow& widest = widestRow(table);
    std::string text = "the widest, " + formatInteger(widest.width) + " mm, carries " +
                       fixedDecimalText(widest.capacity, 2) + " t/h";
    const std::string speed = speedToCarryText(in, widest.width);
    if (!speed.empty())
        text += ", and would carry it at a belt speed of " + speed + " m/s";
    return text;
}

} // namespace beltsizer
