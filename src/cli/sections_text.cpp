// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sections_text.h"

#include "cli/shown_text.h"
#include "numbers/numbers.h"

#include <algorithm>

namespace beltsizer::cli {

namespace {

// Cuts the text at spaces and tabs, turns each item into a section and stops at the first that
// will not do. The sections gather in a list of their own, which replaces the caller's only once
// the whole text has been read. A returned message therefore leaves the caller's sections as they
// were, and an empty result means success.
constexpr std::string_view kBetweenItems = " \t";
constexpr std::string_view kForm = "LENGTH:LIFT in m for each section, separated by spaces";

std::optional<double> numberOf(std::string_view text, char32_t separator) {
    try {
        return static_cast<double>(parseDecimal(text, separator));
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// One "LENGTH:LIFT"; nothing when it is not that.
std::optional<drive::Section> sectionOf(std::string_view item, char32_t separator) {
    const std::size_t colon = item.find(':');
    // "300" stops here for want of a colon, "300:0:5" for its second one.
    if (colon == std::string_view::npos || item.find(':', colon + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const auto length = numberOf(item.substr(0, colon), separator);
    const auto lift = numberOf(item.substr(colon + 1), separator);
    if (!length || !lift) {
        return std::nullopt;
    }
    return drive::Section{*length, *lift};
}

} // namespace

std::optional<std::string> readSections(std::string_view text, char32_t separator,
                                        std::vector<drive::Section>& sections) {
    std::vector<drive::Section> read;
    std::size_t at = text.find_first_not_of(kBetweenItems);
    while (at != std::string_view::npos) {
        // The last item may have no blank after it; the search then gives npos, the largest size,
        // and the minimum is the text's end. In "300:0 200:30" the items span 0 to 5 and 6 to 12.
        const std::size_t end = std::min(text.find_first_of(kBetweenItems, at), text.size());
        const std::string_view item = text.substr(at, end - at);
        const auto section = sectionOf(item, separator);
        if (!section) {
            // Counted from 1: with one section already read, the bad item is "section 2".
            return "section " + std::to_string(read.size() + 1) + ", " + quotedText(item) +
                   ", is not two numbers joined by one ':' (" + std::string(kForm) + ")";
        }
        read.push_back(*section);
        at = text.find_first_not_of(kBetweenItems, end);
    }
    // Reached by an empty text or one of blanks alone, where the loop never ran.
    if (read.empty()) {
        return quotedText(text) + " has no section (" + std::string(kForm) + ")";
    }
    sections = std::move(read);
    return std::nullopt;
}

} // namespace beltsizer::cli
