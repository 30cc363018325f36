// The inverse path at values placed next to every tenth of a minute, for
// every function: the value of the angle 0.02 minute above and below each
// tenth, typed as the nearest double, gives that tenth as its principal
// angle. The values come from the mpmath sines of tests/reference, moved by
// the small angle in long double.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "angle/show_angle.h"
#include "inverse/inverse_functions.h"
#include "support/reference_sines.h"

namespace brasswick {
namespace {

using support::kTenthsPerRightAngle;
using support::ReferenceSines;

// 0.02 minute in radians.
const long double kOffset = 0.02L / 60 * std::acos(-1.0L) / 180;

// The sine and cosine of n tenths of a minute plus `offset` radians.
struct Moved {
  long double sine;
  long double cosine;
};
Moved moved(const ReferenceSines& reference, long n, long double offset) {
  const long double s = reference.sine(n);
  const long double c = reference.cosine(n);
  return {s * std::cos(offset) + c * std::sin(offset), c * std::cos(offset) - s * std::sin(offset)};
}

long double naturalOf(TrigFunction function, Moved m) {
  switch (function) {
    case TrigFunction::kHaversine:
      return 0;  // of half angles: see below
    case TrigFunction::kSine:
      return m.sine;
    case TrigFunction::kCosecant:
      return 1 / m.sine;
    case TrigFunction::kTangent:
      return m.sine / m.cosine;
    case TrigFunction::kCotangent:
      return m.cosine / m.sine;
    case TrigFunction::kSecant:
      return 1 / m.cosine;
    case TrigFunction::kCosine:
      return m.cosine;
  }
  return 0;
}

// " 47°13.4'": n tenths of a minute as the result screen writes them.
std::string tenthsText(long n) {
  char text[32];
  std::snprintf(text, sizeof text, " %3ld\xF8%02ld.%ld'", n / 600, n / 10 % 60, n % 10);
  return text;
}

TEST(InverseSweep, ValuesNextToEveryTenthOfAMinuteGiveThatTenth) {
  const ReferenceSines reference;
  ASSERT_TRUE(reference.complete()) << "the reference sines cannot be read";
  long checked = 0;
  for (const TrigFunctionNames& names : kTrigFunctionNames) {
    int failures = 0;
    // The haversine's principal angles run to 180 degrees: its value at 2n
    // tenths is the square of the sine of n, so the half angles are moved
    // by half the offset.
    const bool haversine = names.function == TrigFunction::kHaversine;
    const long last = haversine ? 2 * kTenthsPerRightAngle : kTenthsPerRightAngle;
    for (long n = 0; n <= last && failures < 10; ++n) {
      for (const long double side : {-1.0L, 1.0L}) {
        if ((n == 0 && side < 0) || (n == last && side > 0)) continue;
        long double natural = 0;
        if (haversine) {
          // sin(h/2) with h/2 = n/2 tenths: between two stored sines for odd
          // n, reached from the lower one by half a tenth.
          const long half = n / 2;
          const long double extra = (n % 2) * 0.05L / 60 * std::acos(-1.0L) / 180;
          const long double s = moved(reference, half, extra + side * kOffset / 2).sine;
          natural = s * s;
        } else {
          natural = naturalOf(names.function, moved(reference, n, side * kOffset));
        }
        const double typed = static_cast<double>(natural);
        const std::optional<long double> angle = inverseAngle(names.function, typed);
        ASSERT_TRUE(angle.has_value()) << names.longName << " " << typed;
        ++checked;
        if (angleText(*angle) != tenthsText(n)) {
          ++failures;
          ADD_FAILURE() << names.longName << " of " << tenthsText(n) << " and " << side
                        << " x 0.02': " << angleText(*angle);
        }
      }
    }
  }
  EXPECT_GT(checked, 800'000);
}

}  // namespace
}  // namespace brasswick

namespace brasswick {
namespace {

// Small principal angles whose values a double 1 - 2x, 1/x or pi/2 - atan x
// would round away. True angles by mpmath: 0.04999999919', 1.05000000092',
// 0.15000000000015'.
TEST(InverseSweep, SmallPrincipalAnglesKeepTheirTenth) {
  const struct {
    TrigFunction function;
    double value;
    const char* angle;
  } cases[] = {
      {TrigFunction::kHaversine, 5.2884967e-11,
       "   0\xF8"
       "00.0'"},
      {TrigFunction::kSecant, 1.0000000466445443,
       "   0\xF8"
       "01.1'"},
      {TrigFunction::kCotangent, 22918.3117906656,
       "   0\xF8"
       "00.2'"},
  };
  for (const auto& c : cases) {
    const std::optional<long double> angle = inverseAngle(c.function, c.value);
    ASSERT_TRUE(angle.has_value());
    EXPECT_EQ(angleText(*angle), c.angle) << namesOf(c.function).longName;
  }
}

}  // namespace
}  // namespace brasswick
