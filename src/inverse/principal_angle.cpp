/*
 * Finds the angle as the arc tangent of a ratio, since an arc sine or arc cosine loses digits
 * where the value is close to 1. Functions of limited range first refuse a magnitude no angle has,
 * which also keeps negative numbers out of the square roots. The argument must not be negative.
 */
#include "inverse/principal_angle.h"

#include <cmath>

namespace brasswick {
namespace {

constexpr long double kDegreesPerRadian = 57.2957795130823208767981548141051703L;

// sqrt(1 - x^2) and sqrt(x^2 - 1) as products with 1 - x, x - 1: exact
// subtractions for a value near 1.
long double rootOfOneMinusSquare(long double x) { return std::sqrt((1 - x) * (1 + x)); }
long double rootOfSquareMinusOne(long double x) {
  if (std::isinf(x)) return x;
  return std::sqrt((x - 1) * (x + 1));
}

}  // namespace

std::optional<long double> principalAngle(TrigFunction function, long double x) {
  const bool aboveOne = x > 1;
  const bool belowOne = x < 1;
  long double radians = 0;
  switch (function) {
    case TrigFunction::kHaversine:
      if (aboveOne) return std::nullopt;
      // The roots are the sine and cosine of half the angle: 0.25 gives 0.5 and 0.866, so 30
      // degrees, doubled to 60.
      radians = 2 * std::atan2(std::sqrt(x), std::sqrt(1 - x));
      break;
    case TrigFunction::kSine:
      if (aboveOne) return std::nullopt;
      radians = std::atan2(x, rootOfOneMinusSquare(x));
      break;
    case TrigFunction::kCosine:
      if (aboveOne) return std::nullopt;
      radians = std::atan2(rootOfOneMinusSquare(x), x);
      break;
    case TrigFunction::kSecant:
      if (belowOne) return std::nullopt;
      // The root is the tangent of the angle: a secant of 2 gives 1.732 and so 60 degrees.
      radians = std::atan2(rootOfSquareMinusOne(x), 1.0L);
      break;
    case TrigFunction::kCosecant:
      if (belowOne) return std::nullopt;
      // The root is the cotangent here; a cosecant of 1 makes it 0, and atan2 still gives 90
      // degrees.
      radians = std::atan2(1.0L, rootOfSquareMinusOne(x));
      break;
    case TrigFunction::kTangent:
      radians = std::atan(x);
      break;
    case TrigFunction::kCotangent:
      // A cotangent of 0 gives 90 degrees without a division by zero.
      radians = std::atan2(1.0L, x);
      break;
  }
  return radians * kDegreesPerRadian;
}

}  // namespace brasswick
