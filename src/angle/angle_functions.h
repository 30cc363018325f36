// The seven functions of navigation at an angle held exactly, each as a
// value whose digits round correctly at any number of places: a long
// double evaluation with its error bound, and an MPFR one behind it.
#pragma once

#include "angle/exact_angle.h"
#include "dialogue/trig_functions.h"
#include "numeric/correct_rounding.h"

namespace brasswick {

class AngleFunctions {
 public:
  explicit AngleFunctions(const CircleAngle& angle);
  explicit AngleFunctions(ReducedAngle angle);
  // Only `function` is asked for: the other reduction is not evaluated.
  AngleFunctions(ReducedAngle angle, TrigFunction function);

  // The magnitude of the function's value: the page's functions are taken
  // of the angle reduced to the first quadrant, the haversine of it reduced
  // to 0..180 degrees. Exactly 0 or infinite at the quadrant angles where
  // the function is.
  TrueValue natural(TrigFunction function) const;
  // Its common logarithm: minus or plus infinity for a natural value of 0
  // or infinity.
  TrueValue logarithm(TrigFunction function) const;
  // Whether the function's signed value at the angle is below 0: the sine
  // from 180 to 360 degrees and for a negative angle, the cosine from 90 to
  // 270, and so on; the haversine never.
  bool negative(TrigFunction function) const;

 private:
  static void evaluate(const void* self, int which, mpfr_ptr out);

  AngleFunctions(ReducedAngle angle, bool quadrant, bool halfAngle);

  ReducedAngle reduced_;
  long double naturals_[kTrigFunctions];  // each times 10^its scale
  int scales_[kTrigFunctions];
  bool exact_[kTrigFunctions];
};

}  // namespace brasswick
