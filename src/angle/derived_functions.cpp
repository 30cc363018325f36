#include "angle/derived_functions.h"

#include <cmath>

#include "numeric/arithmetic.h"
#include "numeric/run_error.h"

namespace brasswick {

namespace {

// The program's pi, a double; pi/2 is taken from it each time it is used.
constexpr double kPi = 3.141592653589793;

// The derived functions lie before the first numbered section: a fault in
// one of them is reported without a line number.
constexpr int kNoSection = 0;

// x / sqrt(-x * x + 1), the tangent of the angle whose sine is x.
long double sineQuotient(double x) {
  const long double root = squareRoot(-static_cast<long double>(x) * x + 1);
  return divide(x, root);
}

}  // namespace

long double haversine(double x) {
  SectionScope section(kNoSection);
  return (1 - cosine(x)) * 0.5L;
}

long double secant(double x) {
  SectionScope section(kNoSection);
  return divide(1, cosine(x));
}

long double cosecant(double x) {
  SectionScope section(kNoSection);
  return divide(1, sine(x));
}

long double cotangent(double x) {
  SectionScope section(kNoSection);
  return divide(1, tangent(x));
}

long double arcSine(double x) {
  SectionScope section(kNoSection);
  return arcTangent(sineQuotient(x));
}

long double arcCosine(double x) {
  SectionScope section(kNoSection);
  return -arcTangent(sineQuotient(x)) + kPi / 2;
}

long double arcCotangent(double x) {
  SectionScope section(kNoSection);
  return -arcTangent(x) + kPi / 2;
}

long double arcCosecant(double x) {
  SectionScope section(kNoSection);
  const long double root = squareRoot(static_cast<long double>(x) * x - 1);
  const long double principal = arcTangent(divide(1, root));
  return principal + divide((signOf(x) - 1) * kPi, 2);
}

double arcHaversine(double x) {
  SectionScope section(kNoSection);
  // The argument of arcCosine is stored as a double on the way in.
  return store(arcCosine(store(1 - std::fabs(static_cast<long double>(x)) * 2)));
}

double arcSecant(double x) {
  SectionScope section(kNoSection);
  return store(arcCosine(store(divide(1, x))));
}

}  // namespace brasswick
