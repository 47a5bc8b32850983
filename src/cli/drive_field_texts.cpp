// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/drive_field_texts.h"

#include <bit>
#include <functional>

namespace beltsizer::cli {

namespace {

// Two different warnings may share a hash without harm, since warningText() compares the whole
// warning before it reuses a text.
std::size_t hashOf(const drive::DriveWarning& w) {
    std::size_t h = static_cast<std::size_t>(w.kind);
    for (const std::size_t part :
         {std::hash<double>{}(w.figure), std::hash<double>{}(w.limit),
          static_cast<std::size_t>(w.beltWidth), static_cast<std::size_t>(w.materialClass),
          static_cast<std::size_t>(w.lumps), static_cast<std::size_t>(w.minimum)}) {
        h = h * 1000003 ^ part;
    }
    return h;
}

} // namespace

std::string_view DriveFieldTexts::figureText(std::size_t column, double x,
                                             const NumberStyle& style) {
    // Columns 64 apart, such as 3 and 67, share a slot: the comparison below still gives each its
    // right text, but the later call overwrites the earlier one's view.
    Figure& kept = figures_[column % figures_.size()];
    // The bits, not the value: 0 and -0 are written differently.
    const auto bits = std::bit_cast<std::uint64_t>(x);
    // The separator is compared too because a fresh slot's bits are 0, which are also those of
    // 0.0; its decimal of 0 forces the first write.
    if (kept.decimal != style.decimal || kept.bits != bits) {
        kept.bits = bits;
        kept.decimal = style.decimal;
        char* const end = writeShortest(kept.text.data(), x, style);
        kept.size = static_cast<std::uint8_t>(end - kept.text.data());
    }
    return {kept.text.data(), kept.size};
}

std::string_view DriveFieldTexts::warningText(const drive::DriveWarning& w) {
    Warning& kept = warnings_[hashOf(w) % warnings_.size()];
    // An empty slot equals no warning, so its first use fills it.
    if (kept.warning != w) {
        kept.warning = w;
        kept.text = drive::warningText(w);
    }
    return kept.text;
}

} // namespace beltsizer::cli
