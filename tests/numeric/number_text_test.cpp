/*
 * Checks the conversions between doubles and text in both directions: decimalDigits splits a value
 * into sign, digits and point position, formatFree writes it out, and parseNumber reads a number
 * from a given index and tells where it stopped. Tables hold the worked cases. Sweeps over powers
 * and random bit patterns compare the digits with std::to_chars, and those over odd bytes and
 * random texts check only what must hold for whatever is typed. Decimal and radix cases run
 * through the same parse test under two prefixes.
 */
#include "numeric/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "numeric/run_error.h"

namespace brasswick {
namespace {

// ---------------------------------------------------------------------------
// decimalDigits

struct DigitsCase {
  double value;
  // A blank for zero and above, negative zero included, and '-' below.
  char sign;
  // At most 16 digits, without trailing zeros.
  const char* digits;
  // The value is 0.DIGITS times ten to this power: 2.5 has the digits 25 and position 1, and 1/30,
  // which is 0.333... times 10^-1, has position -1.
  int pointPosition;
};

// GoogleTest finds this function by its name and prints a failing case with it. to_chars gets 39
// of the 40 bytes, which leaves room for the closing zero.
void PrintTo(const DigitsCase& c, std::ostream* os) {
  char text[40];
  *std::to_chars(text, text + 39, c.value).ptr = '\0';
  *os << text;
}

class NumberTextDigitsTable : public testing::TestWithParam<DigitsCase> {};

TEST_P(NumberTextDigitsTable, GivesSignDigitsAndPoint) {
  const DigitsCase& c = GetParam();
  const DecimalDigits d = decimalDigits(c.value);
  EXPECT_EQ(d.sign, c.sign);
  EXPECT_EQ(d.text(), c.digits);
  EXPECT_EQ(d.pointPosition, c.pointPosition);
}

// Sixteen digits hide an error in the last bit: 0.1 + 0.2 needs 17 digits to be told from 0.3 and
// gives just 3 here. 2/3 ends in 6, not 7, because the nearest double lies a little below it and
// its 17th digit is a 3.
INSTANTIATE_TEST_SUITE_P(
    NumberTextDigits, NumberTextDigitsTable,
    testing::Values(DigitsCase{0.0, ' ', "0", 0}, DigitsCase{-0.0, ' ', "0", 0},
                    DigitsCase{1, ' ', "1", 1}, DigitsCase{-2.5, '-', "25", 1},
                    DigitsCase{0.1, ' ', "1", 0}, DigitsCase{0.1 + 0.2, ' ', "3", 0},
                    DigitsCase{1.0 / 3, ' ', "3333333333333333", 0},
                    DigitsCase{2.0 / 3, ' ', "6666666666666666", 0},
                    DigitsCase{-1.0 / 30, '-', "3333333333333333", -1},
                    // The largest double below 1 rounds up within 16 digits.
                    DigitsCase{0.99999999999999988898, ' ', "9999999999999999", 0},
                    // The double nearest 1e23 lies just below it.
                    DigitsCase{1e23, ' ', "9999999999999999", 23},
                    // An exact half of the last place stays below it.
                    DigitsCase{1234567890123456.5, ' ', "1234567890123456", 16},
                    DigitsCase{DBL_MAX, ' ', "1797693134862316", 309},
                    DigitsCase{-DBL_MAX, '-', "1797693134862316", 309},
                    DigitsCase{DBL_MIN, ' ', "2225073858507201", -307},
                    DigitsCase{DBL_TRUE_MIN, ' ', "4940656458412465", -323},
                    DigitsCase{2 * DBL_TRUE_MIN, ' ', "9881312916824931", -323}));

// The digits that correct rounding to 16 places gives, from std::to_chars;
// false for a value within a thousandth of a unit of a halfway point, where
// the 64-bit scaling may round either way.
bool correctDigits(double value, std::string& digits, int& pointPosition) {
  char text[64];
  const double magnitude = std::fabs(value);
  char* end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 30).ptr;
  *end = '\0';
  // text[1] is the decimal point, so this joins the digit before it and the 30 behind it into one
  // run of 31 digits.
  const std::string longer = std::string(1, text[0]) + std::string(text + 2, 30);
  // Digits 17 to 22 are the first six that rounding to 16 places drops. Read as a number, 500000
  // is the exact half, and a distance below 1000 is the thousandth of a unit named above.
  const long tail = std::stol(longer.substr(16, 6));
  if (std::labs(tail - 500000) < 1000) return false;

  // 15 places behind the point make 16 digits. Converting again lets to_chars do the rounding,
  // carries included, which cutting the longer text would not.
  end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 15).ptr;
  *end = '\0';
  digits = std::string(1, text[0]) + std::string(text + 2, 15);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // The scientific form has one digit before the point, so the position is one more than the
  // exponent: 1 is written with e+00 and gets position 1.
  pointPosition = std::atoi(std::strchr(text, 'e') + 1) + 1;
  return true;
}

void expectCorrectlyRounded(double value) {
  // Stepping down from the smallest subnormal gives 0, which has no leading digit to compare; the
  // table covers both zeros.
  if (value == 0) return;
  std::string digits;
  int pointPosition;
  if (!correctDigits(value, digits, pointPosition)) return;
  const DecimalDigits d = decimalDigits(value);
  EXPECT_EQ(d.text(), digits) << std::hexfloat << value;
  EXPECT_EQ(d.pointPosition, pointPosition) << std::hexfloat << value;
  EXPECT_EQ(d.sign, value < 0 ? '-' : ' ');
}

TEST(NumberTextDigits, PowersOfTenAndTheirNeighboursAcrossTheRange) {
  // These are the outermost powers of ten that a double can hold: 1e-324 would round to 0 and
  // 1e309 to infinity.
  for (int exponent = -323; exponent <= 308; ++exponent) {
    const std::string text = "1e" + std::to_string(exponent);
    double power = 0;
    // Reading the text gives the double nearest to the power, where repeated multiplication would
    // gather rounding errors.
    std::from_chars(text.data(), text.data() + text.size(), power);
    expectCorrectlyRounded(power);
    expectCorrectlyRounded(std::nextafter(power, 0.0));
    expectCorrectlyRounded(std::nextafter(power, DBL_MAX));
    // Up to 10^22 the factor 5^22 still fits the 53 bits of a double, so the digits must be a lone
    // 1. 1e23 is no longer exact and gives sixteen nines in the table above.
    if (exponent >= 0 && exponent <= 22) {  // exact doubles
      const DecimalDigits d = decimalDigits(power);
      EXPECT_EQ(d.text(), "1") << text;
      EXPECT_EQ(d.pointPosition, exponent + 1) << text;
    }
  }
}

TEST(NumberTextDigits, PowersOfTwoIncludingSubnormals) {
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    const double power = std::ldexp(1.0, exponent);
    expectCorrectlyRounded(power);
    // The lower neighbour is passed negated, so that the sweep covers the sign as well.
    expectCorrectlyRounded(-std::nextafter(power, 0.0));
  }
}

TEST(NumberTextDigits, RandomBitPatterns) {
  // The fixed seed makes a failure repeatable.
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 200000; ++i) {
    // Random bits spread the values over all exponents, so very large and very small numbers come
    // up as readily as ordinary ones. The patterns for infinity and NaN have no digits and are
    // passed over.
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value) && value != 0) expectCorrectlyRounded(value);
  }
}

// ---------------------------------------------------------------------------
// formatFree

struct FreeCase {
  double value;
  // Starts with the sign, a blank from zero up; there is no 0 before the point of a fraction.
  const char* text;
};

void PrintTo(const FreeCase& c, std::ostream* os) { *os << c.text; }

class NumberTextFreeTable : public testing::TestWithParam<FreeCase> {};

TEST_P(NumberTextFreeTable, WritesSignAndNumberText) {
  EXPECT_EQ(formatFree(GetParam().value), GetParam().text);
}

// A number is written out if 16 places are enough for it: 1e15 is, 1e16 becomes 1D+16. Below 1 the
// zeros behind the point count as places, so 1e-16 just fits, while 1.5e-16 would need 17 and gets
// an exponent, as does 1/30 with its one zero and sixteen digits.
INSTANTIATE_TEST_SUITE_P(
    NumberTextFree, NumberTextFreeTable,
    testing::Values(
        FreeCase{1, " 1"}, FreeCase{5, " 5"}, FreeCase{5.5, " 5.5"}, FreeCase{30, " 30"},
        FreeCase{0.0, " 0"}, FreeCase{-0.0, " 0"}, FreeCase{-2, "-2"}, FreeCase{0.1, " .1"},
        FreeCase{-0.00125, "-.00125"}, FreeCase{1.0 / 3, " .3333333333333333"},
        FreeCase{2.0 / 3, " .6666666666666666"}, FreeCase{1.0 / 30, " 3.333333333333333D-02"},
        FreeCase{0.1 + 0.2, " .3"}, FreeCase{1e-12, " .000000000001"},
        FreeCase{1e-16, " .0000000000000001"}, FreeCase{1.5e-16, " 1.5D-16"},
        FreeCase{1e15, " 1000000000000000"}, FreeCase{1e16, " 1D+16"},
        FreeCase{123456789012345678.0, " 1.234567890123457D+17"}, FreeCase{1e20, " 1D+20"},
        FreeCase{1e100, " 1D+100"},
        // Further cases of the same rules.
        FreeCase{0.5, " .5"}, FreeCase{100, " 100"}, FreeCase{123.456, " 123.456"},
        FreeCase{-0.05, "-.05"}, FreeCase{1234567890123456.0, " 1234567890123456"},
        FreeCase{0.1234567890123456, " .1234567890123456"},
        FreeCase{1.234567890123456e-2, " 1.234567890123456D-02"}, FreeCase{1e-100, " 1D-100"},
        FreeCase{-1.5e300, "-1.5D+300"}, FreeCase{DBL_MAX, " 1.797693134862316D+308"},
        FreeCase{-DBL_TRUE_MIN, "-4.940656458412465D-324"}));

// ---------------------------------------------------------------------------
// parseNumber

struct ParseCase {
  const char* text;
  double value;
  // Index of the first character not taken. Blanks passed while looking for more of the number
  // count as taken: "12 ,3" stops at 3, on the comma.
  std::size_t next;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class NumberTextParseTable : public testing::TestWithParam<ParseCase> {};

TEST_P(NumberTextParseTable, ReadsValueAndStopsBehindIt) {
  const ParseCase& c = GetParam();
  const ParsedNumber parsed = parseNumber(c.text);
  EXPECT_EQ(parsed.value, c.value);
  // The comparison above cannot tell -0 from 0, so this line makes sure that "-0.0" reads as a
  // plain zero.
  EXPECT_FALSE(std::signbit(parsed.value) && c.value == 0) << "negative zero";
  EXPECT_EQ(parsed.next, c.next);
}

// Blanks inside a number are skipped, so "1 2" is 12. An exponent letter is taken even without
// digits: "1e" is 1 and stops at 2, and of "dog" the d is used up. A type mark ends the number, so
// "1%2" leaves the 2. A zero mantissa stays 0 with any exponent here, where 1E999 is an overflow.
// 1.79769313486231580e308 still rounds to DBL_MAX, but ending in 81 it is too large.
INSTANTIATE_TEST_SUITE_P(
    NumberTextParse, NumberTextParseTable,
    testing::Values(ParseCase{"  12abc", 12, 4}, ParseCase{"abc", 0, 0}, ParseCase{"", 0, 0},
                    ParseCase{"1 2", 12, 3}, ParseCase{"1.2.3", 1.2, 3}, ParseCase{"1e", 1, 2},
                    ParseCase{"1d2", 100, 3}, ParseCase{"E5", 0, 2}, ParseCase{"5E", 5, 2},
                    ParseCase{"1 000", 1000, 5}, ParseCase{"2.5 e 3", 2500, 7},
                    ParseCase{"1E-999", 0, 6}, ParseCase{"0E999", 0, 5}, ParseCase{"-", 0, 1},
                    ParseCase{".", 0, 1}, ParseCase{"-0.0", 0, 4}, ParseCase{"-0E5", 0, 4},
                    // A second point is left unless no digit came before it.
                    ParseCase{"1..", 1, 2}, ParseCase{"..5", 0, 2}, ParseCase{".5", 0.5, 2},
                    ParseCase{"5.", 5, 2}, ParseCase{"-.5", -0.5, 3}, ParseCase{"+7", 7, 2},
                    ParseCase{"- 7", -7, 3}, ParseCase{"1e+2", 100, 4}, ParseCase{"1E-2", 0.01, 4},
                    ParseCase{"1 e - 2", 0.01, 7}, ParseCase{"1D+2", 100, 4},
                    ParseCase{"0.05", 0.05, 4}, ParseCase{"007", 7, 3}, ParseCase{"12 34", 1234, 5},
                    ParseCase{" \t\n12\r\n ,", 12, 8}, ParseCase{"\r5", 5, 2},
                    ParseCase{"12 ,3", 12, 3}, ParseCase{"1-2", 1, 1}, ParseCase{"dog", 0, 1},
                    // Type marks.
                    ParseCase{"12%", 12, 3}, ParseCase{"12 %", 12, 4}, ParseCase{"1.5#", 1.5, 4},
                    ParseCase{"1.5!", 1.5, 4}, ParseCase{"1e3#", 1000, 4}, ParseCase{"12&", 12, 3},
                    ParseCase{"-32768%", -32768, 7}, ParseCase{"32767%", 32767, 6},
                    ParseCase{"-0%", 0, 3}, ParseCase{"2147483647&", 2147483647, 11},
                    ParseCase{"-2147483648&", -2147483648.0, 12}, ParseCase{"1%2", 1, 2},
                    ParseCase{"1##", 1, 2},
                    // Exact values at the edges of the double range.
                    ParseCase{"0.1", 0.1, 3}, ParseCase{"1.7976931348623157D308", DBL_MAX, 22},
                    ParseCase{"1.79769313486231580e308", DBL_MAX, 23},
                    ParseCase{"4.9406564584124654E-324", DBL_TRUE_MIN, 23},
                    ParseCase{"3e-324", DBL_TRUE_MIN, 6}, ParseCase{"2e-324", 0, 6},
                    ParseCase{"2.2250738585072014E-308", DBL_MIN, 23},
                    // Only 18 digits count. Doubles here lie 128 apart, and
                    // 576460752303423552 is the half between two of them: its 18th digit
                    // lifts it, its 19th would but is dropped.
                    ParseCase{"576460752303423553", 576460752303423616.0, 18},
                    ParseCase{"576460752303423552.1", 576460752303423488.0, 20},
                    ParseCase{"1234567890123456789012345", 1.23456789012345678e24, 25},
                    ParseCase{"0.000123456789012345678999", 1.23456789012345678e-4, 26}));

class NumberTextParseErrorTable : public testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(NumberTextParseErrorTable, RaisesError) {
  const auto& [text, code] = GetParam();
  try {
    parseNumber(text);
    // Reached only if parseNumber returned instead of raising.
    ADD_FAILURE() << "no error for \"" << text << '"';
  } catch (const RunError& error) {
    EXPECT_EQ(error.code(), code) << text;
  }
}

// The mark % asks for a 16-bit whole number and & for a 32-bit one, so 32768% and 2147483648& are
// one too large. A point or an exponent is refused even if the value is whole, as in "1.%" and
// "1E2%". "1E999%" reports overflow, so the range of the double is checked before the mark.
// &HFFFFFFFF reads as -1 on its own but is refused with & behind it.
INSTANTIATE_TEST_SUITE_P(
    NumberTextParseErrors, NumberTextParseErrorTable,
    testing::Values(
        std::pair{"1E999", kOverflow}, std::pair{"-1E999", kOverflow},
        std::pair{"1e309", kOverflow}, std::pair{"1.79769313486231581e308", kOverflow},
        std::pair{"-1.79769313486231581D308", kOverflow},
        std::pair{"1E99999999999999999999999999", kOverflow}, std::pair{"1E999%", kOverflow},
        std::pair{"1.5%", kTypeMismatch}, std::pair{"40000%", kTypeMismatch},
        std::pair{"32768%", kTypeMismatch}, std::pair{"-32769%", kTypeMismatch},
        std::pair{"1E2%", kTypeMismatch}, std::pair{"1.%", kTypeMismatch},
        std::pair{"%", kTypeMismatch}, std::pair{"-%", kTypeMismatch},
        std::pair{"1.5&", kTypeMismatch}, std::pair{"2147483648&", kTypeMismatch},
        std::pair{"-2147483649&", kTypeMismatch}, std::pair{"&H10000%", kTypeMismatch},
        std::pair{"&HFFFFFFFF&", kTypeMismatch}, std::pair{"&H80000000&", kTypeMismatch},
        std::pair{"&H100000000&", kTypeMismatch}, std::pair{"&H-80000001&", kTypeMismatch}));

TEST(NumberTextParse, StartsAtTheGivenIndex) {
  // Index 3 is the blank after the comma. The blank behind 34 is taken as well, so reading stops
  // at 7, on the x.
  const ParsedNumber parsed = parseNumber("12, 34 x", 3);
  EXPECT_EQ(parsed.value, 34);
  EXPECT_EQ(parsed.next, 7u);
  // A start at the end of the text, or beyond it, is allowed and reads as 0.
  EXPECT_EQ(parseNumber("12", 2).next, 2u);
  EXPECT_EQ(parseNumber("12", 9).value, 0);
}

TEST(NumberTextParse, TypedTenthReadsBackAsItsFreeText) {
  EXPECT_EQ(formatFree(parseNumber("0.1").value), " .1");
  EXPECT_EQ(formatFree(parseNumber("-123.456").value), "-123.456");
}

// ---------------------------------------------------------------------------
// Radix numbers

INSTANTIATE_TEST_SUITE_P(
    NumberTextRadix, NumberTextParseTable,
    testing::Values(
        ParseCase{"&H1F", 31, 4}, ParseCase{"&h1f", 31, 4}, ParseCase{"&17", 15, 3},
        ParseCase{"&O17", 15, 4}, ParseCase{"&o17", 15, 4}, ParseCase{"&HFFFF", -1, 6},
        ParseCase{"&H8000", -32768, 6}, ParseCase{"&H7F", 127, 4}, ParseCase{"&H10000", 65536, 7},
        ParseCase{"&HFFFFFFFF", -1, 10}, ParseCase{"&H80000000", -2147483648.0, 10},
        // Bits beyond 32 are lost.
        ParseCase{"&H123456789", 0x23456789, 11}, ParseCase{"&H", 0, 2}, ParseCase{"&H 1", 0, 2},
        ParseCase{"&", 0, 1}, ParseCase{"&19", 1, 2}, ParseCase{"&O8", 0, 2},
        ParseCase{"&H1G", 1, 3}, ParseCase{" &H10", 16, 5},
        // The sign negates the 32-bit value before the 16-bit choice.
        ParseCase{"&H-1", -1, 4}, ParseCase{"&H-FFFF", -65535, 7}, ParseCase{"&H-8000", -32768, 7},
        ParseCase{"&H+1F", 31, 5}, ParseCase{"&-7", -7, 3},
        // A type mark must follow the digits directly.
        ParseCase{"&H1F%", 31, 5}, ParseCase{"&H1F %", 31, 4}, ParseCase{"&H1F#", 31, 5},
        ParseCase{"&HFFFF%", -1, 7}, ParseCase{"&HFFFF&", -1, 7}, ParseCase{"&H10000&", 65536, 8},
        ParseCase{"&H-80000000&", -2147483648.0, 12}, ParseCase{"&H%", 0, 3}));

// ---------------------------------------------------------------------------
// Long and arbitrary input

TEST(NumberTextRobustness, ExponentIsClampedAt32767) {
  // 10^32999 * 10^-32767 once the exponent is clamped, 10^-7001 if it were not.
  const std::string big = "1" + std::string(32999, '0') + "E-40000";
  // The clamped exponent leaves 10^232, well within the range of a double.
  EXPECT_EQ(parseNumber(big).value, 1e232);
  const std::string small = "." + std::string(32990, '0') + "1E+40000";
  // The 1 stands in place 32991 behind the point, so the value is 10^-32991 times 10^32767, or
  // 10^-224. With the full exponent it would be 10^7009 and overflow.
  EXPECT_EQ(parseNumber(small).value, 1e-224);
  EXPECT_EQ(parseNumber(small).next, small.size());
}

TEST(NumberTextRobustness, TenThousandDigits) {
  const std::string ones(10000, '1');
  // About 1.1 times 10^9999, far beyond the largest double.
  EXPECT_THROW(parseNumber(ones), RunError);
  // The exponent takes 9982 of the 10000 digits away, which leaves eighteen ones before the point.
  EXPECT_EQ(parseNumber(ones + "E-9982").value, 111111111111111111.0);
  // The 1 stands in place 10000 behind the point, and the exponent brings it back to exactly 1.
  EXPECT_EQ(parseNumber("0." + std::string(9999, '0') + "1E10000").value, 1);
  // Leading zeros of an exponent do not push it towards its limit; only its value counts.
  EXPECT_EQ(parseNumber("1E" + std::string(10000, '0') + "5").value, 100000);
  EXPECT_THROW(parseNumber("1E" + std::string(10000, '9')), RunError);
  EXPECT_EQ(parseNumber("1E-" + std::string(10000, '9')).value, 0);
  const std::string zeros = std::string(10000, '0') + "%";
  // Zeros alone never grow beyond the 16 bits that the mark allows, however many there are.
  EXPECT_EQ(parseNumber(zeros).next, zeros.size());
  const std::string hex = "&H" + std::string(10000, 'F');
  // Only the last 32 bits remain, all of them set, which as a signed number is -1.
  EXPECT_EQ(parseNumber(hex).value, -1);
  EXPECT_EQ(parseNumber(hex).next, hex.size());
}

// Every byte, alone and in the places where each part of a number is read.
TEST(NumberTextRobustness, AnyByteAnywhere) {
  const std::string contexts[] = {"", "1", "-", "1.", "1E", "1E-", "&", "&H", "&H-", "&O1", "12 "};
  for (const std::string& before : contexts) {
    for (int byte = 0; byte < 256; ++byte) {
      // The 5 gives the parser something to read on with if it accepts the byte. A std::string
      // keeps the byte 0 like any other character, so the text does not end there.
      const std::string text = before + static_cast<char>(byte) + "5";
      try {
        const ParsedNumber parsed = parseNumber(text);
        // No value is known for such texts, so only the bounds are checked: reading stays inside
        // the text, the result is finite, and an error is one of the two that parseNumber raises
        // in the tables.
        EXPECT_LE(parsed.next, text.size());
        EXPECT_TRUE(std::isfinite(parsed.value));
      } catch (const RunError& error) {
        EXPECT_TRUE(error.code() == kOverflow || error.code() == kTypeMismatch);
      }
    }
  }
}

TEST(NumberTextRobustness, RandomTexts) {
  std::mt19937 random(7);
  const std::string alphabet = "0123456789.+-eEdDhHoO&%#! \t\r\nx";
  for (int i = 0; i < 20000; ++i) {
    // Lengths run from 0 to 23, the empty text included.
    std::string text(random() % 24, ' ');
    for (char& c : text) {
      // Three characters in four come from those that numbers are made of, so that many texts get
      // past the first character; the rest are arbitrary bytes.
      c = random() % 4 == 0 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    }
    // The added 1 lets the start fall on the end of the text and keeps the divisor above zero for
    // an empty one.
    const std::size_t start = random() % (text.size() + 1);
    try {
      const ParsedNumber parsed = parseNumber(text, start);
      EXPECT_GE(parsed.next, start);
      EXPECT_LE(parsed.next, text.size());
      EXPECT_TRUE(std::isfinite(parsed.value));
    } catch (const RunError& error) {
      EXPECT_TRUE(error.code() == kOverflow || error.code() == kTypeMismatch);
    }
  }
}

}  // namespace
}  // namespace brasswick
