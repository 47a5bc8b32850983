// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the drive's CSV fields, kept for the next row of a list: the rows of a
// plant's list repeat their speeds, widths, pulleys and classes, and so many of their
// figures and warnings, and writing a figure in full precision or wording a warning costs
// more than computing the drive.
#pragma once

#include "drive/drive_warning.h"
#include "numbers/number_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace beltsizer::cli {

class DriveFieldTexts {
public:
    // shortestText(x, style) for the figure in column `column`; valid until the next call
    // for that column. A list writes all its figures in one style but for the separator,
    // which alone is told apart.
    std::string_view figureText(std::size_t column, double x, const NumberStyle& style);
    // warningText(w); valid until the next call.
    std::string_view warningText(const drive::DriveWarning& w);

private:
    // In place, not in a std::string: a full-precision figure is longer than a string
    // holds without allocating, and most figures of a row change from row to row.
    struct Figure {
        std::uint64_t bits = 0;
        char32_t decimal = 0; // 0: nothing kept yet
        std::uint8_t size = 0;
        std::array<char, kShortestRoom> text{};
    };
    struct Warning {
        std::optional<drive::DriveWarning> warning;
        std::string text;
    };
    std::array<Figure, 64> figures_{};
    // The last warning of each hash: a plant's speeds, widths and classes are few.
    std::array<Warning, 64> warnings_{};
};

} // namespace beltsizer::cli
