#include "numeric/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "numeric/blanks.h"
#include "numeric/exact_tens.h"
#include "numeric/report_steps.h"
#include "numeric/run_error.h"

namespace brasswick {

namespace {

// The digit generation scales with a 64-bit mantissa and relies on it when it
// rounds to 64-bit fixed point.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must carry a 64-bit mantissa");

// Powers of ten written as decimal literals, which the compiler rounds to the
// nearest long double; products of smaller powers would lose accuracy.
#define BRASSWICK_TENS_UP(t)                                                              \
  1e##t##0L, 1e##t##1L, 1e##t##2L, 1e##t##3L, 1e##t##4L, 1e##t##5L, 1e##t##6L, 1e##t##7L, \
      1e##t##8L, 1e##t##9L
#define BRASSWICK_TENS_DOWN(t)                                                                    \
  1e-##t##0L, 1e-##t##1L, 1e-##t##2L, 1e-##t##3L, 1e-##t##4L, 1e-##t##5L, 1e-##t##6L, 1e-##t##7L, \
      1e-##t##8L, 1e-##t##9L

constexpr long double kTenTo[] = {
    BRASSWICK_TENS_UP(),   BRASSWICK_TENS_UP(1),  BRASSWICK_TENS_UP(2),  BRASSWICK_TENS_UP(3),
    BRASSWICK_TENS_UP(4),  BRASSWICK_TENS_UP(5),  BRASSWICK_TENS_UP(6),  BRASSWICK_TENS_UP(7),
    BRASSWICK_TENS_UP(8),  BRASSWICK_TENS_UP(9),  BRASSWICK_TENS_UP(10), BRASSWICK_TENS_UP(11),
    BRASSWICK_TENS_UP(12), BRASSWICK_TENS_UP(13), BRASSWICK_TENS_UP(14), BRASSWICK_TENS_UP(15),
    BRASSWICK_TENS_UP(16), BRASSWICK_TENS_UP(17), BRASSWICK_TENS_UP(18), BRASSWICK_TENS_UP(19),
    BRASSWICK_TENS_UP(20), BRASSWICK_TENS_UP(21), BRASSWICK_TENS_UP(22), BRASSWICK_TENS_UP(23),
    BRASSWICK_TENS_UP(24), BRASSWICK_TENS_UP(25), BRASSWICK_TENS_UP(26), BRASSWICK_TENS_UP(27),
    BRASSWICK_TENS_UP(28), BRASSWICK_TENS_UP(29), BRASSWICK_TENS_UP(30), BRASSWICK_TENS_UP(31),
    BRASSWICK_TENS_UP(32),
};
constexpr long double kTenToMinus[] = {
    BRASSWICK_TENS_DOWN(),   BRASSWICK_TENS_DOWN(1),  BRASSWICK_TENS_DOWN(2),
    BRASSWICK_TENS_DOWN(3),  BRASSWICK_TENS_DOWN(4),  BRASSWICK_TENS_DOWN(5),
    BRASSWICK_TENS_DOWN(6),  BRASSWICK_TENS_DOWN(7),  BRASSWICK_TENS_DOWN(8),
    BRASSWICK_TENS_DOWN(9),  BRASSWICK_TENS_DOWN(10), BRASSWICK_TENS_DOWN(11),
    BRASSWICK_TENS_DOWN(12), BRASSWICK_TENS_DOWN(13), BRASSWICK_TENS_DOWN(14),
    BRASSWICK_TENS_DOWN(15), BRASSWICK_TENS_DOWN(16), BRASSWICK_TENS_DOWN(17),
    BRASSWICK_TENS_DOWN(18), BRASSWICK_TENS_DOWN(19), BRASSWICK_TENS_DOWN(20),
    BRASSWICK_TENS_DOWN(21), BRASSWICK_TENS_DOWN(22), BRASSWICK_TENS_DOWN(23),
    BRASSWICK_TENS_DOWN(24), BRASSWICK_TENS_DOWN(25), BRASSWICK_TENS_DOWN(26),
    BRASSWICK_TENS_DOWN(27), BRASSWICK_TENS_DOWN(28), BRASSWICK_TENS_DOWN(29),
    BRASSWICK_TENS_DOWN(30), BRASSWICK_TENS_DOWN(31),
};

#undef BRASSWICK_TENS_UP
#undef BRASSWICK_TENS_DOWN

// 10^exponent for exponent in -319..329, which covers every finite double's
// scaling with room for one step either side.
long double tenTo(int exponent) {
  return exponent >= 0 ? kTenTo[exponent] : kTenToMinus[-exponent];
}

__extension__ using Unsigned128 = unsigned __int128;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536"
    "37383940414243444546474849505152535455565758596061626364656667686970717273"
    "7475767778798081828384858687888990919293949596979899";

// Writes v (below 10^8) as exactly eight digits.
void writeEightDigits(std::uint32_t v, char* out) {
  for (int i = 6; i >= 0; i -= 2) {
    const std::uint32_t pair = v % 100;
    v /= 100;
    out[i] = kDigitPairs[2 * pair];
    out[i + 1] = kDigitPairs[2 * pair + 1];
  }
}

// floor(log2(|value|)) of a finite non-zero double, subnormals included.
int binaryExponent(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int field = static_cast<int>(bits >> 52) & 0x7ff;
  if (field != 0) return field - 1023;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  return -1074 + 63 - std::countl_zero(fraction);
}

// Half a unit of the 16th decimal place of a fraction in [0.1, 1), a little
// short of it, in units of 2^-64.
constexpr std::uint64_t kHalfUnit = 922;

}  // namespace

DecimalDigits decimalDigits(double value) {
  DecimalDigits result;
  result.sign = std::signbit(value) && value != 0 ? '-' : ' ';
  if (value == 0) {
    result.digits[0] = '0';
    return result;
  }

  // With b = floor(log2 |value|), floor(b * log10 2) + 1 is k or one less.
  const long double magnitude = std::fabs(value);
  int k = ((binaryExponent(value) * 78913) >> 18) + 1;
  long double f = magnitude * tenTo(-k);
  if (f >= 1) {
    ++k;
    f = magnitude * tenTo(-k);
  } else if (f < 0.1L) {
    --k;
    f = magnitude * tenTo(-k);
  }
  constexpr long double kCarryLimit = 1 - kHalfUnit * 0x1p-64L;
  if (f >= kCarryLimit) {
    ++k;
    f /= 10;
  }

  // f * 2^64 rounded to an integer. Below 0.5 the product has fraction bits;
  // adding 2^63 puts it where the long double's unit is 1, so the addition
  // rounds it to nearest.
  std::uint64_t fixed;
  if (f >= 0.5L) {
    fixed = static_cast<std::uint64_t>(f * 0x1p64L);
  } else {
    const long double rounded = (f * 0x1p64L + 0x1p63L) - 0x1p63L;
    fixed = static_cast<std::uint64_t>(rounded);
  }
  fixed += kHalfUnit;

  // The first 16 decimals of fixed / 2^64, as repeated multiplication by 10
  // would give them.
  const auto sixteen =
      static_cast<std::uint64_t>((Unsigned128{fixed} * 10'000'000'000'000'000ULL) >> 64);
  writeEightDigits(static_cast<std::uint32_t>(sixteen / 100'000'000), result.digits.data());
  writeEightDigits(static_cast<std::uint32_t>(sixteen % 100'000'000), result.digits.data() + 8);

  int count = 16;
  while (result.digits[count - 1] == '0') --count;
  result.count = count;
  result.pointPosition = k;
  return result;
}

std::string formatFree(double value) {
  const DecimalDigits d = decimalDigits(value);
  const int n = d.count;
  const int k = d.pointPosition;
  char text[24];
  int length = 0;
  text[length++] = d.sign;

  auto put = [&](char c) { text[length++] = c; };
  auto putDigits = [&](int from, int to) {
    for (int i = from; i < to; ++i) put(d.digits[i]);
  };

  if (value == 0) {
    put('0');
  } else if (k <= 16 && n - k <= 16) {
    if (k <= 0) {
      put('.');
      for (int i = 0; i < -k; ++i) put('0');
      putDigits(0, n);
    } else if (k < n) {
      putDigits(0, k);
      put('.');
      putDigits(k, n);
    } else {
      putDigits(0, n);
      for (int i = n; i < k; ++i) put('0');
    }
  } else {
    put(d.digits[0]);
    if (n > 1) {
      put('.');
      putDigits(1, n);
    }
    const int exponent = k - 1;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    put('D');
    put(exponent < 0 ? '-' : '+');
    if (magnitude >= 100) put(static_cast<char>('0' + magnitude / 100));
    put(static_cast<char>('0' + magnitude / 10 % 10));
    put(static_cast<char>('0' + magnitude % 10));
  }
  return std::string(text, static_cast<std::size_t>(length));
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Folds an ASCII letter to lower case; other bytes come back unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

constexpr int kSignificantDigits = 18;
constexpr int kExponentLimit = 32767;

// The significant digits of a decimal number that count, from the first
// non-zero one, as characters and as an integer.
struct KeptDigits {
  char text[kSignificantDigits];
  int count = 0;
  std::uint64_t value = 0;

  void add(char digit) {
    text[count++] = digit;
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
  }
};

// The double nearest to digits * 10^exponent, the digits not all zeros.
// Nothing for one that would round to infinity, that is one at or beyond the
// largest double plus half a unit in its last place; 0 for one too small for
// a double.
std::optional<double> nearestDouble(const KeptDigits& digits, std::int64_t exponent) {
  // Both factors exact: the one rounding of the product is the nearest.
  if (digits.value <= std::uint64_t{1} << 53 && exponent >= -22 && exponent <= 22) {
    const auto whole = static_cast<double>(digits.value);
    return exponent >= 0 ? whole * kExactTens[exponent] : whole / kExactTens[-exponent];
  }
  // Far outside the double range the conversion below would say the same.
  if (exponent > 330) return std::nullopt;
  if (exponent < -360) return 0;

  char text[32];
  std::copy(digits.text, digits.text + digits.count, text);
  char* end = text + digits.count;
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, exponent).ptr;
  double value = 0;
  if (std::from_chars(text, end, value).ec == std::errc::result_out_of_range) {
    if (digits.count + exponent > 0) return std::nullopt;
    return 0;
  }
  return value;
}

// A number after "&": hexadecimal after "H", octal after "O" or after
// anything else. Its type mark must follow the last digit directly.
NumberReading parseRadix(std::string_view text, std::size_t i) {
  const std::size_t size = text.size();
  int base = 8;
  if (i < size && lower(text[i]) == 'h') {
    base = 16;
    ++i;
  } else if (i < size && lower(text[i]) == 'o') {
    ++i;
  }
  bool negative = false;
  if (i < size && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  std::uint32_t bits = 0;
  std::uint64_t whole = 0;  // the digits' value, held back from 2^33 on
  for (; i < size; ++i) {
    const char c = lower(text[i]);
    int digit;
    if (c >= '0' && c <= '7') {
      digit = c - '0';
    } else if (base == 16 && (c == '8' || c == '9')) {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      break;
    }
    bits = bits * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    whole = std::min<std::uint64_t>(whole * base + digit, std::uint64_t{1} << 33);
  }
  if (negative) bits = 0 - bits;

  const double value = (bits >> 16) == 0 ? static_cast<std::int16_t>(bits & 0xffff)
                                         : static_cast<std::int32_t>(bits);
  const bool fitsLong =
      negative ? whole <= (std::uint64_t{1} << 31) : whole < (std::uint64_t{1} << 31);

  if (i < size) {
    const char mark = text[i];
    const bool fits = mark == '%'   ? fitsLong && value >= -32768 && value <= 32767
                      : mark == '&' ? fitsLong
                                    : true;
    if (!fits) return {{}, kTypeMismatch, step::kParseRadix};
    if (mark == '#' || mark == '!' || mark == '%' || mark == '&') ++i;
  }
  return {{value, i, decimalOf(static_cast<std::int64_t>(value))}, 0, {}};
}

// Reading position in the text of one number.
struct Reader {
  std::string_view text;
  std::size_t i;

  bool atEnd() const { return i >= text.size(); }
  char peek() const { return text[i]; }
  void skipBlanksInNumber() {
    while (!atEnd() && isBlankInNumber(peek())) ++i;
  }
  // Takes a "+" or "-" if one stands here; true for "-".
  bool takeSign() {
    if (atEnd() || (peek() != '+' && peek() != '-')) return false;
    return text[i++] == '-';
  }
};

// The digits of a decimal number that count, and the power of ten that
// places them.
struct Mantissa {
  KeptDigits kept;
  std::int64_t scale = 0;
  std::string allDigits;  // from the first non-zero digit on, every one
  std::int64_t allScale = 0;
  bool anyDigit = false;
  bool point = false;
  bool ended = false;  // a second point was taken: nothing more belongs to the number
};

// Digits with at most one point; only the first 18 significant digits count,
// the later ones still place the point.
Mantissa readMantissa(Reader& in) {
  Mantissa m;
  while (!in.atEnd()) {
    const char c = in.peek();
    if (isDigit(c)) {
      ++in.i;
      m.anyDigit = true;
      if (!m.allDigits.empty() || c != '0') m.allDigits += c;
      if (m.point) --m.allScale;
      if (m.kept.count < kSignificantDigits) {
        if (m.kept.count > 0 || c != '0') m.kept.add(c);
        if (m.point) --m.scale;
      } else if (!m.point) {
        ++m.scale;
      }
    } else if (isBlankInNumber(c)) {
      ++in.i;
    } else if (c == '.' && !m.point) {
      ++in.i;
      m.point = true;
    } else {
      // A second point with no digit before it is taken and ends the number.
      if (c == '.' && !m.anyDigit) {
        ++in.i;
        m.ended = true;
      }
      break;
    }
  }
  return m;
}

// "E" or "D", a sign and digits; no digits mean 0, and the magnitude stops
// at 32767. Returns nothing when no exponent letter stands here.
std::optional<std::int64_t> readExponent(Reader& in) {
  if (in.atEnd() || (lower(in.peek()) != 'e' && lower(in.peek()) != 'd')) return std::nullopt;
  ++in.i;
  in.skipBlanksInNumber();
  const bool negative = in.takeSign();
  std::int64_t exponent = 0;
  for (;;) {
    in.skipBlanksInNumber();
    if (in.atEnd() || !isDigit(in.peek())) break;
    exponent = std::min<std::int64_t>(exponent * 10 + (in.peek() - '0'), kExponentLimit);
    ++in.i;
  }
  return negative ? -exponent : exponent;
}

// "#" and "!" are taken as they are; "%" and "&" only behind a whole number
// written without point or exponent, in their range: false for one that
// does not fit.
bool takeTypeMark(Reader& in, double value, const Mantissa& m, bool exponentLetter) {
  if (in.atEnd()) return true;
  const char mark = in.peek();
  if (mark == '#' || mark == '!') {
    ++in.i;
  } else if (mark == '%' || mark == '&') {
    const double low = mark == '%' ? -32768.0 : -2147483648.0;
    const double high = mark == '%' ? 32767.0 : 2147483647.0;
    if (!m.anyDigit || m.point || exponentLetter || value < low || value > high) return false;
    ++in.i;
  }
  return true;
}

bool isDigitOf(char c, int base) {
  const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  if (base == 16) return (lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'f');
  return lower >= '0' && lower <= (base == 8 ? '7' : '9');
}

// Whether the digits run from `at` on, blanks before them skipped: the
// number reader takes a sign, a point or an exponent mark without digits
// as 0, and a command line means no 0 by "-", "." or "1e".
bool digitsFollow(std::string_view text, std::size_t at, int base) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at < text.size() && isDigitOf(text[at], base);
}

// A number has digits: in its mantissa, after its exponent mark and after
// its radix mark ("&H1F", "&O17", "&17").
bool hasItsDigits(std::string_view number) {
  std::size_t at = 0;
  if (!number.empty() && number[0] == '&') {
    at = 1;
    int base = 8;
    if (at < number.size() && (number[at] == 'h' || number[at] == 'H')) base = 16;
    if (at < number.size() &&
        (number[at] == 'h' || number[at] == 'H' || number[at] == 'o' || number[at] == 'O')) {
      ++at;
    }
    if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
    return digitsFollow(number, at, base);
  }
  const std::size_t mark = number.find_first_of("eEdD");
  const std::string_view mantissa = number.substr(0, mark);
  if (mantissa.find_first_of("0123456789") == std::string_view::npos) return false;
  if (mark == std::string_view::npos) return true;
  at = mark + 1;
  if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
  return digitsFollow(number, at, 10);
}

}  // namespace

std::optional<NumberReading> readWholeNumberText(std::string_view text) {
  if (!hasItsDigits(text)) return std::nullopt;
  NumberReading reading = readNumberText(text);
  if (reading.error == 0 && reading.number.next != text.size()) return std::nullopt;
  return reading;
}

std::optional<ParsedNumber> parseWholeNumber(std::string_view text) {
  const std::optional<NumberReading> reading = readWholeNumberText(text);
  if (!reading) return std::nullopt;
  return numberOrRaise(*reading);
}

ParsedNumber numberOrRaise(const NumberReading& reading) {
  if (reading.error != 0) raiseError(reading.error, reading.step);
  return reading.number;
}

ParsedNumber parseNumber(std::string_view text, std::size_t start) {
  return numberOrRaise(readNumberText(text, start));
}

NumberReading readNumberText(std::string_view text, std::size_t start) {
  Reader in{text, start < text.size() ? start : text.size()};
  while (!in.atEnd() && isBlankBetween(in.peek())) ++in.i;
  if (!in.atEnd() && in.peek() == '&') return parseRadix(text, in.i + 1);

  in.skipBlanksInNumber();
  const bool negative = in.takeSign();
  Mantissa m = readMantissa(in);
  const std::optional<std::int64_t> exponent = m.ended ? std::nullopt : readExponent(in);
  if (exponent) {
    m.scale += *exponent;
    m.allScale += *exponent;
  }

  double value = 0;
  if (m.kept.count > 0) {
    const std::optional<double> nearest = nearestDouble(m.kept, m.scale);
    if (!nearest) return {{}, kOverflow, step::kNearestDouble};
    value = negative ? -*nearest : *nearest;
  }

  in.skipBlanksInNumber();
  if (!takeTypeMark(in, value, m, exponent.has_value())) {
    return {{}, kTypeMismatch, step::kTakeTypeMark};
  }
  return {{value, in.i, makeDecimal(negative, m.allDigits, m.allScale)}, 0, {}};
}

}  // namespace brasswick
