#include "numeric/arithmetic.h"

#include <cfloat>
#include <cmath>

#include "numeric/run_error.h"

namespace brasswick {
namespace {

// The smallest magnitude that rounds to infinity as a double: the largest
// double plus half a unit in its last place (a tie, which goes to the even
// neighbour, infinity).
constexpr long double kDoubleOverflow = 0x1.fffffffffffff8p1023L;

// Below this an argument of an elementary function counts as zero.
constexpr long double kSmallestNormal = DBL_MIN;

// Beyond 2^31 no bit of a reduced angle is left.
constexpr long double kTrigLimit = 0x1p31L;

// A whole exponent of a negative base must be held as a 64-bit integer.
constexpr long double kWholeExponentLimit = 0x1p64L;

bool countsAsZero(long double x) { return std::fabs(x) < kSmallestNormal; }

// True for NaN too, which compares false with everything.
bool beyondDoubleRange(long double x) { return !(std::fabs(x) < kDoubleOverflow); }

}  // namespace

// A NaN operand, which no stored value can be, is an invalid operation:
// "Overflow", as for 0 / 0.

long double sine(long double x) {
  if (std::isnan(x)) raiseError(kOverflow);
  if (std::fabs(x) > kTrigLimit) raiseError(kIllegalFunctionCall);
  if (countsAsZero(x)) return x;
  return std::sin(x);
}

long double cosine(long double x) {
  if (std::isnan(x)) raiseError(kOverflow);
  if (std::fabs(x) > kTrigLimit) raiseError(kIllegalFunctionCall);
  if (countsAsZero(x)) return 1;
  return std::cos(x);
}

long double tangent(long double x) {
  if (std::isnan(x)) raiseError(kOverflow);
  if (std::fabs(x) > kTrigLimit) raiseError(kIllegalFunctionCall);
  if (countsAsZero(x)) return x;
  // No extended argument lies close enough to an odd multiple of pi/2 for
  // the result to leave the double range; the check guards that all the same.
  const long double result = std::tan(x);
  if (beyondDoubleRange(result)) raiseError(kOverflow);
  return result;
}

long double arcTangent(long double x) {
  if (std::isnan(x)) raiseError(kOverflow);
  if (countsAsZero(x)) return x;
  return std::atan(x);
}

long double naturalLog(long double x) {
  if (std::isnan(x)) raiseError(kOverflow);
  if (!(x >= kSmallestNormal)) raiseError(kIllegalFunctionCall);
  const long double result = std::log(x);
  if (beyondDoubleRange(result)) raiseError(kOverflow);
  return result;
}

long double power(long double base, long double exponent) {
  if (std::isnan(base) || std::isnan(exponent)) raiseError(kOverflow);
  if (countsAsZero(exponent)) return 1;
  if (countsAsZero(base)) {
    if (exponent < 0) raiseError(kIllegalFunctionCall);
    return 0;
  }
  bool negative = false;
  if (base < 0) {
    if (std::trunc(exponent) != exponent || !(std::fabs(exponent) < kWholeExponentLimit)) {
      raiseError(kIllegalFunctionCall);
    }
    negative = std::fmod(exponent, 2.0L) != 0;
    base = -base;
  }
  // The extended range ends where exponent * log2(base) reaches 32767.5;
  // any result beyond the double range overflows well before that.
  long double result = std::pow(base, exponent);
  if (beyondDoubleRange(result)) raiseError(kOverflow);
  if (negative) result = -result;
  // Underflow is quiet: the result is the subnormal double or zero.
  if (std::fabs(result) < kSmallestNormal) return static_cast<double>(result);
  return result;
}

long double squareRoot(long double x) {
  if (std::isnan(x)) raiseError(kOverflow);
  if (x < 0) raiseError(kIllegalFunctionCall);
  const long double root = std::sqrt(x);  // -0 gives -0
  if (beyondDoubleRange(root)) raiseError(kOverflow);
  return root;
}

long double truncate(long double x) { return std::trunc(x); }

long double floorOf(long double x) { return std::floor(x); }

long double signOf(long double x) {
  if (x < 0) return -1;
  if (x > 0) return 1;
  return x;
}

long double divide(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) raiseError(kOverflow);
  if (b == 0) raiseError(a == 0 ? kOverflow : kDivisionByZero);
  const long double quotient = a / b;
  // An intermediate result may leave the double range (store catches it),
  // but never the extended one.
  if (std::isinf(quotient)) raiseError(kOverflow);
  return quotient;
}

double store(long double x) {
  if (beyondDoubleRange(x)) raiseError(kOverflow);
  return static_cast<double>(x);
}

int roundToInteger(double x) {
  // -32768.5 ties to -32768, 32767.5 to 32768; NaN fails both comparisons.
  if (!(x >= -32768.5 && x < 32767.5)) raiseError(kOverflow);
  double whole = std::floor(x);
  const double fraction = x - whole;  // exact in this range
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) {
    whole += 1;
  }
  return static_cast<int>(whole);
}

int selectBranch(int n, int count) {
  if (n < 0 || n > 255) raiseError(kIllegalFunctionCall);
  return n >= 1 && n <= count ? n : 0;
}

}  // namespace brasswick
