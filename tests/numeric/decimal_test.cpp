/*
 * Checks exact decimal arithmetic on numbers held as a sign, a digit string and a power of ten.
 * Values are built through makeDecimal, which brings them to one canonical form, and results are
 * compared by value or as digits with an exponent. Sums, products and remainders must lose
 * nothing, whatever the exponents; approximate alone may round.
 */
#include "numeric/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace brasswick {
namespace {

Decimal d(const char* digits, std::int64_t exponent, bool negative = false) {
  return makeDecimal(negative, digits, exponent);
}

TEST(Decimal, IsCanonical) {
  // 120300e-5: the leading zeros go, and dropping the two trailing ones raises the exponent from
  // -5 to -3.
  const Decimal x = d("00120300", -5);
  EXPECT_EQ(x.digits, "1203");
  EXPECT_EQ(x.exponent, -3);
  EXPECT_TRUE(d("000", 7).isZero());
  // Zero gives up its sign, so there is a single zero.
  EXPECT_FALSE(d("000", 7, true).negative);
  EXPECT_EQ(d("5", -1).magnitudeExponent(), 0);  // 0.5 in [0.1, 1)
}

TEST(Decimal, SumsAndProductsAreExact) {
  // An empty expected text marks a sum too long to write out: 1e300 + 1e-300 has 601 digits. Those
  // are checked by taking b away again.
  struct Case {
    Decimal a, b;
    const char* expected;
  } cases[] = {
      {d("1", 300), d("1", -300), ""},          {d("5", -1), d("5", -1, true), "0"},
      {d("2", 0), d("35", -1, true), "-15e-1"}, {d("999", 0), d("1", 0), "1e3"},
      {d("1", 0), d("1", -40, true), ""},
  };
  for (const Case& c : cases) {
    const Decimal s = sum(c.a, c.b);
    if (std::string(c.expected).empty()) {
      // Nothing is lost: subtracting b again gives a back.
      EXPECT_EQ(compare(sum(s, negated(c.b)), c.a), 0);
    } else {
      EXPECT_EQ(scientificText(s), c.expected);
    }
  }
  // The product ends in 0, which is dropped, so the exponent goes from -3 to -2.
  EXPECT_EQ(scientificText(product(d("123456789123456789", -3), 60)), "740740734740740734e-2");
  EXPECT_EQ(scientificText(product(d("5", -1), -4)), "-2e0");
}

TEST(Decimal, ComparesBySignAndMagnitude) {
  EXPECT_LT(compare(d("1", 0, true), d("1", -10)), 0);
  // 1.0001 against 1: the exponents have to be aligned before the digits are compared.
  EXPECT_GT(compare(d("10001", -4), d("1", 0)), 0);
  EXPECT_EQ(compare(d("1", 0), d("10", -1)), 0);
  EXPECT_GT(compare(d("1", 0, true), d("2", 0, true)), 0);
}

TEST(Decimal, SplitsModuloExactlyForAnyExponent) {
  // 10^28 modulo 21600, as Python's integers give it.
  const WholeAndFraction big = splitModulo(d("1", 28), 21600);
  EXPECT_EQ(big.whole, 20800);
  EXPECT_TRUE(big.fraction.isZero());
  // 216001.234 is ten times 21600 plus 1.234, which splits into 1 and 0.234.
  const WholeAndFraction mixed = splitModulo(d("216001234", -3), 21600);
  EXPECT_EQ(mixed.whole, 1);
  EXPECT_EQ(scientificText(mixed.fraction), "234e-3");
}

TEST(Decimal, GivesTheFractionDigitsAndTheHalfBeyond) {
  bool half = false;
  // The digits are cut off, not rounded: 0.55 gives 5 with the half reported, while 0.549999 gives
  // 5 without it.
  EXPECT_EQ(fractionDigits(d("55", -2), 1, &half), 5);
  EXPECT_TRUE(half);
  EXPECT_EQ(fractionDigits(d("549999", -6), 1, &half), 5);
  EXPECT_FALSE(half);
  EXPECT_EQ(fractionDigits(d("5", -3), 2, &half), 0);
  EXPECT_TRUE(half);
}

TEST(Decimal, ApproximatesWithinAUnitOfTheLastPlace) {
  EXPECT_EQ(approximate(d("5", -1)), 0.5L);
  // Forty threes fall short of a third by far less than a long double resolves, so what remains is
  // rounding error.
  const long double third = approximate(d(std::string(40, '3').c_str(), -40));
  EXPECT_NEAR(static_cast<double>(third * 3 - 1), 0, 1e-18);
  // 10^6000 is beyond even an 80-bit long double and becomes infinity.
  EXPECT_EQ(approximate(d("1", 6000)), HUGE_VALL);
}

}  // namespace
}  // namespace brasswick
