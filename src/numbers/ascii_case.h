// SPDX-License-Identifier: GPL-3.0-or-later
// Letter case of ASCII words: option values, column names, file endings and the labels of the
// inputs. Only A-Z and a-z change; every other byte (UTF-8 included) stays as it is, so the
// result never depends on the locale.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace beltsizer {

constexpr char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

constexpr bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           equalIgnoringCase(text.substr(text.size() - end.size()), end);
}

// "belt speed" -> "Belt speed", as a label begins a line or a row.
inline std::string capitalised(std::string_view text) {
    std::string s(text);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') {
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    }
    return s;
}

} // namespace beltsizer
