// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts, rounding and checked arithmetic.
#include "failure.h"
#include "numbers/number_text.h"
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace beltsizer {
namespace {

using Limits = std::numeric_limits<Real>;

// The text goes between the quotes exactly as it was typed, spaces included, so a single space
// gives "' ' is not a valid floating point value".
std::string notFloat(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

// head, then n copies of c, then tail.
std::string withRun(std::string head, std::size_t n, char c, std::string_view tail = {}) {
    // head is a copy, so calls can be nested: the inner call's result becomes the head of the
    // outer one, as in 3000 spaces, an x and 3000 more spaces.
    head.append(n, c);
    head.append(tail);
    return head;
}

// Same form as notFloat, with the wording for whole numbers.
std::string notInteger(const std::string& text) {
    return "'" + text + "' is not a valid integer value";
}

// Each test starts and ends with the full stop as separator.
class Numbers : public ::testing::Test {
protected:
    // The separator outlives the test that sets it, so it is reset on both sides and the order of
    // the tests does not matter.
    void SetUp() override { setDecimalSeparator(U'.'); }
    void TearDown() override { setDecimalSeparator(U'.'); }
};

// The fractions in the tables carry the L suffix. Without it they would be rounded to double first
// and differ from the parsed value in the last bits.
struct Accepted {
    std::string text;
    Real value;
};

// A mantissa may lack digits on either side of the separator, or on both, and an exponent may lack
// its digits: "." is 0 and "1e+" is 1. Spaces around the number are skipped.
TEST_F(Numbers, ParseDecimalAcceptsTheNumberShape) {
    // The long runs check that zeros alone cause neither overflow nor loss. In the last entry the
    // 1 stands at decimal place 4001, and e4001 brings it back to exactly 1. Leading zeros of an
    // exponent do not count towards its size, and a zero mantissa stays 0 even with e4999.
    const std::vector<Accepted> cases = {
        {"1.25", 1.25L},
        {" 1.25 ", 1.25L},
        {"   1.25", 1.25L},
        {"1.25   ", 1.25L},
        {"+1.25", 1.25L},
        {"-1.25", -1.25L},
        {"1.", 1},
        {".5", 0.5L},
        {"12e-1", 1.2L},
        {"12E-1", 1.2L},
        {".", 0},
        {"1E", 1},
        {"1e+", 1},
        {"1e-", 1},
        {"2e3", 2000},
        {"2.5E+2", 250},
        {".5e1", 5},
        {"-.", 0},
        {"0", 0},
        {"-0", 0},
        {"200", 200},
        {"  -7  ", -7},
        {"1e0000000000000000000005", 1e5L},
        {"1e-0000000000000000000005", 1e-5L},
        {"1e4932", 1e4932L},
        {"-1e4932", -1e4932L},
        {"0e4999", 0},
        {"1e-4999", 0}, // underflow is accepted
        {withRun("", 5000, '0', "1"), 1},
        {withRun("1.", 5000, '0'), 1},
        {withRun("1.", 40, '0', "e2"), 100},
        {withRun("12.5", 40, '0', "e-1"), 1.25L},
        {withRun("0.", 30, '0', "8"), 8e-31L},
        {withRun("0.", 6000, '0', "1"), 0},
        {withRun(withRun("", 4000, '0', "."), 4000, '0', "1e4001"), 1},
    };
    // Texts of thousands of characters are cut to 60 in the trace to keep a failure readable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size() > 60 ? c.text.substr(0, 60) + "..." : c.text);
        EXPECT_EQ(parseDecimal(c.text), c.value);
    }
    // Negative zero compares equal to 0, so the table cannot show the sign and signbit has to.
    EXPECT_TRUE(std::signbit(parseDecimal("-0")));
    EXPECT_TRUE(std::signbit(parseDecimal("-.")));
}

// Up to 19 significant digits and a power of ten up to 10^27, the result is one correctly
// rounded operation on exact values: the extended literal and glibc's strtold agree with it.
TEST_F(Numbers, TypicalTextsGiveTheCorrectlyRoundedExtendedValue) {
    // 10^27 is the last power of ten that a 64-bit significand holds exactly, since 5^27 is below
    // 2^64 and 5^28 is not. Nineteen digits fit as well. So "0.371" is 371 divided by 1000, both
    // exact, and is rounded once.
    const std::vector<Accepted> cases = {
        {"1.25", 1.25L},
        {"200", 200.0L},
        {"0.8", 0.8L},
        {"1", 1.0L},
        {"20", 20.0L},
        {"35", 35.0L},
        {"0.371", 0.371L},
        {"0.635", 0.635L},
        {"0.055", 0.055L},
        {"2.286", 2.286L},
        {"3.14", 3.14L},
        {"1.2", 1.2L},
        {"0.1", 0.1L},
        {"0.3", 0.3L},
        {"9.81", 9.81L},
        {"2.65", 2.65L},
        {"0.45", 0.45L},
        {"1500", 1500.0L},
        {"123.456", 123.456L},
        {"0.0001", 0.0001L},
        {"1e-5", 1e-5L},
        {"7.5e2", 750.0L},
        {"1e27", 1e27L},
        {"1e-27", 1e-27L},
        {"-0.7", -0.7L},
        {"1234567890.123456789", 1234567890.123456789L},
        {"0.000000000000000000000000001", 1e-27L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDecimal(c.text), c.value);
        // A second reference besides the compiler's literal. strtold expects a full stop here, as
        // the fixture's separator does.
        EXPECT_EQ(parseDecimal(c.text), std::strtold(c.text.c_str(), nullptr));
    }
}

// Powers beyond 10^27 are no longer exact, so several roundings can add up and equality would be
// too strict.
TEST_F(Numbers, LargeExponentsStayWithinAFewUnitsOfTheLastPlace) {
    for (const char* text : {"1e400", "1e-400", "4.5e1000", "1.18e4932", "3.3e-4931"}) {
        SCOPED_TRACE(text);
        const Real expected = std::strtold(text, nullptr);
        // The ratio is compared, not the difference: between 1e-4931 and 1e4932 no single absolute
        // tolerance would mean anything.
        EXPECT_NEAR(parseDecimal(text) / expected, 1.0L, 8 * Limits::epsilon());
    }
}

TEST_F(Numbers, ParseDecimalRejectsAnythingElseQuotingTheTextAsTyped) {
    // Several entries sit just past an accepted one. "1e4933" is too large, and "1e-5000" is
    // refused although "1e-4999" gives 0, so the exponent's own size is limited whatever its sign.
    // A 1 after 5000 decimal zeros is refused although the value is close to 1, while the zeros
    // alone are accepted. Only spaces are skipped, not tabs or line ends.
    const std::vector<std::string> cases = {
        "1,25",
        "1.2.5",
        "1 25",
        "abc",
        "",
        " ",
        "     ",
        "E5",
        "e",
        "+",
        "-",
        "+-1",
        "--1",
        "1-",
        "1e5000",
        "1e4999",
        "1e4933",
        "-1e4933",
        "1e-5000",
        "1e5.5",
        "1e 5",
        "1e--5",
        "1ee5",
        "\t1",
        "1\t",
        "1\n",
        "1.25t/h",
        "1,000",
        "0x10",
        "inf",
        "nan",
        "1.25\xd9\xab",
        "\xff\xfe",
        "1\xc3",
        withRun("", 5000, '9'),
        withRun("1", 4933, '0'),
        withRun("0.", 6000, '1'), // the gathered digits exceed the range
        withRun("1.", 5000, '0', "1"),
        withRun(withRun("", 3000, ' ', "x"), 3000, ' '),
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.size() > 60 ? text.substr(0, 60) + "..." : text);
        // failureOf gives the message of the expected exception, so both its type and its exact
        // text are checked.
        EXPECT_EQ(failureOf<ConversionError>([&] { parseDecimal(text); }), notFloat(text));
    }
}

// The chosen separator replaces the full stop and is not accepted beside it: "1.25" now fails.
// Reading and writing follow the same setting.
TEST_F(Numbers, CommaSeparator) {
    setDecimalSeparator(U',');
    EXPECT_EQ(decimalSeparator(), U',');
    EXPECT_EQ(parseDecimal("1,25"), 1.25L);
    EXPECT_EQ(parseDecimal(" ,5 "), 0.5L);
    EXPECT_EQ(parseDecimal(","), 0);
    EXPECT_EQ(parseDecimal("12e-1"), 1.2L);
    for (const std::string text : {"1.25", "1,2,5", "."}) {
        EXPECT_EQ(failureOf<ConversionError>([&] { parseDecimal(text); }), notFloat(text));
    }
    EXPECT_EQ(formatGeneral(1.5L), "1,5");
}

TEST_F(Numbers, MultiByteArabicDecimalSeparator) {
    setDecimalSeparator(U'\u066B'); // ARABIC DECIMAL SEPARATOR, two bytes in UTF-8
    EXPECT_EQ(decimalSeparator(), U'\u066B');
    EXPECT_EQ(parseDecimal("1\u066B25"), 1.25L);
    EXPECT_EQ(parseDecimal(" \u066B5 "), 0.5L);
    EXPECT_EQ(parseDecimal("\u066B"), 0);
    EXPECT_EQ(parseDecimal("-2\u066B5e1"), -25);
    // The separator is the bytes D9 AB, and U+066C is D9 AC, so a parser that looked at the first
    // byte alone would take the wrong character. The literal is split before 25 because a hex
    // escape would otherwise swallow those digits.
    const std::vector<std::string> rejected = {
        "1.25",
        "1,25",
        ".",
        "1\xd9", // first byte of the separator only
        "1\xd9\xac"
        "25", // U+066C, the Arabic thousands separator
        "1\u066B2\u066B5",
    };
    for (const auto& text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_EQ(failureOf<ConversionError>([&] { parseDecimal(text); }), notFloat(text));
    }
    EXPECT_EQ(formatGeneral(1.5L), "1\u066B5");
    EXPECT_EQ(formatGeneral(0.25L), "0\u066B25");
    // A whole number has no separator, so the setting leaves it unchanged.
    EXPECT_EQ(formatGeneral(35), "35");
}

// The program's own decimal texts are written in the separator the parser then accepts.
TEST_F(Numbers, ProgramTextsInTheCurrentSeparator) {
    // Each entry holds the separator, the text written with a full stop and the text expected.
    // Texts without a full stop, the empty one included, pass through unchanged.
    const std::vector<std::tuple<char32_t, std::string, std::string>> cases = {
        {U'.', "1.25", "1.25"},
        {U',', "1.25", "1,25"},
        {U'\u066B', "1.25", "1\u066B25"},
        {U'\U0001F4A7', "0.9", "0\U0001F4A79"},
        {U',', "200", "200"},
        {U',', "", ""},
    };
    for (const auto& [separator, written, shown] : cases) {
        SCOPED_TRACE(written);
        setDecimalSeparator(separator);
        EXPECT_EQ(withDecimalSeparator(written), shown);
        // parseDecimal refuses an empty text, so only the conversion is checked for it.
        if (!written.empty()) {
            EXPECT_NO_THROW(parseDecimal(withDecimalSeparator(written)));
        }
    }
}

TEST_F(Numbers, FourByteSeparatorAndInvalidCodePoints) {
    // U+1F4A7 takes four bytes in UTF-8, the longest form a character can have.
    setDecimalSeparator(U'\U0001F4A7');
    EXPECT_EQ(parseDecimal("3\U0001F4A75"), 3.5L);
    // Not characters at all: the full stop stands in.
    for (const char32_t invalid : {char32_t{0}, char32_t{0xD800}, char32_t{0x110000}}) {
        // The values are zero, a surrogate and the first number past U+10FFFF. On the first pass
        // the four-byte separator is still set, so this also shows that an invalid one leads back
        // to the full stop and does not leave the old one in place.
        setDecimalSeparator(invalid);
        EXPECT_EQ(decimalSeparator(), U'.');
        EXPECT_EQ(parseDecimal("3.5"), 3.5L);
    }
}

// Leading spaces are skipped but a trailing one is refused, unlike in parseDecimal.
TEST_F(Numbers, ParseInteger) {
    // The lowest value is written as a subtraction because 2147483648 does not fit an int and the
    // minus sign would be applied only afterwards.
    const std::vector<std::pair<std::string, std::int32_t>> accepted = {
        {"0", 0},
        {"10", 10},
        {"-1", -1},
        {" 11", 11},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {withRun("", 100, '0', "1"), 1},
    };
    for (const auto& [text, value] : accepted) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseInteger(text), value);
    }
    // Besides the nearest values out of range there are two that would wrap to valid ones:
    // 4294967296 is 2^32 and would become 0, and 18446744073709551617 is 2^64 + 1 and would become
    // 1.
    const std::vector<std::string> rejected = {
        "",           " ",           "-",          "+",
        "2147483648", "-2147483649", "1 ",         "1.0",
        "abc",        "1e2",         "--1",        "99999999999999999999999999",
        "0x1f",       "\t1",         "4294967296", "18446744073709551617",
    };
    for (const auto& text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_EQ(failureOf<ConversionError>([&] { parseInteger(text); }), notInteger(text));
    }
}

TEST_F(Numbers, FormatInteger) {
    EXPECT_EQ(formatInteger(0), "0");
    EXPECT_EQ(formatInteger(160), "160");
    EXPECT_EQ(formatInteger(-1), "-1");
    EXPECT_EQ(formatInteger(2000), "2000");
    // Formatting covers the full 64-bit range, while parseInteger stops at 32 bits, so the round
    // trip below stays within int.
    EXPECT_EQ(formatInteger(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(formatInteger(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    for (const int n : {-2147483647 - 1, -10, 0, 1, 11, 2147483647}) {
        EXPECT_EQ(parseInteger(formatInteger(n)), n);
    }
}

TEST_F(Numbers, RoundHalfEven) {
    // The cases near the limit need a Real with 64 significant bits, where values just below 2^63
    // lie 0.5 apart. So 2^63 - 1.5 is an exact tie between ...806 and ...807 and goes to the even
    // ...806.
    constexpr Real kTwoTo63 = 0x1p63L;
    const std::vector<std::pair<Real, std::int64_t>> cases = {
        {160, 160},
        {0.5L, 0},
        {1.5L, 2},
        {2.5L, 2},
        {3.5L, 4},
        {-0.5L, 0},
        {-1.5L, -2},
        {-2.5L, -2},
        {-3.5L, -4},
        {2.4999999L, 2},
        {2.5000001L, 3},
        {-2.6L, -3},
        {0.49999999999999999995L, 0},
        {-0.0L, 0},
        {1e-4000L, 0},
        {kTwoTo63 - 1, 9223372036854775807},
        {kTwoTo63 - 1.5L, 9223372036854775806},
        {-kTwoTo63, std::numeric_limits<std::int64_t>::min()},
        {-kTwoTo63 + 0.5L, std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& [x, n] : cases) {
        // The stream gets a double, so values beyond its range show as infinite in the trace,
        // though the check uses the full Real.
        SCOPED_TRACE(testing::Message() << static_cast<double>(x));
        EXPECT_EQ(roundHalfEven(x), n);
    }
    // 2^63 - 0.5 is a tie whose even neighbour is 2^63, one past the range.
    for (const Real x : {kTwoTo63 - 0.5L, kTwoTo63, -kTwoTo63 - 1, 1e30L, -1e4000L,
                         Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()}) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(x));
        // The range is not symmetric: -2^63 is accepted above, while +2^63 and -2^63 - 1 fault.
        // Infinities and NaN fault in the same way and give no number.
        EXPECT_EQ(failureOf<ArithmeticFault>([&] { roundHalfEven(x); }), kInvalidOperation);
    }
}

// At most 15 significant digits are written and trailing zeros dropped, so 0.1 + 0.2 gives "0.3".
// Negative zero loses its sign.
TEST_F(Numbers, FormatGeneral) {
    // The form is chosen after rounding. 99999999999999.99 rounds to 10^14, which has 15 digits
    // and stays plain, while 999999999999999.9 rounds to 10^15 and becomes "1E15". At the small
    // end 0.00001 is still plain and 0.000001 is "1E-6".
    const std::vector<std::pair<Real, std::string>> cases = {
        {20, "20"},
        {25, "25"},
        {35, "35"},
        {45, "45"},
        {0, "0"},
        {-0.0L, "0"},
        {100, "100"},
        {1.25L, "1.25"},
        {-2.5L, "-2.5"},
        {0.1L, "0.1"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {-200.0L / 3, "-66.6666666666667"},
        {0.1L + 0.2L, "0.3"},
        {123456789012345.0L, "123456789012345"},
        {9999999999999.99L, "9999999999999.99"},
        {99999999999999.99L, "100000000000000"},
        {999999999999999.9L, "1E15"},
        {1e15L, "1E15"},
        {1e20L, "1E20"},
        {-1.5e20L, "-1.5E20"},
        {0.00001L, "0.00001"},
        {0.000012345L, "0.000012345"},
        {0.000001L, "1E-6"},
        {2.5e-300L, "2.5E-300"},
        {1e4000L, "1E4000"},
        {Limits::infinity(), "INF"},
        {-Limits::infinity(), "-INF"},
        {Limits::quiet_NaN(), "NAN"},
    };
    for (const auto& [x, text] : cases) {
        EXPECT_EQ(formatGeneral(x), text);
    }
    // For whole numbers the general form must match formatInteger and read back without any
    // difference.
    for (int angle = 20; angle <= 45; angle += 5) {
        EXPECT_EQ(formatGeneral(angle), formatInteger(angle));
        EXPECT_EQ(parseDecimal(formatGeneral(angle)), angle);
    }
}

// The operation is kept as a function so that it runs inside failureOf and not while the table is
// being built, where a fault would end the test.
struct CheckedCase {
    const char* name;
    std::function<Real()> operation;
    const char* message; // nullptr: no fault
};

TEST_F(Numbers, CheckedArithmeticFaultsWithTheMessageOfItsCondition) {
    const Real max = Limits::max();
    const Real tiny = Limits::denorm_min();
    const Real inf = Limits::infinity();
    // The kind of fault depends on the operands: a nonzero number over zero is a division by zero,
    // 0 / 0 is invalid, and a finite result too large is an overflow. An infinite operand is no
    // fault by itself, as 1 / inf shows. max + 1 rounds back to max and so does not overflow.
    const std::vector<CheckedCase> cases = {
        {"1 / 0", [] { return checkedDiv(1, 0); }, kDivisionByZero},
        {"-1 / 0", [] { return checkedDiv(-1, 0); }, kDivisionByZero},
        {"tiny / -0", [&] { return checkedDiv(tiny, -0.0L); }, kDivisionByZero},
        {"0 / 0", [] { return checkedDiv(0, 0); }, kInvalidOperation},
        {"max / 0.5", [&] { return checkedDiv(max, 0.5L); }, kOverflow},
        {"inf / inf", [&] { return checkedDiv(inf, inf); }, kInvalidOperation},
        {"max * 2", [&] { return checkedMul(max, 2); }, kOverflow},
        {"-max * 2", [&] { return checkedMul(-max, 2); }, kOverflow},
        {"0 * inf", [&] { return checkedMul(0, inf); }, kInvalidOperation},
        {"max + max", [&] { return checkedAdd(max, max); }, kOverflow},
        {"inf + -inf", [&] { return checkedAdd(inf, -inf); }, kInvalidOperation},
        {"-max - max", [&] { return checkedSub(-max, max); }, kOverflow},
        {"inf - inf", [&] { return checkedSub(inf, inf); }, kInvalidOperation},
        // Underflow, denormals and lost precision are not failures.
        {"tiny * tiny", [&] { return checkedMul(tiny, tiny); }, nullptr},
        {"tiny / 2", [&] { return checkedDiv(tiny, 2); }, nullptr},
        {"1 / max", [&] { return checkedDiv(1, max); }, nullptr},
        {"0 / 5", [] { return checkedDiv(0, 5); }, nullptr},
        {"max - max", [&] { return checkedSub(max, max); }, nullptr},
        {"max + 1", [&] { return checkedAdd(max, 1); }, nullptr},
        {"1 / inf", [&] { return checkedDiv(1, inf); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For entries without a message the expected text is the one failureOf gives when nothing
        // was thrown.
        EXPECT_EQ(failureOf<ArithmeticFault>([&] { c.operation(); }),
                  c.message ? c.message : "<no failure>");
    }
    // The table looks only at faults, so the results themselves are checked here.
    EXPECT_EQ(checkedDiv(7, 2), 3.5L);
    EXPECT_EQ(checkedMul(0.5L, 3), 1.5L);
    EXPECT_EQ(checkedAdd(0.371L, 0.635L), 0.371L + 0.635L);
    EXPECT_EQ(checkedSub(1, 0.25L), 0.75L);
    // Half of the smallest denormal is a tie between 0 and that denormal. It goes to the even 0,
    // without a fault.
    EXPECT_EQ(checkedMul(tiny, 0.5L), 0);
}

} // namespace
} // namespace beltsizer
