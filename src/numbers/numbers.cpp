// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts, rounding and checked extended arithmetic.
//
// Arithmetic faults are found by explicit tests on the operands and the result of each
// operation, never by floating-point traps: the x87 control word is left as the runtime
// set it (all exceptions masked, 64-bit precision, round to nearest even).
#include "numbers/numbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace beltsizer {

namespace {

// The decimal separator, kept both as a code point and as its UTF-8 bytes, because the
// texts it is matched against are UTF-8.
struct Separator {
    char32_t code = U'.';
    char bytes[4] = {'.', 0, 0, 0};
    std::size_t size = 1;
};

Separator separatorSetting;

bool isValidCodePoint(char32_t c) {
    return c != 0 && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

std::size_t encodeUtf8(char32_t c, char* out) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

std::string_view separatorBytes() {
    return {separatorSetting.bytes, separatorSetting.size};
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void throwConversion(std::string_view text, std::string_view tail) {
    std::string message;
    message.reserve(text.size() + tail.size() + 2);
    message += '\'';
    message += text;
    message += '\'';
    message += tail;
    throw ConversionError(message);
}

[[noreturn]] void throwNotFloat(std::string_view text) {
    throwConversion(text, " is not a valid floating point value");
}

[[noreturn]] void throwNotInteger(std::string_view text) {
    throwConversion(text, " is not a valid integer value");
}

[[noreturn]] [[gnu::cold]] void fault(const char* message) {
    throw ArithmeticFault(message);
}

// Powers of ten by binary decomposition: entry k is 10^(2^k). Up to 1e16 the entries are
// exact, so any 10^n with n <= 27 comes out exact (every partial product is a power of ten
// below 2^64 * 2^n); from 1e32 on they are the nearest extended values of the decimal
// literals, and a product picks up at most a few roundings.
constexpr Real kPowersOfTen[] = {1e1L,   1e2L,   1e4L,   1e8L,    1e16L,   1e32L,  1e64L,
                                 1e128L, 1e256L, 1e512L, 1e1024L, 1e2048L, 1e4096L};
constexpr std::uint64_t kLargestFinitePowerOfTen = 4932; // 1e4932 < 1.19e4932 < 1e4933

// 10^n for 0 <= n <= 4932 (finite); the factors are taken smallest first so the partial
// product stays exact as long as it can.
Real powerOfTen(std::uint64_t n) {
    Real result = 1;
    for (std::size_t k = 0; n != 0; ++k, n >>= 1) {
        if (n & 1) {
            result *= kPowersOfTen[k];
        }
    }
    return result;
}

// whole * 10^scale with whole a finite, non-negative whole number. Overflow gives
// infinity (the caller rejects it); underflow gives a denormal or 0 and is accepted.
Real scaleByPowerOfTen(Real whole, std::int64_t scale) {
    if (whole == 0 || scale == 0) {
        return whole;
    }
    if (scale > 0) {
        if (static_cast<std::uint64_t>(scale) > kLargestFinitePowerOfTen) {
            return HUGE_VALL; // whole >= 1, so the product is beyond the range
        }
        return whole * powerOfTen(static_cast<std::uint64_t>(scale));
    }
    // Negative: a long fraction can ask for 10^n far beyond the range. Divide by 1e4096
    // in stages until the rest of the power is finite; a whole number below 1.19e4932
    // reaches 0 after at most three stages, so this ends quickly for any n.
    std::uint64_t n = 0 - static_cast<std::uint64_t>(scale);
    while (n > kLargestFinitePowerOfTen) {
        whole /= kPowersOfTen[12];
        n -= 4096;
        if (whole == 0) {
            return 0;
        }
    }
    return whole / powerOfTen(n);
}

// Skips leading spaces (the space character only) and an optional sign; tells whether
// the sign was "-".
bool skipSpacesAndSign(const char*& p, const char* end) {
    while (p != end && *p == ' ') {
        ++p;
    }
    if (p != end && (*p == '+' || *p == '-')) {
        return *p++ == '-';
    }
    return false;
}

// The parse of parseDecimal with the separator's UTF-8 bytes.
Real parseWithSeparator(std::string_view text, std::string_view separator);

} // namespace

void setDecimalSeparator(char32_t separator) {
    if (!isValidCodePoint(separator)) {
        separator = U'.';
    }
    Separator s;
    s.code = separator;
    s.size = encodeUtf8(separator, s.bytes);
    separatorSetting = s;
}

char32_t decimalSeparator() {
    return separatorSetting.code;
}

std::string utf8Text(char32_t separator) {
    if (!isValidCodePoint(separator)) {
        separator = U'.';
    }
    char bytes[4];
    return std::string(bytes, encodeUtf8(separator, bytes));
}

std::string withDecimalSeparator(std::string_view text) {
    std::string result;
    result.reserve(text.size() + separatorSetting.size);
    for (const char c : text) {
        if (c == '.')
            result += separatorBytes();
        else
            result += c;
    }
    return result;
}

// Shape: spaces, sign, digits, separator and digits, exponent, spaces, end. The digits of
// the integer and fraction parts are gathered into one whole number (each step value * 10
// + digit, rounded in extended), then scaled by the power of ten of the exponent less the
// count of fraction digits: multiplied for a positive power, divided for a negative one.
// Texts of up to 19 significant digits with a power of ten up to 10^27 therefore get the
// correctly rounded extended value ("1.25" is 125 / 100, "0.371" is 371 / 1000).
//
// A gathered whole number beyond the extended range fails the text, even when a long
// fraction would scale it back down ("0.111…1" with 5000 ones fails); leading zeros, and
// trailing zeros of the fraction, do not count, so "000…0001" and "1.000…0" are 1. A tiny
// result such as "0.000…0001" with thousands of zeros underflows to 0 and is accepted.
Real parseDecimal(std::string_view text) {
    return parseWithSeparator(text, separatorBytes());
}

Real parseDecimal(std::string_view text, char32_t separator) {
    if (!isValidCodePoint(separator)) {
        separator = U'.';
    }
    char bytes[4];
    const std::size_t size = encodeUtf8(separator, bytes);
    return parseWithSeparator(text, {bytes, size});
}

namespace {

// The digits before and after the separator, gathered into one whole number.
struct Mantissa {
    Real whole = 0;
    std::int64_t fractionDigits = 0; // of the fraction's digits, those kept in `whole`
    bool consumed = false;           // digits or the separator were there
};

// The fraction's digits into `m`. Trailing zeros are left out: they would only scale the
// whole number and its divisor by the same power of ten ("1.000…0" stays 1 exactly).
void readFraction(const char*& p, const char* end, Mantissa& m) {
    std::int64_t pendingZeros = 0;
    while (p != end && isDigit(*p)) {
        if (*p == '0') {
            ++pendingZeros;
        } else {
            for (; pendingZeros != 0; --pendingZeros) {
                m.whole = m.whole * 10;
                ++m.fractionDigits;
            }
            m.whole = m.whole * 10 + (*p - '0');
            ++m.fractionDigits;
        }
        ++p;
    }
}

Mantissa readMantissa(const char*& p, const char* end, std::string_view separator) {
    Mantissa m;
    while (p != end && isDigit(*p)) {
        m.whole = m.whole * 10 + (*p - '0');
        ++p;
        m.consumed = true;
    }
    if (static_cast<std::size_t>(end - p) >= separator.size() &&
        std::memcmp(p, separator.data(), separator.size()) == 0) {
        p += separator.size();
        m.consumed = true;
        readFraction(p, end, m);
    }
    return m;
}

// The power of ten after "E" or "e" into `exponent` (0 without one); false for a power of
// 5000 or more, which no text may ask for.
bool readExponent(const char*& p, const char* end, std::int64_t& exponent) {
    exponent = 0;
    if (p == end || (*p != 'E' && *p != 'e')) {
        return true;
    }
    ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    while (p != end && isDigit(*p) && exponent < 500) {
        exponent = exponent * 10 + (*p - '0');
        ++p;
    }
    if (p != end && isDigit(*p)) {
        return false;
    }
    if (negative) {
        exponent = -exponent;
    }
    return true;
}

Real parseWithSeparator(std::string_view text, std::string_view separator) {
    const char* p = text.data();
    const char* const end = p + text.size();

    const bool negative = skipSpacesAndSign(p, end);
    const Mantissa m = readMantissa(p, end, separator);
    if (!m.consumed) {
        throwNotFloat(text);
    }
    std::int64_t exponent = 0;
    if (!readExponent(p, end, exponent)) {
        throwNotFloat(text);
    }
    while (p != end && *p == ' ') {
        ++p;
    }
    if (p != end || !std::isfinite(m.whole)) {
        throwNotFloat(text);
    }

    const Real value = scaleByPowerOfTen(m.whole, exponent - m.fractionDigits);
    if (!std::isfinite(value)) {
        throwNotFloat(text);
    }
    return negative ? -value : value;
}

} // namespace

std::int32_t parseInteger(std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = skipSpacesAndSign(p, end);
    if (p == end) {
        throwNotInteger(text);
    }
    // Magnitude, saturated just past the 32-bit range so long texts cannot wrap it.
    constexpr std::uint64_t kPastRange = std::uint64_t{1} << 32;
    std::uint64_t magnitude = 0;
    for (; p != end; ++p) {
        if (!isDigit(*p)) {
            throwNotInteger(text);
        }
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
        if (magnitude > kPastRange) {
            magnitude = kPastRange;
        }
    }
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit) {
        throwNotInteger(text);
    }
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
}

std::string formatInteger(std::int64_t n) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
}

std::int64_t roundHalfEven(Real x) {
    if (std::isnan(x)) {
        fault(kInvalidOperation);
    }
    const Real below = std::floor(x);
    const Real fraction = x - below; // exact
    Real rounded = below;
    if (fraction > 0.5L) {
        rounded = below + 1;
    } else if (fraction == 0.5L && std::fmod(below, 2.0L) != 0) {
        rounded = below + 1;
    }
    // Every 64-bit integer is exact in extended precision; 2^63 itself is out of range.
    constexpr Real kTwoTo63 = 0x1p63L;
    if (!(rounded >= -kTwoTo63 && rounded < kTwoTo63)) {
        fault(kInvalidOperation);
    }
    return static_cast<std::int64_t>(rounded);
}

namespace detail {

// Infinity from finite operands is an overflow, NaN from non-NaN operands an operation
// without a defined result. NaN or infinite operands pass through; the program never
// produces them.
Real checkNonFinite(Real r, Real a, Real b) {
    if (std::isnan(r)) {
        if (!std::isnan(a) && !std::isnan(b)) {
            fault(kInvalidOperation);
        }
    } else if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) {
        fault(kOverflow);
    }
    return r;
}

Real divideByZero(Real a) {
    if (std::isnan(a)) {
        return a;
    }
    fault(a == 0 ? kInvalidOperation : kDivisionByZero);
}

} // namespace detail

} // namespace beltsizer
