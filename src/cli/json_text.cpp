// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_text.h"

#include "cli/shown_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace beltsizer::cli {

// Builds the string and number-range halves of the JSON output: text becomes a quoted, escaped
// literal one UTF-8 sequence at a time.
std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t n = utf8SequenceAt(s, at);
        const char c = s[at];
        const auto u = static_cast<unsigned char>(c);
        if (n == 0) {
            out += "\ufffd";
        } else if (n > 1) {
            out += s.substr(at, n);
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
        // A stray byte has length 0 but must still be stepped over, or the loop would never end.
        at += std::max<std::size_t>(n, 1);
    }
    return out + "\"";
}

bool jsonHolds(Real x) {
    // NaN fails this comparison too, so jsonNumber writes it as null.
    return std::fabs(x) <= std::numeric_limits<double>::max();
}

} // namespace beltsizer::cli
