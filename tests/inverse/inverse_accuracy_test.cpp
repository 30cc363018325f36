// Every angle on the result screen against the true inverse of the typed
// value, worked out here in long double from the meaning of the notation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "inverse/inverse_session.h"

namespace brasswick {
namespace {

const long double kPi = std::acos(-1.0L);

// The values are the menu choices themselves: the test types them into the session with
// std::to_string, so they must stay in step with the notation menu.
enum Notation { kNatural = 1, kSigned = 2, kTabular = 3 };

// The numbers follow the function menu: 1 haversine, 2 sine, 3 cosecant, 4 tangent, 5 cotangent, 6
// secant, and 7 cosine through the default branch.
long double functionOf(int function, long double degrees) {
  const long double x = degrees * kPi / 180;
  switch (function) {
    case 1:
      return (1 - std::cos(x)) / 2;
    case 2:
      return std::sin(x);
    case 3:
      return 1 / std::sin(x);
    case 4:
      return std::tan(x);
    case 5:
      return 1 / std::tan(x);
    case 6:
      return 1 / std::cos(x);
    default:
      return std::cos(x);
  }
}

long double trueInverseDegrees(int function, long double v) {
  long double radians = 0;
  switch (function) {
    case 1:
      // Solving v = (1 - cos x) / 2 for the cosine gives 1 - 2v; v = 0.25 leads to acos(0.5),
      // which is 60°.
      radians = std::acos(1 - 2 * v);
      break;
    case 2:
      radians = std::asin(v);
      break;
    case 3:
      radians = std::asin(1 / v);
      break;
    case 4:
      radians = std::atan(v);
      break;
    case 5:
      radians = std::atan(1 / v);
      break;
    case 6:
      radians = std::acos(1 / v);
      break;
    default:
      radians = std::acos(v);
      break;
  }
  return radians * 180 / kPi;
}

std::string text(const char* format, long double value) {
  char buffer[64];
  // The format must take exactly one long double, and text beyond 63 characters would be cut off.
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// The function value of `degrees` written in a notation: the signed form puts
// the sign in front of the whole number and keeps the mantissa positive.
std::string typedValue(Notation notation, long double natural) {
  if (notation == kNatural) return text("%.13Lg", natural);
  const long double logarithm = std::log10(natural);
  // The tabular form adds 10 to the logarithm: 0.5 has -0.30103 and is typed as 9.69897.
  if (notation == kTabular) return text("%.12Lf", logarithm + 10);
  const long double characteristic = std::floor(logarithm);
  if (characteristic >= 0) return text("%.12Lf", logarithm);
  const long double mantissa = logarithm - characteristic;
  // For 0.5 the logarithm -0.30103 splits into characteristic -1 and mantissa 0.69897, and is
  // typed as -1.69897.
  return text("%.12Lf", characteristic - mantissa);
}

// What the typed text stands for.
long double naturalOf(Notation notation, const std::string& typed) {
  const long double t = std::strtold(typed.c_str(), nullptr);
  if (notation == kNatural) return t;
  if (notation == kTabular) return std::pow(10.0L, t - 10);
  const long double whole = std::trunc(t);
  // This undoes the signed form: -1.69897 gives whole -1 and fraction 0.69897, so the exponent is
  // -0.30103 and the value 0.5 again.
  return std::pow(10.0L, whole + std::fabs(t - whole));
}

// Degrees and minutes to a tenth; the test values keep clear of the halves.
std::string angleText(long double degrees) {
  const long double tenths = std::fabs(degrees) * 600;
  const long double offset = tenths - std::floor(tenths);
  EXPECT_GT(std::fabs(offset - 0.5L), 1e-4L) << "too near a rounding edge";
  // Rounding comes before the split into degrees and minutes, so that a carry reaches the degrees:
  // 29.9999° is 17999.94 tenths, rounds to 18000 and prints as 30° 00.0', not 29° 60.0'.
  const long long whole = std::llround(tenths);
  return text(" %3.0Lf", static_cast<long double>(whole / 600)) + "\xF8" +
         text("%04.1Lf", static_cast<long double>(whole % 600) / 10) + "'";
}

TEST(InverseAccuracy, AnglesOfAllFunctionsInAllNotations) {
  const long double angles[] = {0.7L,     5.123L,   12.345L, 29.99L, 37.5083L,
                                45.2517L, 59.1234L, 66.6L,   71.77L, 83.9L};
  int checked = 0;
  for (int function = 1; function <= 7; ++function) {
    for (long double angle : angles) {
      // The haversine rises all the way from 0° to 180°, so doubling the angles covers its whole
      // range; the other functions are tried within the first quadrant.
      const long double principal = function == 1 ? 2 * angle : angle;
      for (Notation notation : {kNatural, kSigned, kTabular}) {
        const std::string typed = typedValue(notation, functionOf(function, principal));
        SCOPED_TRACE(testing::Message()
                     << "function " << function << " typed " << typed << " notation " << notation);
        // The expected angle comes from the typed text, not from the starting angle, so the digits
        // lost in writing the number do not count as an error of the program.
        const long double a = trueInverseDegrees(function, naturalOf(notation, typed));
        std::vector<std::string> expected;
        if (function == 1) {
          expected = {angleText(a) + ", PAGE TOP", angleText(360 - a) + ", PAGE BOTTOM"};
        } else {
          // Ignoring the sign, a function has the same magnitude at a, 180 - a, 180 + a and 360 -
          // a; the haversine repeats only at 360 - a.
          expected = {angleText(a) + ", OR " + angleText(180 + a) + ", PAGE TOP",
                      angleText(180 - a) + ", OR " + angleText(360 - a) + ", PAGE BOTTOM"};
        }
        InverseSession session;
        session.run({typed, std::to_string(notation), std::to_string(function)});
        EXPECT_EQ(session.screen.row(5), expected[0]);
        EXPECT_EQ(session.screen.row(6), expected[1]);
        ++checked;
      }
    }
  }
  // 7 functions * 10 angles * 3 notations = 210, which shows that no combination was passed over.
  EXPECT_EQ(checked, 210);
}

}  // namespace
}  // namespace brasswick
