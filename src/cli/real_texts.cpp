// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/real_texts.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace beltsizer::cli {

// Each value's bytes pick one slot, and a miss overwrites what that slot held, so two values that
// share a slot cost a new conversion, not a wrong text.
static_assert(std::numeric_limits<Real>::digits == 64, "the x87 extended format");

namespace {

std::size_t hashOf(const unsigned char* bytes, std::size_t count) {
    std::uint64_t h = 0;
    for (std::size_t i = 0; i < count; ++i) {
        h = (h ^ bytes[i]) * 0x100000001B3ULL;
    }
    // Multiplying carries a difference only upwards, so the high half is folded into the low bits,
    // which alone choose among the 1024 slots.
    return static_cast<std::size_t>(h ^ h >> 32);
}

} // namespace

std::string_view RealTexts::text(Real x, const NumberStyle& style) {
    std::array<unsigned char, kValueBytes> bytes;
    // Copies no padding: its content is unspecified and could make equal values miss.
    std::memcpy(bytes.data(), &x, kValueBytes);
    Kept& kept = kept_[hashOf(bytes.data(), kValueBytes) % kept_.size()];
    // The bytes, not the value: 0 and -0 are written differently.
    if (kept.decimal != style.decimal || kept.bytes != bytes) {
        const std::string text = shortestText(x, style);
        kept.bytes = bytes;
        kept.decimal = style.decimal;
        kept.size = static_cast<std::uint8_t>(std::min(text.size(), kept.text.size()));
        std::memcpy(kept.text.data(), text.data(), kept.size);
    }
    return {kept.text.data(), kept.size};
}

} // namespace beltsizer::cli
