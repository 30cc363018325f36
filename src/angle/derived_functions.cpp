#include "angle/derived_functions.h"

#include <cmath>

#include "numeric/arithmetic.h"
#include "numeric/report_lines.h"
#include "numeric/run_error.h"

namespace brasswick {

namespace {

// The derived functions lie before the first numbered section: a fault in
// one of them is reported without a line number. pi/2 is taken from the
// program's pi each time it is used.

// x / sqrt(-x * x + 1), the tangent of the angle whose sine is x.
long double sineQuotient(double x) {
  const long double root = squareRoot(-static_cast<long double>(x) * x + 1);
  return divide(x, root);
}

}  // namespace

// (1 - cos x) / 2 as the square of sin(x / 2), which does not cancel near 0.
long double haversine(double x) {
  SectionScope section(section::kNone);
  const long double halfSine = sine(x * 0.5L);
  return halfSine * halfSine;
}

long double secant(double x) {
  SectionScope section(section::kNone);
  return divide(1, cosine(x));
}

long double cosecant(double x) {
  SectionScope section(section::kNone);
  return divide(1, sine(x));
}

long double cotangent(double x) {
  SectionScope section(section::kNone);
  return divide(1, tangent(x));
}

long double arcSine(double x) {
  SectionScope section(section::kNone);
  return arcTangent(sineQuotient(x));
}

long double arcCosine(double x) {
  SectionScope section(section::kNone);
  return -arcTangent(sineQuotient(x)) + kPi / 2;
}

long double arcCotangent(double x) {
  SectionScope section(section::kNone);
  // The extended arctangent of a value above about 1.7e16 passes the
  // program's pi/2, which lies below the true one; the angle is then 0.
  return std::fmax(-arcTangent(x) + kPi / 2, 0.0L);
}

long double arcCosecant(double x) {
  SectionScope section(section::kNone);
  const long double root = squareRoot(static_cast<long double>(x) * x - 1);
  const long double principal = arcTangent(divide(1, root));
  return principal + divide((signOf(x) - 1) * kPi, 2);
}

double arcHaversine(double x) {
  SectionScope section(section::kNone);
  // The argument of arcCosine is stored as a double on the way in.
  const double cosineOfAngle = store(1 - std::fabs(static_cast<long double>(x)) * 2);
  // A haversine below about 2.8e-17 leaves a cosine of exactly 1, where
  // arcCosine has no quotient; its angle, below 1e-8, is 2 sqrt(x) to the
  // last bit.
  if (cosineOfAngle == 1) return store(squareRoot(std::fabs(static_cast<long double>(x))) * 2);
  return store(arcCosine(cosineOfAngle));
}

double arcSecant(double x) {
  SectionScope section(section::kNone);
  return store(arcCosine(store(divide(1, x))));
}

}  // namespace brasswick
