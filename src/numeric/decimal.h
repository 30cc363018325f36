// A decimal number held exactly as it was written: a sign, its significant
// digits and the power of ten that places them. Typed angles and values are
// computed from it, so no digit a user typed is lost to a binary number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brasswick {

// value = (negative ? -1 : 1) * digits * 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  std::int64_t exponent = 0;

  bool isZero() const { return digits.empty(); }
  // The place of the first significant digit: |value| lies in
  // [10^(e - 1), 10^e) for e = magnitudeExponent(). 0 for zero.
  std::int64_t magnitudeExponent() const {
    return isZero() ? 0 : exponent + static_cast<std::int64_t>(digits.size());
  }
};

// The digits and exponent, made canonical: leading and trailing zeros go.
Decimal makeDecimal(bool negative, std::string_view digits, std::int64_t exponent);

// A whole number as a decimal.
Decimal decimalOf(std::int64_t whole);

Decimal negated(Decimal d);
Decimal magnitudeOf(Decimal d);
Decimal sum(const Decimal& a, const Decimal& b);
Decimal difference(const Decimal& a, const Decimal& b);
// The whole part, toward zero.
Decimal truncated(const Decimal& d);
Decimal product(const Decimal& a, std::int64_t factor);

// -1, 0 or 1 as a < b, a == b, a > b.
int compare(const Decimal& a, const Decimal& b);

// The value as text that MPFR and strtold read: "-123e-2".
std::string scientificText(const Decimal& d);

// The long double nearest the value, to within a unit in its last place
// (from its first 19 significant digits); 0 below the long double range and
// infinity beyond it.
long double approximate(const Decimal& d);

// |value| split at its point: the whole part modulo `modulus` (exactly, for
// any exponent) and the fraction, from 0 up to below 1.
struct WholeAndFraction {
  std::int64_t whole = 0;
  Decimal fraction;
};
WholeAndFraction splitModulo(const Decimal& d, std::int64_t modulus);

// The first `count` digits of the fraction of |value| below its point, and
// whether the digits beyond them are at least half a unit of the last one:
// what rounding to `count` decimals with halves up needs. For a value in
// [0, 1) only.
std::int64_t fractionDigits(const Decimal& fraction, int count, bool* halfOrMoreBeyond);

}  // namespace brasswick
