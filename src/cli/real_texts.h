// SPDX-License-Identifier: GPL-3.0-or-later
// The full-precision texts of a list's capacities at the selected width, kept for the next
// rows: that capacity depends only on the speed, density, angles and width, which a
// plant's list repeats, and writing a long double in full precision costs more than sizing
// the row. A fixed number of places, so the memory stays the same however long the list.
#pragma once

#include "numbers/number_text.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace beltsizer::cli {

class RealTexts {
public:
    // shortestText(x, style); valid until the next call. A list writes all its figures in
    // one style but for the separator, which alone is told apart.
    std::string_view text(Real x, const NumberStyle& style);

private:
    // The bytes of the value that hold it: the x87 format pads ten bytes to sixteen.
    static constexpr std::size_t kValueBytes = 10;
    struct Kept {
        std::array<unsigned char, kValueBytes> bytes{};
        char32_t decimal = 0; // 0: nothing kept yet
        std::uint8_t size = 0;
        std::array<char, 48> text{};
    };
    std::array<Kept, 1024> kept_{};
};

} // namespace beltsizer::cli
