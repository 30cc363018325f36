// The digits of a computed number, correctly rounded: every digit written is
// that of the true value, halves of the last place rounded up.
//
// A number is known first by a long double approximation and a bound on its
// error. Where that interval holds no rounding boundary of the place asked
// for, its digits are the true ones; only where it does is the number
// evaluated again with GNU MPFR, at ever more bits until the boundary lies
// outside (the way of the correctly rounded libraries, CORE-MATH and
// CRlibm). The numbers this program computes are irrational or exactly
// representable away from the boundaries, so the search ends; it is bounded
// all the same.
#pragma once

#include <mpfr.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "numeric/decimal.h"

namespace brasswick {

struct TrueValue {
  long double approximation = 0;
  // |true value - approximation| <= errorBound; 0 for an exact one.
  long double errorBound = 0;
  // Sets `out` to the value within 2^(8 - p) * max(1, |value|) of it, p the
  // precision of `out`. Called only for a value close to a boundary; none
  // for an exact value.
  void (*evaluate)(const void* context, int which, mpfr_ptr out) = nullptr;
  const void* context = nullptr;
  int which = 0;
  // The approximation and its bound are of the value / 10^scale, so that a
  // value beyond the long double range (the cosecant of 1e-5000 degrees)
  // is held too. MPFR's `out` is of the value itself.
  int scale = 0;
};

// floor(log10 |value|): the place of its first digit less one. Very negative
// for 0.
long double decimalExponentOf(const TrueValue& value);

// A value known exactly, such as a whole number or a decimal's own double.
inline TrueValue exactly(long double value) { return {value, 0, nullptr, nullptr, 0}; }

// The relative error of the long double evaluations of the functions of
// navigation: a few units of the last place of a long double, with room.
inline constexpr long double kLongDoubleRelativeError = 0x1p-56L;

// A whole number as decimal digits, most significant first ("0" for 0).
struct WholeDigits {
  bool negative = false;
  std::array<char, 64> digits{};
  int count = 0;

  std::string_view text() const { return {digits.data(), static_cast<std::size_t>(count)}; }
};

// floor(value * 10^decimals + 1/2): the value rounded to `decimals` places,
// halves up, as a count of the last place. `decimals` may be negative. The
// result must have fewer than 64 digits.
WholeDigits roundedAt(const TrueValue& value, int decimals);

// The same as a 64-bit whole number, for a result of fewer than 19 digits;
// nothing for a larger one.
std::optional<std::int64_t> roundedWhole(const TrueValue& value, int decimals);

// The same for a decimal held exactly.
WholeDigits roundedAt(const Decimal& value, int decimals);

// |value| rounded to `count` significant digits (1 to 60), halves up:
// |value| ~ 0.d1...dn * 10^pointPosition, trailing zeros left out (n may be
// below `count`). Not for 0.
struct SignificantDigits {
  std::array<char, 64> digits{};
  int count = 0;
  int pointPosition = 0;
};
SignificantDigits roundedToSignificant(const TrueValue& value, int count);

// The common logarithm of a positive decimal, and ten to the power of a
// decimal, as true values. The decimal must outlive them.
TrueValue logarithmOf(const Decimal& positive);
TrueValue tenToThe(const Decimal& exponent);

}  // namespace brasswick
