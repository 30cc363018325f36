// Angles as the straight-through working takes them: degrees to radians and
// back, tenths of a minute as degrees, and a difference of longitude the
// short way round.
#pragma once

#include <cmath>
#include <numbers>

#include "forms/table_values.h"

namespace brasswick {

inline long double radians(long double degrees) {
  return degrees * (std::numbers::pi_v<long double> / 180);
}

inline long double degreesOf(long double radians) {
  return radians * (180 / std::numbers::pi_v<long double>);
}

inline long double degreesOfTenths(long tenths) {
  return static_cast<long double>(tenths) / kTenthsPerDegree;
}

// Above -180 up to 180 degrees.
inline long double shortWay(long double degrees) {
  long double d = std::fmod(degrees, 360.0L);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace brasswick
