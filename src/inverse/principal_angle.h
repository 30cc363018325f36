// The principal angle of a function value: the angle of the first quadrant
// (for the haversine, of 0 to 180 degrees) at which the function has the
// value's magnitude.
#pragma once

#include <optional>

#include "dialogue/trig_functions.h"

namespace brasswick {

// In degrees, from formulas that keep every digit of the value near the
// ends of each range (the haversine through the arc sine of its square
// root, the secant and cosecant without rounding the reciprocal first, the
// cotangent through the arc tangent of the reciprocal). Nothing for a
// magnitude that no angle has: a sine, cosine or haversine above 1, a secant
// or cosecant below 1. An infinite magnitude (a logarithm beyond the range of
// the value) is the limit: 90 degrees for the tangent, secant, 0 for the
// cotangent, cosecant.
std::optional<long double> principalAngle(TrigFunction function, long double magnitude);

}  // namespace brasswick
