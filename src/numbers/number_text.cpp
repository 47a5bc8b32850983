// SPDX-License-Identifier: GPL-3.0-or-later
// The digits come from std::to_chars, which writes no locale's separators, rounds a fixed
// text on the exact value and gives the shortest text that reads back; the style is laid
// over them afterwards.
#include "numbers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace beltsizer {

namespace {

constexpr int kMostDecimals = 20;

// Wide enough for the largest extended value in plain decimals with kMostDecimals.
constexpr std::size_t kLongestPlain = 4933 + 2 + kMostDecimals;

template <typename T> std::string_view nonFiniteWord(T x, const NonFiniteWords& words) {
    if (std::isnan(x)) {
        return std::signbit(x) ? words.negativeNotANumber : words.notANumber;
    }
    return x < 0 ? words.negativeInfinity : words.infinity;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the integer part of a plain text ends.
std::size_t integerEnd(std::string_view text) {
    std::size_t end = text.front() == '-' ? 1 : 0;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end;
}

// `text`, written with "." by to_chars, in the style: grouped, with `decimal` for ".".
char* styled(std::string_view text, bool grouping, std::string_view decimal, char* out) {
    const std::size_t start = text.front() == '-' ? 1 : 0;
    const std::size_t end = integerEnd(text);
    const bool grouped = grouping && end - start >= 5;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (grouped && i > start && i < end && (end - i) % 3 == 0) {
            *out++ = ' ';
        }
        if (text[i] == '.') {
            out = std::copy(decimal.begin(), decimal.end(), out);
        } else {
            *out++ = text[i];
        }
    }
    return out;
}

std::string styledText(std::string_view text, const NumberStyle& style) {
    if (!style.grouped && style.decimal == U'.') {
        return std::string(text);
    }
    const std::string decimal = utf8Text(style.decimal);
    // At most a space per three digits and a longer separator for the one ".".
    std::string result(text.size() + text.size() / 3 + decimal.size(), '\0');
    char* const end = styled(text, style.grouped, decimal, result.data());
    result.resize(static_cast<std::size_t>(end - result.data()));
    return result;
}

// "-0.00" for a small negative value has its sign dropped.
std::string_view withoutNegativeZero(std::string_view text) {
    if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string_view::npos) {
        text.remove_prefix(1);
    }
    return text;
}

// x's 15 significant digits, without trailing zeros, and its power of ten: 1234.5 gives
// "12345" and 3, with its sign apart.
struct Scientific {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Scientific scientific(Real x) {
    // "-d.dddddddddddddde+dddd"
    char buffer[48];
    const auto converted =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    const char* p = buffer;
    const char* const end = converted.ptr;
    Scientific s;
    if (*p == '-') {
        s.negative = true;
        ++p;
    }
    for (; p != end && *p != 'e'; ++p) {
        if (isDigit(*p)) {
            s.digits += *p;
        }
    }
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, s.exponent);
    while (s.digits.size() > 1 && s.digits.back() == '0') {
        s.digits.pop_back();
    }
    return s;
}

// The digits in exponent form ("1.5E20"), with leading zeros ("0.000012") or with the
// separator where the power of ten puts it.
void appendPlaced(std::string& result, const Scientific& s, std::string_view separator) {
    const std::string& digits = s.digits;
    if (s.exponent < -5 || s.exponent >= 15) {
        result += digits[0];
        if (digits.size() > 1) {
            result += separator;
            result.append(digits, 1);
        }
        result += 'E';
        result += formatInteger(s.exponent);
    } else if (s.exponent < 0) {
        result += '0';
        result += separator;
        result.append(static_cast<std::size_t>(-s.exponent - 1), '0');
        result += digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(s.exponent) + 1;
        if (digits.size() <= integerDigits) {
            result += digits;
            result.append(integerDigits - digits.size(), '0');
        } else {
            result.append(digits, 0, integerDigits);
            result += separator;
            result.append(digits, integerDigits);
        }
    }
}

constexpr NonFiniteWords kGeneralWords{"NAN", "NAN", "INF", "-INF"};

std::string generalText(Real x, std::string_view separator) {
    if (!std::isfinite(x)) {
        return std::string(nonFiniteWord(x, kGeneralWords));
    }
    if (x == 0) {
        return "0";
    }
    const Scientific s = scientific(x);
    std::string result = s.negative ? "-" : "";
    appendPlaced(result, s, separator);
    return result;
}

// Plain decimals for the figures people read, the exponent form only at the extremes.
template <typename T> bool writtenPlain(T x) {
    const T magnitude = std::fabs(x);
    return x == 0 || (magnitude >= T(1e-6L) && magnitude < T(1e15L));
}

template <typename T> std::string shortest(T x, const NumberStyle& style) {
    if (!std::isfinite(x)) {
        return std::string(nonFiniteWord(x, style.words));
    }
    char buffer[kShortestRoom];
    const auto result =
        style.plainShortest && writtenPlain(x)
            ? std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof buffer, x);
    return styledText(std::string_view(buffer, result.ptr), style);
}

} // namespace

NumberStyle windowNumbers() {
    NumberStyle style;
    style.decimal = decimalSeparator();
    style.words = {"–", "–", "–", "–"};
    style.longestFixed = 1e15L;
    return style;
}

std::string fixedText(Real x, int decimals, const NumberStyle& style) {
    if (!std::isfinite(x)) {
        return std::string(nonFiniteWord(x, style.words));
    }
    if (std::fabs(x) >= style.longestFixed) {
        return generalText(x, utf8Text(style.decimal));
    }
    decimals = std::clamp(decimals, 0, kMostDecimals);
    char buffer[kLongestPlain];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    return styledText(withoutNegativeZero(std::string_view(buffer, result.ptr)), style);
}

std::string shortestText(Real x, const NumberStyle& style) {
    return shortest(x, style);
}

std::string shortestText(double x, const NumberStyle& style) {
    return shortest(x, style);
}

char* writeShortest(char* first, double x, const NumberStyle& style) {
    if (!style.grouped && !style.plainShortest && std::isfinite(x) && style.decimal < 0x80) {
        // The lists' figures: to_chars in place, the separator swapped.
        char* const end = std::to_chars(first, first + kShortestRoom, x).ptr;
        if (style.decimal != U'.') {
            std::replace(first, end, '.', static_cast<char>(style.decimal));
        }
        return end;
    }
    const std::string text = shortestText(x, style);
    const std::size_t size = std::min(text.size(), kShortestRoom);
    std::memcpy(first, text.data(), size);
    return first + size;
}

std::string formatGeneral(Real x) {
    return generalText(x, utf8Text(decimalSeparator()));
}

std::string formatGeneral(Real x, char32_t separator) {
    return generalText(x, utf8Text(separator));
}

} // namespace beltsizer
