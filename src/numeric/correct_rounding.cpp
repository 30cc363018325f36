/*
 * Turns true values and exact decimals into correctly rounded digits. A true value first goes
 * through long double and 64-bit whole arithmetic; when its error interval touches a halfway
 * point, it is bracketed between two MPFR bounds at doubling precision until both round alike. The
 * whole-number and significant-digit forms are built on that pair of ways. A Decimal needs
 * neither, since its digit text is cut and carried directly.
 */
#include "numeric/correct_rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "numeric/mpfr_number.h"

namespace brasswick {
namespace {

// 10^0 to 10^27, each exact in a long double (5^27 < 2^64).
constexpr long double kExactTensLong[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                          1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                          1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                          1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int kMostExactTen = 27;

// The search for the digits stops here; no value of this program needs it.
constexpr mpfr_prec_t kFirstPrecision = 128;
// Doubling from 128 bits, the search tries at most ten precisions, the last being 65536 bits.
constexpr mpfr_prec_t kLastPrecision = 1 << 16;

WholeDigits digitsOf(std::int64_t n) {
  WholeDigits result;
  result.negative = n < 0;
  // Negated as unsigned, because the smallest 64-bit number has no positive counterpart in the
  // signed type.
  unsigned long long magnitude =
      n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  char reversed[24];
  int count = 0;
  // The body runs once even for 0, which gives the single digit "0".
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  for (int i = 0; i < count; ++i)
    result.digits[static_cast<std::size_t>(i)] = reversed[count - 1 - i];
  result.count = count;
  return result;
}

// The long double way: true when the interval around the approximation
// holds no halfway point of the place asked for.
bool roundedFast(const TrueValue& value, int shownDecimals, std::int64_t* out) {
  // The approximation is of the value / 10^scale, so the scale joins the power of ten still to be
  // applied.
  const int decimals = shownDecimals + value.scale;
  if (decimals > kMostExactTen || decimals < -kMostExactTen || !std::isfinite(value.approximation))
    return false;
  const long double ten = kExactTensLong[decimals < 0 ? -decimals : decimals];
  const long double scaled = decimals >= 0 ? value.approximation * ten : value.approximation / ten;
  // The first part is the caller's bound moved to the last place asked for. The second covers the
  // rounding of the one multiplication or division above, at most 2^-64 of the result in 80-bit
  // extended.
  const long double error = (decimals >= 0 ? value.errorBound * ten : value.errorBound / ten) +
                            std::fabs(scaled) * 0x1p-63L;
  // Below 2^62 the whole part plus one fits in 64 bits. An error under a quarter leaves only the
  // half inside this unit to check, since the neighbouring halves are at least 0.5 away. Both
  // tests are written negated so that NaN fails them.
  if (!(std::fabs(scaled) < 0x1p62L) || !(error < 0.25L)) return false;
  const long double whole = std::floor(scaled);
  const long double rest = scaled - whole;  // exact
  const bool exact = value.errorBound == 0;
  // An exact value may sit on the half itself, where this distance is 0 and no interval could
  // clear it: 2.5 at 0 places has the rest 0.5 and gives 3.
  if (!exact && !(std::fabs(rest - 0.5L) > error)) return false;
  *out = static_cast<std::int64_t>(whole) + (rest >= 0.5L ? 1 : 0);
  return true;
}

// floor(bound * 10^decimals + 1/2), the bound rounded toward `direction`
// at every step, so that the result of the lower bound is never above the
// true one and that of the upper never below.
void roundedBound(mpfr_srcptr bound, int decimals, mpfr_rnd_t direction, mpz_ptr out) {
  GmpInteger ten;
  mpz_ui_pow_ui(ten.get(), 10, static_cast<unsigned long>(std::abs(decimals)));
  // Wide enough for the product to come out exact. A quotient can still round, and does so in
  // `direction`.
  MpfrNumber scaled(mpfr_get_prec(bound) + static_cast<mpfr_prec_t>(mpz_sizeinbase(ten.get(), 2)) +
                    64);
  if (decimals >= 0) {
    mpfr_mul_z(scaled.get(), bound, ten.get(), direction);
  } else {
    mpfr_div_z(scaled.get(), bound, ten.get(), direction);
  }
  mpfr_add_d(scaled.get(), scaled.get(), 0.5, direction);
  // Rounded down for both bounds: this is the floor of the formula, not part of the widening.
  mpfr_get_z(out, scaled.get(), MPFR_RNDD);
}

// An exact value, held as its approximation times 10^scale.
void exactValue(const TrueValue& value, mpfr_ptr out) {
  // The lowest precision used is 128 bits, which holds the 64-bit significand of a long double
  // exactly.
  mpfr_set_ld(out, value.approximation, MPFR_RNDN);
  if (value.scale == 0) return;
  GmpInteger ten;
  mpz_ui_pow_ui(ten.get(), 10, static_cast<unsigned long>(std::abs(value.scale)));
  if (value.scale > 0) {
    mpfr_mul_z(out, out, ten.get(), MPFR_RNDN);
  } else {
    mpfr_div_z(out, out, ten.get(), MPFR_RNDN);
  }
}

// Brackets the value between x - margin and x + margin and rounds both ends. When the two whole
// numbers agree, the true value between them must round to the same one. If they still differ at
// the last precision, the lower one is taken.
WholeDigits roundedSlow(const TrueValue& value, int decimals) {
  GmpInteger low;
  GmpInteger high;
  for (mpfr_prec_t precision = kFirstPrecision;; precision *= 2) {
    MpfrNumber x(precision);
    if (value.evaluate != nullptr) {
      value.evaluate(value.context, value.which, x.get());
    } else {
      exactValue(value, x.get());
    }
    MpfrNumber margin(precision);
    mpfr_abs(margin.get(), x.get(), MPFR_RNDU);
    // The evaluator's error is promised relative to max(1, |value|), so the margin must not shrink
    // with a value below 1.
    if (mpfr_cmp_ui(margin.get(), 1) < 0) mpfr_set_ui(margin.get(), 1, MPFR_RNDU);
    // The factor 2^(9 - p) is twice the promised error of 2^(8 - p); at 128 bits the margin is
    // 2^-119 for a value up to 1.
    mpfr_mul_2si(margin.get(), margin.get(), 9 - precision, MPFR_RNDU);
    MpfrNumber bound(precision + 2);
    mpfr_sub(bound.get(), x.get(), margin.get(), MPFR_RNDD);
    roundedBound(bound.get(), decimals, MPFR_RNDD, low.get());
    mpfr_add(bound.get(), x.get(), margin.get(), MPFR_RNDU);
    roundedBound(bound.get(), decimals, MPFR_RNDU, high.get());
    if (mpz_cmp(low.get(), high.get()) == 0 || precision >= kLastPrecision) break;
  }
  WholeDigits result;
  // The sign is read from the rounded number, so a small negative value that rounds to 0 carries
  // no minus.
  result.negative = mpz_sgn(low.get()) < 0;
  mpz_abs(low.get(), low.get());
  char text[200];
  // The two extra characters are those mpz_get_str may need for a sign and the closing null.
  if (mpz_sizeinbase(low.get(), 10) + 2 > sizeof text) {
    std::abort();  // the callers never ask for so many digits
  }
  mpz_get_str(text, 10, low.get());
  const std::size_t length = std::min(std::strlen(text), result.digits.size());
  std::memcpy(result.digits.data(), text, length);
  result.count = static_cast<int>(length);
  return result;
}

// `which` is 0 for the common logarithm and anything else for the power of ten. The 32 spare bits
// matter most for the power: a relative error in x returns multiplied by about 2.3 |x|, which is
// 115 for x = 50 and would cost seven bits.
void evaluateOfDecimal(const void* context, int which, mpfr_ptr out) {
  const auto& decimal = *static_cast<const Decimal*>(context);
  MpfrNumber x(mpfr_get_prec(out) + 32);
  setDecimal(x.get(), decimal);
  if (which == 0) {
    mpfr_log10(out, x.get(), MPFR_RNDN);
  } else {
    mpfr_exp10(out, x.get(), MPFR_RNDN);
  }
}

}  // namespace

// A relative error in the argument becomes an absolute error in its logarithm. Hence the 1 in the
// bound, which keeps it from vanishing near log 1 = 0.
TrueValue logarithmOf(const Decimal& positive) {
  const long double value = std::log10(approximate(positive));
  return {value, kLongDoubleRelativeError * (1 + std::fabs(value)), evaluateOfDecimal, &positive,
          0};
}

// The relative error grows with the size of the exponent, hence the factor 1 + |x|.
TrueValue tenToThe(const Decimal& exponent) {
  const long double x = approximate(exponent);
  const long double value = std::pow(10.0L, x);
  return {value, value * kLongDoubleRelativeError * (1 + std::fabs(x)), evaluateOfDecimal,
          &exponent, 1};
}

WholeDigits roundedAt(const TrueValue& value, int decimals) {
  std::int64_t whole = 0;
  if (roundedFast(value, decimals, &whole)) return digitsOf(whole);
  return roundedSlow(value, decimals);
}

std::optional<std::int64_t> roundedWhole(const TrueValue& value, int decimals) {
  std::int64_t whole = 0;
  if (roundedFast(value, decimals, &whole)) return whole;
  // Clearly beyond 18 digits: not worked out.
  if (value.approximation != 0 && !(decimalExponentOf(value) + decimals < 19)) return std::nullopt;
  const WholeDigits digits = roundedAt(value, decimals);
  // Eighteen digits stay below 10^18, so the sum below cannot overflow.
  if (digits.count > 18) return std::nullopt;
  // `whole` is still 0 here, because roundedFast writes it only when it succeeds.
  for (const char c : digits.text()) whole = whole * 10 + (c - '0');
  return digits.negative ? -whole : whole;
}

// Works on the digit text alone. For 12.345 at 2 places, the digits 12345 with exponent -3 give
// shift -1 and 4 digits kept; the dropped 5 rounds 1234 up to 1235.
WholeDigits roundedAt(const Decimal& value, int decimals) {
  WholeDigits result;
  result.negative = value.negative;
  if (value.isZero()) return digitsOf(0);
  // The digits before the place asked for, and the first one after it.
  const std::int64_t shift = value.exponent + decimals;
  const auto size = static_cast<std::int64_t>(value.digits.size());
  const std::int64_t kept = std::max<std::int64_t>(size + shift, 0);
  // The first digit dropped is a leading zero when all of them go.
  const bool up =
      shift < 0 && size + shift >= 0 && value.digits[static_cast<std::size_t>(kept)] >= '5';
  std::string text = kept > 0
                         ? value.digits.substr(0, static_cast<std::size_t>(std::min(kept, size)))
                         : std::string("0");
  // The place asked for lies below the last digit held, so zeros fill the gap.
  if (shift > 0) text.append(static_cast<std::size_t>(shift), '0');
  if (up) {
    // Trailing nines turn to 0 and pass the carry on. For 9.99 at 1 place, "99" becomes "00" and
    // then gains a leading 1: "100".
    std::size_t i = text.size();
    while (i > 0 && text[i - 1] == '9') text[--i] = '0';
    if (i == 0) {
      text.insert(text.begin(), '1');
    } else {
      ++text[i - 1];
    }
  }
  // For a text of zeros alone the search finds nothing, and the minimum keeps the last 0 as the
  // one digit.
  const std::size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
  const std::size_t length = std::min(text.size() - first, result.digits.size());
  std::memcpy(result.digits.data(), text.data() + first, length);
  result.count = static_cast<int>(length);
  if (result.count == 1 && result.digits[0] == '0') result.negative = false;
  return result;
}

long double decimalExponentOf(const TrueValue& value) {
  if (value.approximation == 0) return -1e9L;
  return std::floor(std::log10(std::fabs(value.approximation))) + value.scale;
}

// Picks the decimal place that should leave `count` digits, then checks the number that came out.
// 123.456 to 4 digits has exponent 2, is rounded at 1 place to 1235 and gets point position 3.
SignificantDigits roundedToSignificant(const TrueValue& value, int count) {
  auto exponent = static_cast<int>(decimalExponentOf(value));
  WholeDigits whole;
  // A first guess of the leading place off by one is corrected once.
  for (int attempt = 0; attempt < 4; ++attempt) {
    whole = roundedAt(value, count - 1 - exponent);
    if (whole.count > count) {
      const bool power = whole.digits[0] == '1' &&
                         std::all_of(whole.digits.begin() + 1, whole.digits.begin() + whole.count,
                                     [](char c) { return c == '0'; });
      // One digit too many may be a carry rather than a wrong guess: 9.996 to 3 digits gives 1000.
      // That is returned as the digit 1 with point position 2, which is 0.1 * 10^2.
      if (power) {
        SignificantDigits carried;
        carried.digits[0] = '1';
        carried.count = 1;
        carried.pointPosition = exponent + 2;
        return carried;
      }
      ++exponent;
    } else if (whole.count < count) {
      --exponent;
    } else {
      break;
    }
  }
  SignificantDigits result;
  int n = whole.count;
  while (n > 1 && whole.digits[static_cast<std::size_t>(n - 1)] == '0') --n;
  std::copy(whole.digits.begin(), whole.digits.begin() + n, result.digits.begin());
  result.count = n;
  result.pointPosition = exponent + 1;
  return result;
}

}  // namespace brasswick
