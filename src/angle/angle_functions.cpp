#include "angle/angle_functions.h"

#include <cmath>
#include <string>
#include <utility>

#include "numeric/mpfr_number.h"

namespace brasswick {
namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kRadiansPerMinute = kPi / 10800;

struct SineCosine {
  long double sine;
  long double cosine;
};

// Of the wanted angle, from its octant: exact at 0 and 90 degrees.
SineCosine sineCosine(const OctantAngle& octant) {
  long double s = 0;
  long double c = 1;
  if (!octant.isZero()) {
    const long double radians = octant.approximation * kRadiansPerMinute;
    s = std::sin(radians);
    c = std::cos(radians);
  }
  return octant.swapped ? SineCosine{c, s} : SineCosine{s, c};
}

long double naturalOf(TrigFunction function, SineCosine q, long double halfSine) {
  switch (function) {
    case TrigFunction::kHaversine:
      return halfSine * halfSine;
    case TrigFunction::kSine:
      return q.sine;
    case TrigFunction::kCosecant:
      return 1 / q.sine;
    case TrigFunction::kTangent:
      return q.sine / q.cosine;
    case TrigFunction::kCotangent:
      return q.cosine / q.sine;
    case TrigFunction::kSecant:
      return 1 / q.cosine;
    case TrigFunction::kCosine:
      return q.cosine;
  }
  return 0;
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
  mpfr_set_str(radians.get(), scientificText(octant.exact()).c_str(), 10, MPFR_RNDN);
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
  const SineCosine q = quadrant ? sineCosine(reduced_.quadrant) : SineCosine{0, 1};
  const long double halfSine = halfAngle ? sineCosine(reduced_.halfAngle).sine : 0;
  for (const TrigFunctionNames& names : kTrigFunctionNames) {
    const auto i = static_cast<std::size_t>(names.function);
    naturals_[i] = naturalOf(names.function, q, halfSine);
    exact_[i] = isExact(names.function, reduced_);
  }
}

TrueValue AngleFunctions::natural(TrigFunction function) const {
  const auto i = static_cast<int>(function);
  const long double value = naturals_[i];
  if (exact_[i]) return {value, 0, nullptr, nullptr, 0};
  return {value, value * kLongDoubleRelativeError, &AngleFunctions::evaluate, this, 2 * i};
}

TrueValue AngleFunctions::logarithm(TrigFunction function) const {
  const auto i = static_cast<int>(function);
  const long double value = std::log10(naturals_[i]);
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
