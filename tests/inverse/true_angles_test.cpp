/*
 * Checks that the notations are converted, and the question whether a number has an angle is
 * settled, on the decimal digits as typed. Text goes through parseNumber into a Decimal, and the
 * functions under test work on that. Many cases differ from a limit by far less than a double can
 * hold, so a detour through binary would fail them.
 */
#include "inverse/true_angles.h"

#include <gtest/gtest.h>

#include "numeric/number_text.h"

namespace brasswick {
namespace {

Decimal decimal(std::string_view text) { return parseNumber(text).decimal; }

TEST(ExactLogarithms, TheDialoguesNotationsAreReadExactly) {
  // The signed characteristic has a positive mantissa; the tabular form is
  // the characteristic + 10. Every digit typed is kept.
  struct Case {
    bool tabular;
    std::string_view typed, logarithm;
  };
  // -2.7 is -2 + 0.7 = -1.3, and the tabular 8.7 is 8.7 - 10 = -1.3. The long entries would round
  // to -1 or 10 as doubles and lose their mantissa.
  const Case cases[] = {
      {false, "-2.7", "-1.3"},
      {false, "-0.3", "-1.7"},
      {false, "-1.69897", "-0.30103"},
      {false, "0.25", "0.25"},
      {false, "-1.0000000000000000000001", "-0.9999999999999999999999"},
      {true, "8.7", "-1.3"},
      {true, "10.5", "0.5"},
      {true, "9.999999999954499", "-0.000000000045501"},
      {true, "10.0000000000000001", "0.0000000000000001"},
  };
  for (const Case& c : cases) {
    const Decimal found =
        c.tabular ? logarithmOfTabular(decimal(c.typed)) : logarithmOfSignedForm(decimal(c.typed));
    EXPECT_EQ(compare(found, decimal(c.logarithm)), 0)
        << c.typed << " gives " << scientificText(found);
  }
}

TEST(HasAngle, TheEndsOfEachRangeAreExact) {
  struct Case {
    TrigFunction function;
    std::string_view number;
    // When set, the number is the logarithm of the value, so the limit 1 is met at 0.
    bool logarithm;
    // When set, the number gives just the sign: an infinite logarithm of -1 stands for the value
    // 0, which has a sine angle but no secant angle.
    bool infinite;
    bool has;
  };
  // A logarithm of 1e-40 is a value just above 1, too large for a haversine and, with the sign
  // turned, just small enough. Natural values are judged by magnitude, so
  // -1.00000000000000000000001 is refused as its positive twin would be.
  const Case cases[] = {
      {TrigFunction::kSine, "1", false, false, true},
      {TrigFunction::kSine, "-1.00000000000000000000001", false, false, false},
      {TrigFunction::kCosine, "0.999999999999999999999999", false, false, true},
      {TrigFunction::kHaversine, "1e-40", true, false, false},
      {TrigFunction::kHaversine, "-1e-40", true, false, true},
      {TrigFunction::kSecant, "0.999999999999999999999999", false, false, false},
      {TrigFunction::kCosecant, "0", true, false, true},
      {TrigFunction::kCosecant, "-1e-40", true, false, false},
      {TrigFunction::kSine, "1", false, true, false},
      {TrigFunction::kSine, "-1", true, true, true},
      {TrigFunction::kSecant, "-1", true, true, false},
      {TrigFunction::kTangent, "1", false, true, true},
      {TrigFunction::kCotangent, "0", false, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hasAngle(c.function, {decimal(c.number), c.logarithm, c.infinite}), c.has)
        << c.number;
  }
}

}  // namespace
}  // namespace brasswick
