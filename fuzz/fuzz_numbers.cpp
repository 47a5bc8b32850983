// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the number texts: any bytes a user could type into a field.
//
// For every input, with the full stop and with the Arabic decimal separator U+066B:
// - parseDecimal returns a finite value or raises ConversionError quoting the text exactly;
// - texts of at most 19 significant digits scaled by at most 10^27 give exactly glibc's
//   correctly rounded strtold, longer ones stay within a few units of the last place;
// - writing the separator as "٫" instead of "." changes nothing;
// - parseInteger returns a value that formats back to itself, or its own exact message;
// - the parsed value rounds to an integer or fails with the invalid-operation fault, and
//   formats to a text that parses back to within 15 significant digits.
#include "numbers/number_text.h"
#include "numbers/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace beltsizer;

constexpr char32_t kArabicSeparator = U'\u066B';
constexpr std::string_view kArabicSeparatorUtf8 = "\u066B";

[[noreturn]] void finding(const char* what, std::string_view input) {
    std::fprintf(stderr, "finding: %s (input of %zu bytes)\n", what, input.size());
    std::abort();
}

// The parse result, or nothing when the text was rejected with the exact message.
std::optional<Real> parseChecked(std::string_view input) {
    const std::string expected = "'" + std::string(input) + "' is not a valid floating point value";
    try {
        const Real value = parseDecimal(input);
        if (!std::isfinite(value)) {
            finding("parseDecimal returned a value that is not finite", input);
        }
        return value;
    } catch (const ConversionError& e) {
        // what() is a C string: it shows the message up to a NUL byte of the input.
        if (std::strcmp(e.what(), expected.c_str()) != 0) {
            finding("parseDecimal failed with another message", input);
        }
        return std::nullopt;
    } catch (...) {
        finding("parseDecimal raised something other than ConversionError", input);
    }
}

// What the text means when it has the plain shape with a full stop: the number of
// significant digits (leading zeros and trailing fraction zeros left out), and the power
// of ten that scales them. Nothing when it is not of that shape.
struct Shape {
    std::size_t significantDigits = 0;
    std::int64_t scale = 0;
    bool exponentOverflow = false;
};

std::optional<Shape> plainShape(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::string digits;
    std::int64_t fractionDigits = 0;
    bool any = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        digits += s[i];
        any = true;
    }
    if (i < s.size() && s[i] == '.') {
        any = true;
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            digits += s[i];
            ++fractionDigits;
        }
    }
    if (!any) {
        return std::nullopt;
    }
    Shape shape;
    std::int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negative = s[i] == '-';
            ++i;
        }
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            if (exponent < 100000) {
                exponent = exponent * 10 + (s[i] - '0');
            } else {
                shape.exponentOverflow = true;
            }
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
    if (i != s.size()) {
        return std::nullopt;
    }
    while (fractionDigits > 0 && digits.back() == '0') {
        digits.pop_back();
        --fractionDigits;
    }
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    shape.significantDigits = firstNonZero == std::string::npos ? 0 : digits.size() - firstNonZero;
    shape.scale = exponent - fractionDigits;
    return shape;
}

// Against glibc's strtold, which rounds correctly.
void checkValue(std::string_view input, Real value) {
    const auto shape = plainShape(input);
    if (!shape || shape->exponentOverflow) {
        return;
    }
    std::string text(input);
    while (!text.empty() && text.back() == ' ') {
        text.pop_back(); // strtold stops there anyway
    }
    const Real reference = text.find_first_of("0123456789") == std::string::npos
                               ? 0
                               : std::strtold(text.c_str(), nullptr);
    if (shape->significantDigits <= 19 && shape->scale >= -27 && shape->scale <= 27) {
        if (value != reference) {
            finding("short text not correctly rounded", input);
        }
        return;
    }
    if (!std::isfinite(reference) || std::fabs(reference) < 1e-4900L) {
        return; // beyond the range or deep in the denormals
    }
    const Real tolerance =
        static_cast<Real>(shape->significantDigits + 64) * std::ldexp(Real{1}, -62);
    if (std::fabs(value - reference) > tolerance * std::fabs(reference)) {
        finding("long text too far from the correctly rounded value", input);
    }
}

void checkInteger(std::string_view input) {
    const std::string expected = "'" + std::string(input) + "' is not a valid integer value";
    try {
        const std::int32_t n = parseInteger(input);
        if (parseInteger(formatInteger(n)) != n) {
            finding("parseInteger does not read formatInteger back", input);
        }
    } catch (const ConversionError& e) {
        if (std::strcmp(e.what(), expected.c_str()) != 0) {
            finding("parseInteger failed with another message", input);
        }
    } catch (...) {
        finding("parseInteger raised something other than ConversionError", input);
    }
}

void checkRoundingAndFormat(std::string_view input, Real value) {
    try {
        const std::int64_t n = roundHalfEven(value);
        if (std::fabs(static_cast<Real>(n) - value) > 0.5L) {
            finding("roundHalfEven is not the nearest integer", input);
        }
    } catch (const ArithmeticFault& e) {
        if (std::strcmp(e.what(), kInvalidOperation) != 0 || std::fabs(value) < 0x1p62L) {
            finding("roundHalfEven failed inside the range or with another message", input);
        }
    }
    const std::string text = formatGeneral(value);
    const auto back = parseChecked(text);
    if (!back) {
        finding("formatGeneral gave a text parseDecimal rejects", input);
    }
    if (std::fabs(value) > 1e-4900L && std::fabs(*back - value) > 1e-14L * std::fabs(value)) {
        finding("formatGeneral lost more than 15 significant digits", input);
    }
}

std::string withArabicSeparator(std::string_view input) {
    std::string out;
    out.reserve(input.size() * 2);
    for (const char c : input) {
        if (c == '.') {
            out += kArabicSeparatorUtf8;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    setDecimalSeparator(U'.');
    const auto value = parseChecked(input);
    if (value) {
        checkValue(input, *value);
        checkRoundingAndFormat(input, *value);
    }
    checkInteger(input);

    setDecimalSeparator(kArabicSeparator);
    const auto arabic = parseChecked(input);
    if (arabic) {
        checkRoundingAndFormat(input, *arabic);
    }
    // The same text written with the other separator means the same.
    if (input.find_first_of("\xd9\xab") == std::string_view::npos) {
        const auto translated = parseChecked(withArabicSeparator(input));
        const bool same = translated.has_value() == value.has_value() &&
                          (!value || std::memcmp(&*translated, &*value, 10) == 0);
        if (!same) {
            finding("the separator U+066B does not read like the full stop", input);
        }
    }
    setDecimalSeparator(U'.');
    return 0;
}
