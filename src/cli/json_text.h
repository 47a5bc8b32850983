// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the JSON output: strings, and numbers in full precision.
#pragma once

#include "numbers/number_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace beltsizer::cli {

// A JSON string: UTF-8, so a byte that is not part of a UTF-8 character is written as
// U+FFFD.
std::string jsonString(std::string_view s);

// Whether a JSON reader holds x: JSON numbers are read as doubles, and a figure beyond a
// double's range (finite here) would be read as an infinity, or not at all.
bool jsonHolds(Real x);

// The shortest text that reads back to exactly x; null for a value JSON cannot hold.
template <typename T> std::string jsonNumber(T x) {
    return jsonHolds(x) ? shortestText(x, kProgramNumbers) : "null";
}

// The same, and null where there is no value.
template <typename T> std::string jsonNumberOrNull(const std::optional<T>& x) {
    return x ? jsonNumber(*x) : "null";
}

} // namespace beltsizer::cli
