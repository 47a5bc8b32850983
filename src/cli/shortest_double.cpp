// SPDX-License-Identifier: GPL-3.0-or-later
// The digits come from Dragonbox, which like the Ryu inside std::to_chars picks the
// shortest digits that read back, the nearest of them, ties to even: the same digits.
// The layout is then to_chars' own: fixed or scientific, whichever is shorter, fixed on a
// tie. Outside the normal doubles below 2^53 (zero, the subnormals, the large integers that
// fixed notation writes in full, the non-finite) to_chars itself writes the text.
#include "cli/shortest_double.h"

#define FMT_HEADER_ONLY
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace beltsizer::cli {

namespace {

constexpr double kTwoTo53 = 9007199254740992.0;

bool handledHere(double x) {
    const double a = std::fabs(x);
    return a >= 0x1p-1022 && a < kTwoTo53;
}

// "00" to "99": two digits per division, the digits being a third of the work.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr std::array<std::uint32_t, 10> kPowersOfTen{
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

// From the bit width, not by dividing: log10(2) is close to 1233 / 2^12.
int digitCount(std::uint32_t n) {
    const auto guess = static_cast<std::size_t>((std::bit_width(n | 1) * 1233) >> 12);
    return static_cast<int>(guess) + ((n | 1) >= kPowersOfTen[guess] ? 1 : 0);
}

// The digits of n (below 10^10), most significant first; returns how many.
int smallDigits(std::uint32_t n, char* out) {
    const int count = digitCount(n);
    char* at = out + count;
    while (n >= 100) {
        at -= 2;
        std::memcpy(at, kPairs + n % 100 * 2, 2);
        n /= 100;
    }
    if (n >= 10) {
        std::memcpy(at - 2, kPairs + n * 2, 2);
    } else {
        at[-1] = static_cast<char>('0' + n);
    }
    return count;
}

// Exactly eight digits of n (below 10^8), in two halves that do not wait for each other.
void eightDigits(std::uint32_t n, char* out) {
    const std::uint32_t high = n / 10000;
    const std::uint32_t low = n % 10000;
    std::memcpy(out, kPairs + high / 100 * 2, 2);
    std::memcpy(out + 2, kPairs + high % 100 * 2, 2);
    std::memcpy(out + 4, kPairs + low / 100 * 2, 2);
    std::memcpy(out + 6, kPairs + low % 100 * 2, 2);
}

// The decimal digits of n (at most 17), most significant first; returns how many.
int digitsOf(std::uint64_t n, char* out) {
    if (n < 100'000'000) {
        return smallDigits(static_cast<std::uint32_t>(n), out);
    }
    const int count = smallDigits(static_cast<std::uint32_t>(n / 100'000'000), out);
    eightDigits(static_cast<std::uint32_t>(n % 100'000'000), out + count);
    return count + 8;
}

// A block of the digits' buffer: longer than any significand (17 digits).
constexpr std::size_t kBlock = 17;

// `digits` (n of them) times 10^exponent in fixed notation. Fixed notation is shorter only
// while it needs at most 16 zeros after the digits or 3 after the point.
char* writeFixed(char* out, const char* digits, int n, int exponent) {
    if (exponent >= 0) {
        std::memcpy(out, digits, kBlock);
        std::memset(out + n, '0', 16);
        return out + n + exponent;
    }
    const int whole = n + exponent; // digits before the point
    if (whole > 0) {
        std::memcpy(out, digits, kBlock);
        out[whole] = '.';
        std::memcpy(out + whole + 1, digits + whole, kBlock);
        return out + n + 1;
    }
    std::memcpy(out, "0.000", 5);
    std::memcpy(out + 2 - whole, digits, kBlock);
    return out + 2 - whole + n;
}

// `digits` (n of them) with the point after the first, then the exponent of at least two
// digits.
char* writeScientific(char* out, const char* digits, int n, int power) {
    out[0] = digits[0];
    out[1] = '.';
    std::memcpy(out + 2, digits + 1, kBlock);
    out += n > 1 ? n + 1 : 1;
    *out++ = 'e';
    *out++ = power < 0 ? '-' : '+';
    const int size = power < 0 ? -power : power;
    if (size >= 100) {
        *out++ = static_cast<char>('0' + size / 100);
    }
    std::memcpy(out, kPairs + size % 100 * 2, 2);
    return out + 2;
}

int fixedLength(int n, int exponent) {
    if (exponent >= 0) {
        return n + exponent;
    }
    return n + exponent > 0 ? n + 1 : 2 - exponent;
}

int scientificLength(int n, int power) {
    const int size = power < 0 ? -power : power;
    return n + (n > 1 ? 1 : 0) + 2 + (size >= 100 ? 3 : 2);
}

} // namespace

char* writeShortestDouble(char* first, double x) {
    if (!handledHere(x)) {
        return std::to_chars(first, first + kShortestDoubleMax, x).ptr;
    }
    if (std::signbit(x)) {
        *first++ = '-';
    }
    const auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(x));
    char digits[2 * kBlock] = {};
    const int n = digitsOf(decimal.significand, digits);
    const int power = decimal.exponent + n - 1;
    if (fixedLength(n, decimal.exponent) <= scientificLength(n, power)) {
        return writeFixed(first, digits, n, decimal.exponent);
    }
    return writeScientific(first, digits, n, power);
}

char* writeShortestDouble(char* first, double x, char32_t decimal) {
    char* const end = writeShortestDouble(first, x);
    if (decimal == U',') {
        std::replace(first, end, '.', ',');
    }
    return end;
}

} // namespace beltsizer::cli
