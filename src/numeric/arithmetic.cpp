#include "numeric/arithmetic.h"

#include <cmath>

#include "numeric/report_steps.h"
#include "numeric/run_error.h"

namespace brasswick {
namespace {

// The smallest magnitude that rounds to infinity as a double: the largest
// double plus half a unit in its last place (a tie, which goes to the even
// neighbour, infinity).
constexpr long double kDoubleOverflow = 0x1.fffffffffffff8p1023L;

// True for NaN too, which compares false with everything.
bool beyondDoubleRange(long double x) { return !(std::fabs(x) < kDoubleOverflow); }

}  // namespace

long double truncate(long double x) { return std::trunc(x); }

long double floorOf(long double x) { return std::floor(x); }

long double signOf(long double x) {
  if (x < 0) return -1;
  if (x > 0) return 1;
  return x;
}

long double divide(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) raiseError(kOverflow, step::kDivide);
  if (b == 0) raiseError(a == 0 ? kOverflow : kDivisionByZero, step::kDivide);
  const long double quotient = a / b;
  // An intermediate result may leave the double range (store catches it),
  // but never the extended one.
  if (std::isinf(quotient)) raiseError(kOverflow, step::kDivide);
  return quotient;
}

double store(long double x) {
  if (beyondDoubleRange(x)) raiseError(kOverflow, step::kStore);
  return static_cast<double>(x);
}

int roundToInteger(double x) {
  // -32768.5 ties to -32768, 32767.5 to 32768; NaN fails both comparisons.
  if (!(x >= -32768.5 && x < 32767.5)) raiseError(kOverflow, step::kRoundToInteger);
  double whole = std::floor(x);
  const double fraction = x - whole;  // exact in this range
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) {
    whole += 1;
  }
  return static_cast<int>(whole);
}

int selectBranch(int n, int count) {
  if (n < 0 || n > 255) raiseError(kIllegalFunctionCall, step::kSelectBranch);
  return n >= 1 && n <= count ? n : 0;
}

}  // namespace brasswick
