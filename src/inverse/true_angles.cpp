/*
 * Finds the angles of an exactly written function value with MPFR, at whatever precision is asked
 * for. The notation converters give exact logarithms, and hasAngle decides on the exact decimal
 * whether there is an angle at all; it has to accept a value before trueAngles is called.
 * trueAngles makes a first approximation of each angle and stores evaluateAngle beside it, with
 * the context to work the angle again.
 */
#include "inverse/true_angles.h"

#include <mpfr.h>

#include <cmath>

#include "numeric/mpfr_number.h"

namespace brasswick {
namespace {

// The magnitude x of the natural value and 1 - x, each to the precision of
// `x`, the second without cancellation where x is near 1.
void naturalAndComplement(const ExactValue& value, mpfr_ptr x, mpfr_ptr oneMinus) {
  // A logarithm of minus infinity is the value 0, so 1 - x is 1. Any other infinity is an infinite
  // magnitude.
  if (value.isInfinite) {
    if (value.isLogarithm && value.number.negative) {
      mpfr_set_zero(x, 1);
      mpfr_set_ui(oneMinus, 1, MPFR_RNDN);
    } else {
      mpfr_set_inf(x, 1);
      mpfr_set_inf(oneMinus, -1);
    }
    return;
  }
  // For a logarithm near 0, x rounds close to 1 and subtracting it would lose the digits that
  // matter; expm1 gets the small difference from t itself. The 16 extra bits cover the rounding of
  // ln 10 and the product.
  if (value.isLogarithm) {
    // x = e^t and 1 - x = -(e^t - 1), t = L ln 10.
    MpfrNumber t(mpfr_get_prec(x) + 16);
    setDecimal(t.get(), value.number);
    MpfrNumber ten(mpfr_get_prec(x) + 16);
    mpfr_set_ui(ten.get(), 10, MPFR_RNDN);
    mpfr_log(ten.get(), ten.get(), MPFR_RNDN);
    mpfr_mul(t.get(), t.get(), ten.get(), MPFR_RNDN);
    mpfr_exp(x, t.get(), MPFR_RNDN);
    mpfr_expm1(oneMinus, t.get(), MPFR_RNDN);
    mpfr_neg(oneMinus, oneMinus, MPFR_RNDN);
    return;
  }
  const Decimal magnitude = magnitudeOf(value.number);
  setDecimal(x, magnitude);
  const std::int64_t e = magnitude.magnitudeExponent();
  if (e == 0 || e == 1) {
    // Within a factor of ten of 1: the exact difference, rounded once.
    setDecimal(oneMinus, difference(decimalOf(1), magnitude));
  } else {
    // Far from 1 the leading digits do not cancel, and an exact difference could need very many
    // digits: 400 places for 1e-400.
    mpfr_ui_sub(oneMinus, 1, x, MPFR_RNDN);
  }
}

// base + sign * A for each angle listed.
struct Offset {
  unsigned base;
  int sign;
};
// The order is the order of the angles returned, and the lengths must match the count in
// trueAngles.
constexpr Offset kFourOffsets[] = {{0, 1}, {180, 1}, {180, -1}, {360, -1}};
constexpr Offset kTwoOffsets[] = {{0, 1}, {360, -1}};

// Works with 64 bits more than the result holds, so that the roundings on the way stay far below
// its last bit.
void evaluateAngle(const void* context, int which, mpfr_ptr out) {
  const auto& inverse = *static_cast<const ExactInverse*>(context);
  const mpfr_prec_t precision = mpfr_get_prec(out) + 64;
  MpfrNumber x(precision);
  MpfrNumber u(precision);  // 1 - x
  naturalAndComplement(inverse.value, x.get(), u.get());
  MpfrNumber root(precision);  // sqrt(|1 - x^2|) = sqrt(|u (2 - u)|)
  MpfrNumber a(precision);
  // 2 - u is 1 + x, so the product is 1 - x^2 without cancellation: x = 0.6 gives 0.4 * 1.6 = 0.64
  // and the root 0.8. Above 1 the product is negative, and its magnitude gives the root of x^2 - 1
  // for the secant and cosecant. Here a is only scratch space.
  mpfr_ui_sub(a.get(), 2, u.get(), MPFR_RNDN);
  mpfr_mul(root.get(), u.get(), a.get(), MPFR_RNDN);
  mpfr_abs(root.get(), root.get(), MPFR_RNDN);
  mpfr_sqrt(root.get(), root.get(), MPFR_RNDN);
  MpfrNumber one(precision);
  mpfr_set_ui(one.get(), 1, MPFR_RNDN);
  switch (inverse.function) {
    case TrigFunction::kHaversine:
      // x is the squared sine of half the angle and u its squared cosine, so the arc tangent gives
      // the half: x = 0.25 gives 30 degrees, doubled to 60. A value above 1 would make u negative
      // and the root a NaN.
      mpfr_sqrt(x.get(), x.get(), MPFR_RNDN);
      mpfr_sqrt(u.get(), u.get(), MPFR_RNDN);
      mpfr_atan2(a.get(), x.get(), u.get(), MPFR_RNDN);
      mpfr_mul_2ui(a.get(), a.get(), 1, MPFR_RNDN);
      break;
    case TrigFunction::kSine:
      mpfr_atan2(a.get(), x.get(), root.get(), MPFR_RNDN);
      break;
    case TrigFunction::kCosine:
      mpfr_atan2(a.get(), root.get(), x.get(), MPFR_RNDN);
      break;
    case TrigFunction::kSecant:
      // The tangent of the angle is the root of x^2 - 1: a secant of 1.25 gives 0.75 and about
      // 36.87 degrees. An infinite x gives 90.
      mpfr_atan2(a.get(), root.get(), one.get(), MPFR_RNDN);
      break;
    case TrigFunction::kCosecant:
      mpfr_atan2(a.get(), one.get(), root.get(), MPFR_RNDN);
      break;
    case TrigFunction::kTangent:
      mpfr_atan(a.get(), x.get(), MPFR_RNDN);
      break;
    case TrigFunction::kCotangent:
      // The two-argument form needs no reciprocal, so a cotangent of 0 gives 90 degrees without a
      // division by zero.
      mpfr_atan2(a.get(), one.get(), x.get(), MPFR_RNDN);
      break;
  }
  MpfrNumber pi(precision);
  mpfr_const_pi(pi.get(), MPFR_RNDN);
  mpfr_mul_ui(a.get(), a.get(), 180, MPFR_RNDN);
  mpfr_div(a.get(), a.get(), pi.get(), MPFR_RNDN);
  const Offset offset =
      inverse.function == TrigFunction::kHaversine ? kTwoOffsets[which] : kFourOffsets[which];
  if (offset.sign < 0) mpfr_neg(a.get(), a.get(), MPFR_RNDN);
  mpfr_add_ui(out, a.get(), offset.base, MPFR_RNDN);
}

}  // namespace

Decimal logarithmOfSignedForm(const Decimal& t) {
  // Without a minus sign the form is already the true logarithm.
  if (!t.negative) return t;
  // -(|c + 1| + 1 - m), c the whole part and m the decimals.
  const Decimal whole = truncated(t);
  const Decimal mantissa = magnitudeOf(difference(t, whole));
  const Decimal nextUp = magnitudeOf(sum(whole, decimalOf(1)));
  // For -2.7 the whole part is -2 and the mantissa 0.7, so this is -(1 + 0.3) = -1.3.
  return negated(sum(nextUp, difference(decimalOf(1), mantissa)));
}

Decimal logarithmOfTabular(const Decimal& x) {
  const Decimal whole = truncated(x);
  const Decimal fraction = difference(x, whole);  // with the sign of x
  const Decimal characteristic = difference(whole, decimalOf(10));
  // The sign moves to the front of the whole number: 8.7 has characteristic -2 and becomes -2.7.
  // From 10 up nothing changes sign: 11.5 becomes 1.5.
  const Decimal signedForm = characteristic.negative
                                 ? negated(sum(magnitudeOf(characteristic), fraction))
                                 : sum(characteristic, fraction);
  return logarithmOfSignedForm(signedForm);
}

bool hasAngle(TrigFunction function, const ExactValue& value) {
  // The sign of log |x|, or of |x| - 1: whether the magnitude is above,
  // at or below 1.
  int side = 0;
  // The comparison is exact, so a magnitude of exactly 1 gives 0, which both groups of bounded
  // functions accept.
  if (value.isInfinite) {
    side = value.isLogarithm && value.number.negative ? -1 : 1;
  } else if (value.isLogarithm) {
    side = value.number.isZero() ? 0 : value.number.negative ? -1 : 1;
  } else {
    side = compare(magnitudeOf(value.number), decimalOf(1));
  }
  switch (function) {
    case TrigFunction::kHaversine:
    case TrigFunction::kSine:
    case TrigFunction::kCosine:
      return side <= 0;
    case TrigFunction::kSecant:
    case TrigFunction::kCosecant:
      return side >= 0;
    case TrigFunction::kTangent:
    case TrigFunction::kCotangent:
      return true;
  }
  return true;
}

std::vector<TrueValue> trueAngles(const ExactInverse& inverse) {
  const int count = inverse.function == TrigFunction::kHaversine ? 2 : 4;
  std::vector<TrueValue> angles;
  for (int which = 0; which < count; ++which) {
    MpfrNumber first(128);
    evaluateAngle(&inverse, which, first.get());
    const long double approximation = mpfr_get_ld(first.get(), MPFR_RNDN);
    // The long double's own rounding, with room; a bound below every
    // long double for a tiny one.
    const long double bound = std::fabs(approximation) * 0x1p-60L + 0x1p-16000L;
    // The address of inverse is stored, not a copy.
    angles.push_back({approximation, bound, evaluateAngle, &inverse, which});
  }
  return angles;
}

}  // namespace brasswick
