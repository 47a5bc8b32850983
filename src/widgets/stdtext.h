// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the plain C++ side writes (UTF-8) as the windows' strings, and its number texts
// as the windows show them.
#pragma once

#include "numbers/number_text.h"

#include <QString>

#include <string_view>

namespace beltsizer {

inline QString fromStd(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// x rounded to `decimals` as the windows show their figures (windowNumbers()).
inline QString windowFixed(Real x, int decimals) {
    return fromStd(fixedText(x, decimals, windowNumbers()));
}

} // namespace beltsizer
