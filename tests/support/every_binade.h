// Finite doubles from every binade, for properties that must hold over the
// whole range: both zeros, and for each power of two from the smallest
// subnormal to the largest, the power, 1.5 times it and the largest double
// below twice it, with both signs.
#pragma once

#include <cfloat>
#include <cmath>
#include <vector>

namespace brasswick::support {

inline std::vector<double> everyBinade() {
  std::vector<double> values = {0.0, -0.0};
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    const double power = std::ldexp(1.0, exponent);
    for (double v : {power, std::ldexp(1.5, exponent),
                     std::nextafter(exponent == 1023 ? HUGE_VAL : 2 * power, 0.0)}) {
      if (v == 0 || !std::isfinite(v)) continue;
      values.push_back(v);
      values.push_back(-v);
    }
  }
  return values;
}

}  // namespace brasswick::support
