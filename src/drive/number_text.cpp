// SPDX-License-Identifier: GPL-3.0-or-later
// std::to_chars writes no locale's separators and gives the shortest round-trip text.
#include "drive/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace beltsizer::drive {

namespace {

std::string nonFiniteText(double x) {
    if (std::isnan(x)) {
        return "not a number";
    }
    return x < 0 ? "-infinity" : "infinity";
}

// Spaces between groups of three digits of the integer part, when it has five or more.
std::string grouped(std::string text) {
    const std::size_t start = text.front() == '-' ? 1 : 0;
    std::size_t end = text.find_first_not_of("0123456789", start);
    if (end == std::string::npos) {
        end = text.size();
    }
    if (end - start < 5) {
        return text;
    }
    for (std::size_t at = end - 3; at > start; at -= 3) {
        text.insert(at, 1, ' ');
        if (at - start < 3) {
            break;
        }
    }
    return text;
}

} // namespace

std::string shortestText(double x) {
    if (!std::isfinite(x)) {
        return nonFiniteText(x);
    }
    std::array<char, 400> buffer{};
    // Plain decimals where they stay short, the exponent form for the extremes.
    const bool plain = x == 0 || (std::fabs(x) >= 1e-6 && std::fabs(x) < 1e15);
    const auto result =
        plain ? std::to_chars(buffer.begin(), buffer.end(), x, std::chars_format::fixed)
              : std::to_chars(buffer.begin(), buffer.end(), x);
    return grouped(std::string(buffer.data(), result.ptr));
}

std::string fixedText(double x, int decimals) {
    if (!std::isfinite(x)) {
        return nonFiniteText(x);
    }
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.begin(), buffer.end(), x, std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1); // no "-0.00"
    }
    return grouped(std::move(text));
}

} // namespace beltsizer::drive
