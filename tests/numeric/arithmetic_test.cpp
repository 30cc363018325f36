/*
 * Checks rounding to a 16-bit integer, choosing a branch, dividing in long double, storing the
 * result as a double, and the truncate, floor and sign helpers. Where faults are possible, a table
 * row gives the expected result and the code of the expected RunError, which errorOf turns into a
 * plain number. If a row expects an error, its result field is not looked at.
 */
#include "numeric/arithmetic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

#include "numeric/run_error.h"

namespace brasswick {
namespace {

// Marks "nothing raised" in the tables, which works as long as no RunError has the code 0.
constexpr int kNoError = 0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The code of the error that `computation` raises, or kNoError.
int errorOf(const std::function<void()>& computation) {
  // Only a RunError becomes a code; another exception passes through and fails the test.
  try {
    computation();
  } catch (const RunError& error) {
    return error.code();
  }
  return kNoError;
}

// A typed menu choice goes through roundToInteger, then selectBranch.
TEST(ArithmeticMenu, TypedChoiceSelectsBranch) {
  // Branch 0 means a number within 0 to 255 that has no branch, such as 5 when there are four.
  // 32767.5 ties to 32768, beyond 16 bits, so roundToInteger raises before selectBranch is
  // reached.
  const struct {
    double typed;
    int branch;
    int error;
  } cases[] = {
      {1, 1, kNoError},
      {4, 4, kNoError},
      {2.5, 2, kNoError},
      {3.5, 4, kNoError},
      {4.5, 4, kNoError},
      {5, 0, kNoError},
      {0.5, 0, kNoError},
      {-0.5, 0, kNoError},
      {255.4, 0, kNoError},
      {-0.6, 0, kIllegalFunctionCall},
      {255.6, 0, kIllegalFunctionCall},
      {32767.4, 0, kIllegalFunctionCall},
      {-32768.5, 0, kIllegalFunctionCall},  // rounds to -32768
      {32767.5, 0, kOverflow},              // rounds to 32768
      {40000, 0, kOverflow},
  };
  for (const auto& c : cases) {
    int branch = -1;
    EXPECT_EQ(errorOf([&] { branch = selectBranch(roundToInteger(c.typed), 4); }), c.error)
        << "typed " << c.typed;
    if (c.error == kNoError) {
      EXPECT_EQ(branch, c.branch) << "typed " << c.typed;
    }
  }
}

TEST(ArithmeticMenu, RoundsToNearestTiesToEven) {
  const struct {
    double x;
    int rounded;
  } cases[] = {
      {0.5, 0},   {1.5, 2},     {2.5, 2},  {-0.5, 0},         {-1.5, -2},
      {-2.7, -3}, {2.49999, 2}, {-0.0, 0}, {32767.49, 32767}, {-32768.5, -32768},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(roundToInteger(c.x), c.rounded) << "x " << c.x;
  }
  // -32768.5 in the table ties to the even -32768 and still fits; -32768.51 rounds to -32769 and
  // does not. Infinity and NaN are reported as overflow too.
  for (const double x : {32767.5, -32768.51, 1e300, -kInfinity, kNaN}) {
    EXPECT_EQ(errorOf([&] { roundToInteger(x); }), kOverflow) << "x " << x;
  }
}

TEST(ArithmeticMenu, BranchLimits) {
  // The limit itself is the last branch and the number after it gives 0, up to 255; 256 and -1 are
  // errors instead.
  EXPECT_EQ(selectBranch(7, 7), 7);
  EXPECT_EQ(selectBranch(8, 7), 0);
  EXPECT_EQ(selectBranch(0, 7), 0);
  EXPECT_EQ(selectBranch(255, 7), 0);
  EXPECT_EQ(errorOf([] { selectBranch(256, 7); }), kIllegalFunctionCall);
  EXPECT_EQ(errorOf([] { selectBranch(-1, 7); }), kIllegalFunctionCall);
}

TEST(ArithmeticDivide, Faults) {
  // Over a zero divisor of either sign, a nonzero dividend gives division by zero, even one as
  // small as 4.9e-324, but 0 / 0 gives overflow, as does a NaN operand.
  const struct {
    long double a;
    long double b;
    int error;
    long double quotient;
  } cases[] = {
      {1, 0, kDivisionByZero, 0},
      {-3, -0.0L, kDivisionByZero, 0},
      {4.9e-324, 0, kDivisionByZero, 0},
      {0, 0, kOverflow, 0},
      {-0.0L, 0, kOverflow, 0},
      {6, 3, kNoError, 2},
      {0, 5, kNoError, 0},
      {kNaN, 1, kOverflow, 0},
  };
  for (const auto& c : cases) {
    long double quotient = -99;
    EXPECT_EQ(errorOf([&] { quotient = divide(c.a, c.b); }), c.error)
        << static_cast<double>(c.a) << " / " << static_cast<double>(c.b);
    if (c.error == kNoError) {
      EXPECT_EQ(quotient, c.quotient);
    }
  }
  // Beyond the double range is allowed in between; storing it is not.
  const long double large = divide(1e300, 1e-300);
  // The quotient is about 1e600, so this needs a long double with a wider range than double.
  EXPECT_EQ(errorOf([&] { store(large); }), kOverflow);
}

TEST(ArithmeticStore, RoundsToDoubleOrOverflows) {
  // The final 8 adds exactly half a unit in the last place of DBL_MAX. With a 7 there the value
  // stays below the half and rounds back to DBL_MAX.
  const long double halfUlpAboveMax = 0x1.fffffffffffff8p1023L;
  const long double justBelowThat = 0x1.fffffffffffff7p1023L;
  // Only the upper end is an error: 1e-400 quietly becomes 0, while the smallest subnormal is
  // stored unchanged.
  const struct {
    long double x;
    int error;
    double stored;
  } cases[] = {
      {1.0L / 3, kNoError, 1.0 / 3},
      {DBL_MAX, kNoError, DBL_MAX},
      {justBelowThat, kNoError, DBL_MAX},
      {-justBelowThat, kNoError, -DBL_MAX},
      {halfUlpAboveMax, kOverflow, 0},  // the tie rounds to infinity
      {-halfUlpAboveMax, kOverflow, 0},
      {1e400L, kOverflow, 0},
      {kInfinity, kOverflow, 0},
      {kNaN, kOverflow, 0},
      {1e-400L, kNoError, 0},
      {0x1p-1074L, kNoError, 0x1p-1074},
  };
  for (const auto& c : cases) {
    double stored = -99;
    EXPECT_EQ(errorOf([&] { stored = store(c.x); }), c.error) << static_cast<double>(c.x);
    if (c.error == kNoError) {
      EXPECT_EQ(stored, c.stored);
    }
  }
}

TEST(ArithmeticWhole, TruncateFloorSign) {
  // The two differ only for negative numbers with a fraction: -0.3 gives 0 and -1. 1e20 does not
  // fit a 64-bit integer, so a detour through one would show.
  const struct {
    long double x;
    long double truncated;
    long double floored;
  } cases[] = {
      {-2.7L, -2, -3},          {2.7L, 2, 2}, {-0.3L, 0, -1}, {1e20L, 1e20L, 1e20L},
      {-1e20L, -1e20L, -1e20L},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(truncate(c.x), c.truncated) << static_cast<double>(c.x);
    EXPECT_EQ(floorOf(c.x), c.floored) << static_cast<double>(c.x);
  }
  EXPECT_EQ(signOf(-5), -1);
  EXPECT_EQ(signOf(0.25L), 1);
  EXPECT_EQ(signOf(0), 0);
  // EXPECT_EQ takes 0 and -0 as equal, so the sign bit is checked apart: a zero keeps its sign.
  EXPECT_FALSE(std::signbit(signOf(0.0L)));
  EXPECT_EQ(signOf(-0.0L), 0);
  EXPECT_TRUE(std::signbit(signOf(-0.0L)));
}

}  // namespace
}  // namespace brasswick
