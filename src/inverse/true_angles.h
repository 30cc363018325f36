// The angles of a function value held exactly as it was written, every
// digit of them correctly rounded. Whether an angle has the value is decided
// on the exact decimal, and near the flat ends of each function the angle is
// computed from 1 - value (or from the logarithm itself) with GNU MPFR, so
// no digit is lost to cancellation.
#pragma once

#include <optional>
#include <vector>

#include "dialogue/trig_functions.h"
#include "numeric/correct_rounding.h"
#include "numeric/decimal.h"

namespace brasswick {

// A function value exactly: a natural value, or the common logarithm of one;
// either may be infinite (a logarithm of minus infinity is the natural 0).
struct ExactValue {
  Decimal number;  // the natural value or the logarithm; its sign for an infinity
  bool isLogarithm = false;
  bool isInfinite = false;
};

// The logarithm that a number in the signed-characteristic notation stands
// for, exactly as the dialogue reads it: -2.7 is -1.3, -0.3 is -1.7.
Decimal logarithmOfSignedForm(const Decimal& t);
// The same for the tabular notation (characteristic + 10): 8.7 is -1.3.
Decimal logarithmOfTabular(const Decimal& x);

// False where the magnitude of the value is no value of the function: a
// sine, cosine or haversine above 1, a secant or cosecant below 1.
bool hasAngle(TrigFunction function, const ExactValue& value);

// The context of the true angles; it must outlive them.
struct ExactInverse {
  TrigFunction function = TrigFunction::kSine;
  ExactValue value;
};

// For a value that hasAngle: the principal angle A in degrees, then 180 + A,
// 180 - A and 360 - A; for the haversine A and 360 - A.
std::vector<TrueValue> trueAngles(const ExactInverse& inverse);

}  // namespace brasswick
