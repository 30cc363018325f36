/*
 * Exact arithmetic on decimals held as a sign, a digit text and a power of ten. makeDecimal strips
 * the zeros at both ends of a text, which lets the helpers below return padded results and lets
 * magnitudes be compared by leading place. Sums first bring both texts to the same low place, then
 * add or subtract digit by digit. Precision is given up in approximate, which goes to long double,
 * and in the functions that cut digits off.
 */
#include "numeric/decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace brasswick {
namespace {

// A digit times a factor of up to 2^63 does not fit in 64 bits. The prefix keeps a pedantic build
// from warning about the non-standard type.
__extension__ using Unsigned128 = unsigned __int128;

// The digits of |value| as written from the place 10^low up, most
// significant first, with zeros filled in below the digits.
std::string digitsFrom(const Decimal& d, std::int64_t low) {
  std::string text = d.digits;
  // `low` must not be above the exponent, or the count would wrap to a huge one. The text grows
  // with the gap: 1e9 written from the place 10^0 takes nine zeros.
  text.append(static_cast<std::size_t>(d.exponent - low), '0');
  return text;
}

// a + b or a - b of two digit texts of the same low place; for the
// difference a is not the smaller.
std::string addDigits(std::string_view a, std::string_view b) {
  // One place more than the longer text takes the last carry, as in 99 + 1 = 100; otherwise it
  // stays a leading 0.
  std::string out(std::max(a.size(), b.size()) + 1, '0');
  int carry = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
    const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
    const int s = x + y + carry;
    out[out.size() - 1 - i] = static_cast<char>('0' + s % 10);
    carry = s / 10;
  }
  return out;
}

// The result is as long as `a`, and a borrow left after its first digit would be lost, so the
// caller must put the larger magnitude first. 100 - 1 gives "099".
std::string subtractDigits(std::string_view a, std::string_view b) {
  std::string out(a.size(), '0');
  int borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const int x = a[a.size() - 1 - i] - '0';
    const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
    int s = x - y - borrow;
    borrow = s < 0 ? 1 : 0;
    if (s < 0) s += 10;
    out[out.size() - 1 - i] = static_cast<char>('0' + s);
  }
  return out;
}

// Signs are ignored. Zero is settled first because it has no leading digit to place; the rest
// relies on texts without leading zeros.
int compareMagnitudes(const Decimal& a, const Decimal& b) {
  if (a.isZero() || b.isZero()) return a.isZero() ? (b.isZero() ? 0 : -1) : 1;
  if (a.magnitudeExponent() != b.magnitudeExponent())
    return a.magnitudeExponent() < b.magnitudeExponent() ? -1 : 1;
  // Same leading place: the digits compare as texts, a missing digit as 0.
  const std::size_t n = std::max(a.digits.size(), b.digits.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = i < a.digits.size() ? a.digits[i] : '0';
    const char y = i < b.digits.size() ? b.digits[i] : '0';
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// Squares the base once per bit of the exponent. For 10^5 modulo 360 the result goes 10, then 10 *
// 280 = 2800, which leaves 280. Products of two remainders must fit in 64 bits, so the modulus may
// not exceed about 3 * 10^9.
std::int64_t powerModulo(std::int64_t base, std::int64_t exponent, std::int64_t modulus) {
  std::int64_t result = 1 % modulus;
  base %= modulus;
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) result = result * base % modulus;
    base = base * base % modulus;
  }
  return result;
}

}  // namespace

Decimal makeDecimal(bool negative, std::string_view digits, std::int64_t exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  // An empty text or one of zeros gives the default value, without the sign passed in.
  if (first == std::string_view::npos) return {};
  const std::size_t last = digits.find_last_not_of('0');
  Decimal d;
  d.negative = negative;
  d.digits = std::string(digits.substr(first, last - first + 1));
  // Each zero dropped from the end raises the exponent by one: "01200" with exponent -2 becomes
  // "12" with exponent 0.
  d.exponent = exponent + static_cast<std::int64_t>(digits.size() - 1 - last);
  return d;
}

Decimal decimalOf(std::int64_t whole) {
  const unsigned long long magnitude = whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                                                 : static_cast<unsigned long long>(whole);
  return makeDecimal(whole < 0, std::to_string(magnitude), 0);
}

Decimal negated(Decimal d) {
  // Zero is left alone so that it does not pick up a minus.
  if (!d.isZero()) d.negative = !d.negative;
  return d;
}

Decimal magnitudeOf(Decimal d) {
  d.negative = false;
  return d;
}

Decimal truncated(const Decimal& d) {
  if (d.exponent >= 0) return d;
  const std::int64_t kept = static_cast<std::int64_t>(d.digits.size()) + d.exponent;
  if (kept <= 0) return {};
  // Cutting can bare new trailing zeros, so the text is normalised again: 1200.5 keeps "1200",
  // stored as 12 with exponent 2.
  return makeDecimal(d.negative,
                     std::string_view(d.digits).substr(0, static_cast<std::size_t>(kept)), 0);
}

Decimal difference(const Decimal& a, const Decimal& b) { return sum(a, negated(b)); }

Decimal sum(const Decimal& a, const Decimal& b) {
  if (a.isZero()) return b;
  if (b.isZero()) return a;
  const std::int64_t low = std::min(a.exponent, b.exponent);
  const std::string x = digitsFrom(a, low);
  const std::string y = digitsFrom(b, low);
  if (a.negative == b.negative) return makeDecimal(a.negative, addDigits(x, y), low);
  // With unlike signs the smaller magnitude is taken from the larger, whose sign the result bears.
  const int order = compareMagnitudes(a, b);
  if (order == 0) return {};
  return order > 0 ? makeDecimal(a.negative, subtractDigits(x, y), low)
                   : makeDecimal(b.negative, subtractDigits(y, x), low);
}

Decimal product(const Decimal& a, std::int64_t factor) {
  if (a.isZero() || factor == 0) return {};
  const bool negative = a.negative != (factor < 0);
  unsigned long long f = factor < 0 ? 0ULL - static_cast<unsigned long long>(factor)
                                    : static_cast<unsigned long long>(factor);
  // The magnitude of the factor has at most 19 digits, so 20 extra places let the carry run out
  // completely.
  std::string out(a.digits.size() + 20, '0');
  Unsigned128 carry = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const unsigned x = i < a.digits.size() ? a.digits[a.digits.size() - 1 - i] - '0' : 0;
    // The whole factor is applied to one digit at a time. In 25 * 12, the 5 gives 60, writing 0
    // and carrying 6; the 2 gives 24 + 6 = 30, writing 0 and carrying 3, for 300.
    const Unsigned128 s = static_cast<Unsigned128>(x) * f + carry;
    out[out.size() - 1 - i] = static_cast<char>('0' + static_cast<int>(s % 10));
    carry = s / 10;
  }
  return makeDecimal(negative, out, a.exponent);
}

int compare(const Decimal& a, const Decimal& b) {
  const bool aNegative = a.negative && !a.isZero();
  const bool bNegative = b.negative && !b.isZero();
  if (aNegative != bNegative) return aNegative ? -1 : 1;
  const int order = compareMagnitudes(a, b);
  // Of two negative numbers, the one with the larger magnitude is the smaller.
  return aNegative ? -order : order;
}

std::string scientificText(const Decimal& d) {
  if (d.isZero()) return "0";
  std::string text = d.negative ? "-" : "";
  // The digits are written whole, without a point, so nothing is lost: -1.25 becomes "-125e-2".
  text += d.digits;
  text += 'e';
  text += std::to_string(d.exponent);
  return text;
}

long double approximate(const Decimal& d) {
  if (d.isZero()) return 0;
  // 19 digits, rounded, hold in 64 bits; the rest moves the value by less
  // than half a unit of the 19th.
  constexpr std::size_t kKept = 19;
  std::uint64_t kept = 0;
  const std::size_t n = std::min(d.digits.size(), kKept);
  for (std::size_t i = 0; i < n; ++i)
    kept = kept * 10 + static_cast<std::uint64_t>(d.digits[i] - '0');
  // Even nineteen nines rounded up make 10^19, which an unsigned 64-bit number still holds.
  if (d.digits.size() > kKept && d.digits[kKept] >= '5') ++kept;
  const std::int64_t scale = d.exponent + static_cast<std::int64_t>(d.digits.size() - n);
  // Beyond these limits the result is settled: a long double ends near 10^4932, and 19 digits at a
  // scale below -5000 lie under its smallest magnitude.
  if (scale > 5000) return d.negative ? -HUGE_VALL : HUGE_VALL;
  if (scale < -5000) return 0;
  long double value = static_cast<long double>(kept);
  // Two steps keep the power of ten within the long double range.
  const auto half = static_cast<int>(scale / 2);
  value *= std::pow(10.0L, static_cast<long double>(half));
  value *= std::pow(10.0L, static_cast<long double>(scale - half));
  return d.negative ? -value : value;
}

// The sign is ignored. For 725.5 modulo 360, the digits 7, 2, 5 leave the remainder 5, and the
// fraction is 0.5.
WholeAndFraction splitModulo(const Decimal& d, std::int64_t modulus) {
  WholeAndFraction result;
  if (d.isZero()) return result;
  const auto size = static_cast<std::int64_t>(d.digits.size());
  // The digits before the point, and the power of ten behind them.
  const std::int64_t wholeDigits = std::clamp<std::int64_t>(size + d.exponent, 0, size);
  std::int64_t whole = 0;
  // Reducing after each digit keeps the running number small however long the text is.
  for (std::int64_t i = 0; i < wholeDigits; ++i)
    whole = (whole * 10 + (d.digits[static_cast<std::size_t>(i)] - '0')) % modulus;
  // A positive exponent stands for zeros behind the last digit, applied as one power instead of
  // one by one.
  if (d.exponent > 0) whole = whole * powerModulo(10, d.exponent, modulus) % modulus;
  result.whole = whole;
  if (wholeDigits < size) {
    result.fraction =
        makeDecimal(false, std::string_view(d.digits).substr(static_cast<std::size_t>(wholeDigits)),
                    d.exponent);
  }
  return result;
}

// Returns the first `count` digits after the point as a whole number, cut and not rounded; the
// flag tells the caller whether the next digit is 5 or more. 0.056 with count 2 gives 5 and true.
// A count up to 18 fits the result.
std::int64_t fractionDigits(const Decimal& fraction, int count, bool* halfOrMoreBeyond) {
  std::int64_t kept = 0;
  *halfOrMoreBeyond = false;
  if (fraction.isZero()) return 0;
  // The digit at place 10^-i (i from 1) of the fraction.
  const std::int64_t leadingZeros = -fraction.magnitudeExponent();
  auto digitAt = [&](std::int64_t i) -> int {
    // The text starts at the first non-zero digit, so the zeros after the point are skipped by
    // arithmetic: in 0.05 the digit at i = 2 has index 0.
    const std::int64_t index = i - 1 - leadingZeros;
    if (index < 0 || index >= static_cast<std::int64_t>(fraction.digits.size())) return 0;
    return fraction.digits[static_cast<std::size_t>(index)] - '0';
  };
  for (int i = 1; i <= count; ++i) kept = kept * 10 + digitAt(i);
  *halfOrMoreBeyond = digitAt(count + 1) >= 5;
  return kept;
}

}  // namespace brasswick
