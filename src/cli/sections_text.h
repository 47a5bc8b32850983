// SPDX-License-Identifier: GPL-3.0-or-later
// A profile of several sections as the command line and a list's column write it:
// "300:0 200:30", each section's length and lift in m joined by ":", from the tail (the
// loading end) to the head, separated by spaces. Only the form is read here; the ranges
// are the drive's to check, so that every way in names a section alike.
#pragma once

#include "drive/profile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace beltsizer::cli {

// Reads `text` (numbers with `separator` as the decimal separator) into `sections`. Gives
// why the text will not do, without a name: an item that is not two numbers joined by one
// ":", or no item at all.
std::optional<std::string> readSections(std::string_view text, char32_t separator,
                                        std::vector<drive::Section>& sections);

} // namespace beltsizer::cli
