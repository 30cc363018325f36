/*
 * Checks rounding to a decimal place or to significant digits, for exact decimals and for values
 * known as a long double with an error bound. A TrueValue can carry a function that computes the
 * value in MPFR, which is needed when the bound reaches across a halfway point. Results are whole
 * counts of the last place kept, so 2.675 at two places is 268.
 */
#include "numeric/correct_rounding.h"

#include <gtest/gtest.h>

#include <string>

#include "numeric/number_text.h"

namespace brasswick {
namespace {

std::string shown(const WholeDigits& digits) {
  return (digits.negative ? "-" : "") + std::string(digits.text());
}

Decimal typed(const char* text) { return parseNumber(text).decimal; }

// Halves go away from zero, as -0.125 giving -13 shows. Negative places count tens: 125 at -1 is
// 12.5 tens, hence 13.
TEST(CorrectRounding, ADecimalRoundsItsOwnHalvesUp) {
  struct Case {
    const char* value;
    int decimals;
    const char* units;
  } cases[] = {
      {"2.675", 2, "268"},  // a double of 2.675 lies below it
      {"1.005", 2, "101"},  {"0.125", 2, "13"},        {"-0.125", 2, "-13"}, {"9.995", 2, "1000"},
      {"0.0004", 3, "0"},   {"0.0005", 3, "1"},        {"123", -1, "12"},    {"125", -1, "13"},
      {"1e3", 2, "100000"}, {"9.000015", 5, "900002"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(roundedAt(typed(c.value), c.decimals)), c.units) << c.value;
  }
}

// 0.123455 moved by 10^-40 either way: a long double cannot tell the two
// apart from the halfway point, so MPFR settles them.
void nearHalf(const void*, int which, mpfr_ptr out) {
  // The caller sets the precision of out. With fewer than about 130 bits, 1e-40 would vanish
  // beside 0.123455 and both variants would come out equal.
  mpfr_set_str(out, "0.123455", 10, MPFR_RNDN);
  MPFR_DECL_INIT(hair, 200);
  mpfr_set_str(hair, "1e-40", 10, MPFR_RNDN);
  if (which == 0) {
    mpfr_sub(out, out, hair, MPFR_RNDN);
  } else {
    mpfr_add(out, out, hair, MPFR_RNDN);
  }
}

TEST(CorrectRounding, MpfrSettlesWhatTheLongDoubleLeavesInDoubt) {
  // At five places the value is 12345.5 units, right on the half, and the bound 1e-15 leaves the
  // side open. The last field reaches nearHalf as its argument which. At three places 123.455 is
  // well clear of the half.
  const TrueValue below{0.123455L, 1e-15L, nearHalf, nullptr, 0};
  const TrueValue above{0.123455L, 1e-15L, nearHalf, nullptr, 1};
  EXPECT_EQ(shown(roundedAt(below, 5)), "12345");
  EXPECT_EQ(shown(roundedAt(above, 5)), "12346");
  EXPECT_EQ(roundedWhole(above, 5), 12346);
  // Far from the halfway point the long double decides alone.
  EXPECT_EQ(shown(roundedAt(below, 3)), "123");
}

TEST(CorrectRounding, SignificantDigitsCarryIntoANewPlace) {
  // Seven digits of 9.99999996 round up to 10.00000; the trailing zeros are dropped, leaving the
  // digit 1 with the point after two places.
  const SignificantDigits carried = roundedToSignificant(exactly(9.99999996L), 7);
  EXPECT_EQ(std::string(carried.digits.data(), 1), "1");
  EXPECT_EQ(carried.count, 1);
  EXPECT_EQ(carried.pointPosition, 2);
  const SignificantDigits plain = roundedToSignificant(exactly(12345.678L), 6);
  EXPECT_EQ(std::string(plain.digits.data(), static_cast<std::size_t>(plain.count)), "123457");
  EXPECT_EQ(plain.pointPosition, 5);
}

// The sixth field is a power of ten applied to the long double, which lets a value lie outside the
// range that type may have.
TEST(CorrectRounding, AScaledValueRoundsAsTheValueItStandsFor) {
  // 3.5 * 10^-4000 rounds to 0 at any places; 0.35 * 10^3 is 350.
  const TrueValue tiny{3.5L, 0, nullptr, nullptr, 0, -4000};
  EXPECT_EQ(shown(roundedAt(tiny, 11)), "0");
  const TrueValue huge{1.5L, 0, nullptr, nullptr, 0, 30};
  EXPECT_EQ(shown(roundedAt(huge, 2)), "150000000000000000000000000000000");
  const TrueValue scaled{0.35L, 0, nullptr, nullptr, 0, 3};
  // 350 counted in tenths is 3500, and its leading digit stands at 10^2, not at the 10^-1 of the
  // stored 0.35.
  EXPECT_EQ(shown(roundedAt(scaled, 1)), "3500");
  EXPECT_EQ(decimalExponentOf(scaled), 2);
}

}  // namespace
}  // namespace brasswick
