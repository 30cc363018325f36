#include "angle/angle_functions.h"

#include <cmath>
#include <string>
#include <utility>

#include "numeric/mpfr_number.h"

namespace brasswick {
namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kRadiansPerMinute = kPi / 10800;

// A number as m * 10^scale: a value of an angle closer to a quadrant angle
// than the long double range reaches is held so.
struct Scaled {
  long double m = 0;
  int scale = 0;
};
Scaled times(Scaled a, Scaled b) { return {a.m * b.m, a.scale + b.scale}; }
Scaled over(Scaled a, Scaled b) { return {a.m / b.m, a.scale - b.scale}; }

struct SineCosine {
  Scaled sine;
  Scaled cosine;
};

// An octant angle below this many minutes (not 0) is worked scaled: there
// sin x = x and cos x = 1 to far more digits than any shown.
constexpr long double kTinyOctant = 1e-1000L;

// Of the wanted angle, from its octant: exact at 0 and 90 degrees.
SineCosine sineCosine(const OctantAngle& octant) {
  Scaled s{0, 0};
  Scaled c{1, 0};
  if (!octant.isZero() && octant.approximation >= kTinyOctant) {
    const long double radians = octant.approximation * kRadiansPerMinute;
    s = {std::sin(radians), 0};
    c = {std::cos(radians), 0};
  } else if (!octant.isZero()) {
    Decimal minutes = octant.exact();
    const auto scale = static_cast<int>(minutes.magnitudeExponent());
    minutes.exponent -= scale;
    s = {approximate(minutes) * kRadiansPerMinute, scale};
  }
  return octant.swapped ? SineCosine{c, s} : SineCosine{s, c};
}

Scaled naturalOf(TrigFunction function, SineCosine q, Scaled halfSine) {
  const Scaled one{1, 0};
  switch (function) {
    case TrigFunction::kHaversine:
      return times(halfSine, halfSine);
    case TrigFunction::kSine:
      return q.sine;
    case TrigFunction::kCosecant:
      return over(one, q.sine);
    case TrigFunction::kTangent:
      return over(q.sine, q.cosine);
    case TrigFunction::kCotangent:
      return over(q.cosine, q.sine);
    case TrigFunction::kSecant:
      return over(one, q.cosine);
    case TrigFunction::kCosine:
      return q.cosine;
  }
  return one;
}

// A function that takes only the quadrant angle's sine or cosine is exact
// where its octant angle is 0; the haversine where half the angle's is.
bool isExact(TrigFunction function, const ReducedAngle& r) {
  if (function == TrigFunction::kHaversine) return r.halfAngle.isZero();
  return r.quadrant.isZero();
}

// The sine and cosine of the wanted angle of an octant, at `precision`.
void sineCosineMpfr(const OctantAngle& octant, mpfr_ptr sine, mpfr_ptr cosine) {
  const mpfr_prec_t precision = mpfr_get_prec(sine);
  MpfrNumber radians(precision);
  MpfrNumber pi(precision);
  setDecimal(radians.get(), octant.exact());
  mpfr_const_pi(pi.get(), MPFR_RNDN);
  mpfr_mul(radians.get(), radians.get(), pi.get(), MPFR_RNDN);
  mpfr_div_ui(radians.get(), radians.get(), 10800, MPFR_RNDN);
  mpfr_sin_cos(octant.swapped ? cosine : sine, octant.swapped ? sine : cosine, radians.get(),
               MPFR_RNDN);
}

}  // namespace

AngleFunctions::AngleFunctions(const CircleAngle& angle) : AngleFunctions(reduced(angle)) {}

AngleFunctions::AngleFunctions(ReducedAngle angle) : AngleFunctions(std::move(angle), true, true) {}

AngleFunctions::AngleFunctions(ReducedAngle angle, TrigFunction function)
    : AngleFunctions(std::move(angle), function != TrigFunction::kHaversine,
                     function == TrigFunction::kHaversine) {}

AngleFunctions::AngleFunctions(ReducedAngle angle, bool quadrant, bool halfAngle)
    : reduced_(std::move(angle)) {
  const SineCosine q = quadrant ? sineCosine(reduced_.quadrant) : SineCosine{{0, 0}, {1, 0}};
  const Scaled halfSine = halfAngle ? sineCosine(reduced_.halfAngle).sine : Scaled{0, 0};
  for (const TrigFunctionNames& names : kTrigFunctionNames) {
    const auto i = static_cast<std::size_t>(names.function);
    const Scaled natural = naturalOf(names.function, q, halfSine);
    naturals_[i] = natural.m;
    scales_[i] = natural.scale;
    exact_[i] = isExact(names.function, reduced_);
  }
}

TrueValue AngleFunctions::natural(TrigFunction function) const {
  const auto i = static_cast<int>(function);
  const long double value = naturals_[i];
  if (exact_[i]) return {value, 0, nullptr, nullptr, 0};
  return {value,     value * kLongDoubleRelativeError, &AngleFunctions::evaluate, this, 2 * i,
          scales_[i]};
}

TrueValue AngleFunctions::logarithm(TrigFunction function) const {
  const auto i = static_cast<int>(function);
  const long double value = std::log10(naturals_[i]) + scales_[i];
  if (exact_[i]) return {value, 0, nullptr, nullptr, 0};
  // The natural value's relative error over ln 10, and log10's own.
  const long double error = kLongDoubleRelativeError + std::fabs(value) * 0x1p-60L;
  return {value, error, &AngleFunctions::evaluate, this, 2 * i + 1};
}

bool AngleFunctions::negative(TrigFunction function) const {
  switch (function) {
    case TrigFunction::kHaversine:
      return false;
    case TrigFunction::kSine:
    case TrigFunction::kCosecant:
      return reduced_.sineNegative;
    case TrigFunction::kCosine:
    case TrigFunction::kSecant:
      return reduced_.cosineNegative;
    case TrigFunction::kTangent:
    case TrigFunction::kCotangent:
      return reduced_.sineNegative != reduced_.cosineNegative;
  }
  return false;
}

// Every step at 32 bits more than asked: the steps' errors, each below a
// unit of that precision and met by conditions of at most 2, stay far
// inside the bound the rounding assumes.
void AngleFunctions::evaluate(const void* self, int which, mpfr_ptr out) {
  const auto& functions = *static_cast<const AngleFunctions*>(self);
  const auto function = static_cast<TrigFunction>(which / 2);
  const mpfr_prec_t precision = mpfr_get_prec(out) + 32;
  MpfrNumber sine(precision);
  MpfrNumber cosine(precision);
  MpfrNumber value(precision);
  if (function == TrigFunction::kHaversine) {
    sineCosineMpfr(functions.reduced_.halfAngle, sine.get(), cosine.get());
    mpfr_sqr(value.get(), sine.get(), MPFR_RNDN);
  } else {
    sineCosineMpfr(functions.reduced_.quadrant, sine.get(), cosine.get());
    switch (function) {
      case TrigFunction::kSine:
        mpfr_set(value.get(), sine.get(), MPFR_RNDN);
        break;
      case TrigFunction::kCosecant:
        mpfr_ui_div(value.get(), 1, sine.get(), MPFR_RNDN);
        break;
      case TrigFunction::kTangent:
        mpfr_div(value.get(), sine.get(), cosine.get(), MPFR_RNDN);
        break;
      case TrigFunction::kCotangent:
        mpfr_div(value.get(), cosine.get(), sine.get(), MPFR_RNDN);
        break;
      case TrigFunction::kSecant:
        mpfr_ui_div(value.get(), 1, cosine.get(), MPFR_RNDN);
        break;
      case TrigFunction::kCosine:
      case TrigFunction::kHaversine:
        mpfr_set(value.get(), cosine.get(), MPFR_RNDN);
        break;
    }
  }
  if (which % 2 == 1) mpfr_log10(value.get(), value.get(), MPFR_RNDN);
  mpfr_set(out, value.get(), MPFR_RNDN);
}

}  // namespace brasswick
