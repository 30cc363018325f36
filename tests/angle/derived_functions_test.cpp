/*
 * Checks the angle functions against known points, long double references and expected error
 * codes. The references come from the standard library's long double functions or from fractions
 * of kTruePi, and are rounded to double only when a result is compared as a double. The fault
 * table runs inside a section scope, which shows whether an error disturbs the caller's section.
 */
#include "angle/derived_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "numeric/run_error.h"

namespace brasswick {
namespace {

// The program's pi, a double.
constexpr double kPi = 3.141592653589793;
constexpr long double kTruePi = std::numbers::pi_v<long double>;

// True when `actual` is the double nearest `expected` or one of its two
// neighbours.
bool withinOneUlp(double actual, long double expected) {
  const double nearest = static_cast<double>(expected);
  // Stepping toward 0 and toward twice the value works for either sign: from -2.6 the steps lead
  // toward 0 and toward -5.2. At 0 both stay put, so only 0 matches.
  return actual == nearest || actual == std::nextafter(nearest, 0.0) ||
         actual == std::nextafter(nearest, 2 * nearest);
}

TEST(AngleDerivedFunctions, HaversineIsExactAtZeroAndPi) {
  EXPECT_EQ(static_cast<double>(haversine(0)), 0.0);
  // kPi is about 1.2e-16 short of pi, which lowers the true haversine by only 4e-33, so the cast
  // still gives 1.
  EXPECT_EQ(static_cast<double>(haversine(kPi)), 1.0);
  for (double x : {0.001, 0.5, 1.0, 2.0, 3.0}) {
    const long double half = std::sin(x / 2.0L);
    EXPECT_NEAR(haversine(x), half * half, 1e-18L) << x;
  }
}

// Near 0 the haversine keeps its full relative precision.
TEST(AngleDerivedFunctions, HaversineOfASmallAngleHasAllItsDigits) {
  for (double x : {1e-4, 3e-6, 1e-10, 1e-150}) {
    const long double half = std::sin(x / 2.0L);
    // A ratio is compared because the values are tiny: at 1e-10 the haversine is 2.5e-21, and an
    // absolute tolerance of 1e-18 would accept even 0.
    EXPECT_NEAR(haversine(x) / (half * half), 1, 1e-15L) << x;
  }
}

TEST(AngleDerivedFunctions, ReciprocalsOfTheElementaryFunctions) {
  const double x = 0.5;
  EXPECT_TRUE(withinOneUlp(static_cast<double>(secant(x)), 1 / std::cos(0.5L)));
  EXPECT_TRUE(withinOneUlp(static_cast<double>(cosecant(x)), 1 / std::sin(0.5L)));
  EXPECT_TRUE(withinOneUlp(static_cast<double>(cotangent(x)), 1 / std::tan(0.5L)));
}

TEST(AngleDerivedFunctions, InversesGiveTheirKnownAngles) {
  // arcCosecant(-2) is held to -5 pi/6 rather than -pi/6; the sine of both is -0.5.
  const struct {
    const char* name;
    double actual;
    long double expected;
  } cases[] = {
      {"arcSine(0.5)", static_cast<double>(arcSine(0.5)), kTruePi / 6},
      {"arcCosine(0.5)", static_cast<double>(arcCosine(0.5)), kTruePi / 3},
      {"arcCosine(-0.5)", static_cast<double>(arcCosine(-0.5)), 2 * kTruePi / 3},
      {"arcCotangent(1)", static_cast<double>(arcCotangent(1)), kTruePi / 4},
      {"arcCosecant(2)", static_cast<double>(arcCosecant(2)), kTruePi / 6},
      {"arcCosecant(-2)", static_cast<double>(arcCosecant(-2)), -5 * kTruePi / 6},
      {"arcSecant(2)", arcSecant(2), kTruePi / 3},
      {"arcHaversine(0.25)", arcHaversine(0.25), kTruePi / 3},
      {"arcHaversine(0.75)", arcHaversine(0.75), 2 * kTruePi / 3},
      // So small that 1 - 2x is 1 as a double.
      {"arcHaversine(1e-17)", arcHaversine(1e-17), 2 * std::asin(std::sqrt(1e-17L))},
      {"arcHaversine(-2.7e-17)", arcHaversine(-2.7e-17), 2 * std::asin(std::sqrt(2.7e-17L))},
      {"arcHaversine(5e-324)", arcHaversine(5e-324), 2 * std::sqrt(0x1p-1074L)},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(withinOneUlp(c.actual, c.expected)) << c.name << " = " << c.actual;
  }
}

// The extended arctangent of a large value passes the program's pi/2.
TEST(AngleDerivedFunctions, ArcCotangentOfALargeValueIsNeverNegative) {
  // Half of kPi is 6.1e-17 too small, while the arc cotangent of 1.7e16 is 5.9e-17, so plain
  // subtraction would already turn negative here.
  for (double x : {1.7e16, 1e17, 1e300, 1.7976931348623157e308}) {
    const long double angle = arcCotangent(x);
    EXPECT_GE(angle, 0) << x;
    EXPECT_LE(angle, 1 / static_cast<long double>(x)) << x;
  }
}

TEST(AngleDerivedFunctions, ArcHaversineTakesTheAbsoluteValueAndGivesHalfPi) {
  EXPECT_EQ(arcHaversine(0.5), kPi / 2);
  EXPECT_EQ(arcHaversine(-0.25), arcHaversine(0.25));
}

TEST(AngleDerivedFunctions, FaultsAreReportedBeforeTheFirstSection) {
  const struct {
    const char* name;
    // Captureless lambdas convert to this pointer only if they return exactly long double, hence
    // the cast around arcSecant.
    long double (*call)();
    int code;
  } cases[] = {
      {"cosecant(0)", [] { return cosecant(0); }, kDivisionByZero},
      {"cotangent(0)", [] { return cotangent(0); }, kDivisionByZero},
      {"arcSine(1)", [] { return arcSine(1); }, kDivisionByZero},
      {"arcCosine(-1)", [] { return arcCosine(-1); }, kDivisionByZero},
      {"arcSine(1.5)", [] { return arcSine(1.5); }, kIllegalFunctionCall},
      {"arcCosecant(1)", [] { return arcCosecant(1); }, kDivisionByZero},
      {"arcCosecant(0.5)", [] { return arcCosecant(0.5); }, kIllegalFunctionCall},
      {"arcSecant(0)", [] { return static_cast<long double>(arcSecant(0)); }, kDivisionByZero},
  };
  // Called from inside a numbered section, the fault still names none.
  SectionScope caller(100);
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.name << " raised nothing";
    } catch (const RunError& error) {
      EXPECT_EQ(error.code(), c.code) << c.name;
      EXPECT_EQ(error.section(), 0) << c.name;
    }
    // Read after the catch, when unwinding has closed any inner scope, so the caller's 100 must be
    // current again.
    EXPECT_EQ(currentSection(), 100) << c.name;
  }
}

}  // namespace
}  // namespace brasswick
