// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the texts of the windows and extended-precision numbers, rounding,
// and the two failure kinds the program reports in its error box.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace beltsizer {

// Every real value of the program is an x87 extended float.
using Real = long double;
static_assert(std::numeric_limits<Real>::digits == 64,
              "beltsizer needs the 80-bit extended long double (64-bit significand)");

// A text that is not a number.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Division by zero, an undefined operation or an overflow in extended arithmetic.
class ArithmeticFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kOverflow = "Floating point overflow";

// The decimal separator: one Unicode character, "." until the shell reads the locale.
void setDecimalSeparator(char32_t separator);
char32_t decimalSeparator();
// A separator in UTF-8 ("." for one that is not a character).
std::string utf8Text(char32_t separator);

// Text to extended; ConversionError "'<text>' is not a valid floating point value".
Real parseDecimal(std::string_view text);
// The same with the given separator in place of the process-wide one, for texts that
// do not come from the windows (the command line, files).
Real parseDecimal(std::string_view text, char32_t separator);
// Text to 32-bit integer; ConversionError "'<text>' is not a valid integer value".
std::int32_t parseInteger(std::string_view text);
// Decimal digits, leading "-" for negatives, nothing else.
std::string formatInteger(std::int64_t n);
// A number text of the program's own, written with ".", in the current decimal separator
// ("1.25" gives "1,25" where the separator is ","); a text without "." is returned as it is.
std::string withDecimalSeparator(std::string_view text);
// Nearest 64-bit integer, ties to even; ArithmeticFault kInvalidOperation outside the range.
std::int64_t roundHalfEven(Real x);

// Checked extended arithmetic: each raises the ArithmeticFault of its condition.
// Division of a non-zero value by zero is kDivisionByZero, 0 / 0 kInvalidOperation;
// an infinite result of finite operands is kOverflow, a NaN result of non-NaN operands
// (inf - inf, 0 * inf, inf / inf) kInvalidOperation. Underflow is not a fault. They are
// inline so the common path is one operation and one range test.
Real checkedDiv(Real a, Real b);
Real checkedMul(Real a, Real b);
Real checkedAdd(Real a, Real b);
Real checkedSub(Real a, Real b);

namespace detail {
// The fault, if any, of an operation on a and b whose result r is not finite.
Real checkNonFinite(Real r, Real a, Real b);
// a / 0: kInvalidOperation for 0 / 0, NaN passes through, kDivisionByZero otherwise.
Real divideByZero(Real a);
} // namespace detail

inline Real checkedDiv(Real a, Real b) {
    if (b == 0) [[unlikely]] {
        return detail::divideByZero(a);
    }
    const Real r = a / b;
    return std::isfinite(r) ? r : detail::checkNonFinite(r, a, b);
}

inline Real checkedMul(Real a, Real b) {
    const Real r = a * b;
    return std::isfinite(r) ? r : detail::checkNonFinite(r, a, b);
}

inline Real checkedAdd(Real a, Real b) {
    const Real r = a + b;
    return std::isfinite(r) ? r : detail::checkNonFinite(r, a, b);
}

inline Real checkedSub(Real a, Real b) {
    const Real r = a - b;
    return std::isfinite(r) ? r : detail::checkNonFinite(r, a, b);
}

} // namespace beltsizer
