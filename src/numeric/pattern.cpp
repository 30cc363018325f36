#include "numeric/pattern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "numeric/correct_rounding.h"
#include "numeric/exact_tens.h"
#include "numeric/number_text.h"
#include "numeric/report_steps.h"
#include "numeric/run_error.h"

namespace brasswick {
namespace {

// A field of this many characters or more is refused.
constexpr std::size_t kMaxFieldLength = 25;

using Field = Pattern::Field;

std::size_t countHashes(std::string_view pattern, std::size_t from) {
  std::size_t at = from;
  while (at < pattern.size() && pattern[at] == '#') ++at;
  return at - from;
}

// The first field of the pattern: a "#" run with an optional point and
// decimals after it, or a point directly followed by decimals. Everything
// else is literal, also a second field in the suffix. Raises "Illegal
// function call" for a pattern without a field or with a field too long.
Field findField(std::string_view pattern) {
  std::size_t begin = 0;
  while (begin < pattern.size() && pattern[begin] != '#' &&
         !(pattern[begin] == '.' && begin + 1 < pattern.size() && pattern[begin + 1] == '#')) {
    ++begin;
  }
  if (begin == pattern.size()) raiseError(kIllegalFunctionCall, step::kFindField);

  std::size_t positions = countHashes(pattern, begin);
  std::size_t at = begin + positions;
  bool hasPoint = at < pattern.size() && pattern[at] == '.';
  std::size_t decimals = 0;
  if (hasPoint) {
    ++at;
    decimals = countHashes(pattern, at);
    at += decimals;
  }
  if (at - begin >= kMaxFieldLength) raiseError(kIllegalFunctionCall, step::kFindField);

  Field field;
  field.begin = begin;
  field.end = at;
  field.positions = static_cast<int>(positions);
  field.hasPoint = hasPoint;
  field.decimals = static_cast<int>(decimals);
  return field;
}

// A digit text cut to the field: |value| = 0.d1...dn * 10^pointPosition,
// with no digits at all for zero.
struct RoundedDigits {
  std::array<char, 64> digits{};
  int count = 0;
  int pointPosition = 0;

  // The digit at `index`, "0" beyond the significant digits.
  char at(int index) const { return index < count ? digits[index] : '0'; }
};

// Keeps `keep` digits and raises them by one unit when the first dropped
// digit is 5 or more; all nines carry into a "1" one place higher. A
// negative `keep` leaves the digits as they are: the value lies below half
// a unit of the last place and only zeros will show.
RoundedDigits roundDigits(const DecimalDigits& source, int keep) {
  RoundedDigits result;
  std::copy(source.digits.begin(), source.digits.end(), result.digits.begin());
  result.pointPosition = source.pointPosition;
  result.count = source.digits[0] == '0' ? 0 : source.count;
  if (keep < 0 || keep >= result.count) return result;

  bool roundUp = result.digits[keep] >= '5';
  result.count = keep;
  if (roundUp) {
    int last = keep - 1;
    while (last >= 0 && result.digits[last] == '9') --last;
    if (last < 0) {
      result.digits[0] = '1';
      result.count = 1;
      ++result.pointPosition;
      return result;
    }
    ++result.digits[last];
    result.count = last + 1;
  }
  while (result.count > 0 && result.digits[result.count - 1] == '0') {
    --result.count;
  }
  if (result.count == 0) result.pointPosition = 0;
  return result;
}

// What a field is written from: the value's sign, and its digits rounded to
// a number of decimals (fixed form) or of significant digits (exponent form).
class DigitSource {
 public:
  virtual ~DigitSource() = default;
  virtual bool negative() const = 0;
  virtual RoundedDigits toDecimals(int decimals) const = 0;
  virtual RoundedDigits toSignificant(int count) const = 0;
};

// A double's 16 significant digits, rounded again to the field.
class DoubleDigits : public DigitSource {
 public:
  explicit DoubleDigits(const DecimalDigits& digits) : digits_(digits) {}
  bool negative() const override { return digits_.sign == '-'; }
  RoundedDigits toDecimals(int decimals) const override {
    return roundDigits(digits_, digits_.pointPosition + decimals);
  }
  RoundedDigits toSignificant(int count) const override { return roundDigits(digits_, count); }

 private:
  const DecimalDigits& digits_;
};

RoundedDigits fromWhole(const WholeDigits& whole, int decimals) {
  RoundedDigits result;
  if (whole.count == 1 && whole.digits[0] == '0') return result;
  int n = whole.count;
  while (n > 0 && whole.digits[static_cast<std::size_t>(n - 1)] == '0') --n;
  std::copy(whole.digits.begin(), whole.digits.begin() + n, result.digits.begin());
  result.count = n;
  result.pointPosition = whole.count - decimals;
  return result;
}

// The true value of a computed magnitude, each rounding made from it.
class TrueDigits : public DigitSource {
 public:
  TrueDigits(const TrueValue& value, bool negative) : value_(value), negative_(negative) {}
  bool negative() const override { return negative_; }
  RoundedDigits toDecimals(int decimals) const override {
    // Far too wide for any field: only the place of its first digit counts.
    const long double exponent = decimalExponentOf(value_);
    if (exponent >= 40) {
      RoundedDigits wide;
      wide.pointPosition = static_cast<int>(exponent) + 1;
      return wide;
    }
    return fromWhole(roundedAt(value_, decimals), decimals);
  }
  RoundedDigits toSignificant(int count) const override {
    RoundedDigits result;
    if (value_.approximation == 0) return result;
    const SignificantDigits rounded = roundedToSignificant(value_, count);
    std::copy(rounded.digits.begin(), rounded.digits.begin() + rounded.count,
              result.digits.begin());
    result.count = rounded.count;
    result.pointPosition = rounded.pointPosition;
    return result;
  }

 private:
  const TrueValue& value_;
  bool negative_;
};

// A decimal held exactly.
class ExactDigits : public DigitSource {
 public:
  explicit ExactDigits(const Decimal& value) : value_(value) {}
  bool negative() const override { return value_.negative; }
  RoundedDigits toDecimals(int decimals) const override {
    if (value_.magnitudeExponent() > 40) {
      RoundedDigits wide;
      wide.pointPosition = static_cast<int>(value_.magnitudeExponent());
      return wide;
    }
    return fromWhole(roundedAt(value_, decimals), decimals);
  }
  RoundedDigits toSignificant(int count) const override {
    if (value_.isZero()) return {};
    const int decimals = count - static_cast<int>(value_.magnitudeExponent());
    RoundedDigits result = fromWhole(roundedAt(value_, decimals), decimals);
    return result;
  }

 private:
  const Decimal& value_;
};

// The field's text, built in place: the longest one, "%%-." with 23
// decimals and an exponent, has 31 characters.
class FieldText {
 public:
  void put(char c) { text_[size_++] = c; }
  void repeat(char c, int times) {
    for (int i = 0; i < times; ++i) put(c);
  }
  std::string_view view() const { return {text_.data(), size_}; }

 private:
  std::array<char, 40> text_{};
  std::size_t size_ = 0;
};

// The exponent form, for a number that needs 5 or more positions more than
// the field has: a mantissa that fills the field and "D" with the exponent.
void writeExponentForm(const Field& field, const DigitSource& source, FieldText& out) {
  bool negative = source.negative();
  int mantissa = field.positions > 0 ? field.positions - 1 : 0;
  if (mantissa + field.decimals == 0) mantissa = 1;
  RoundedDigits rounded = source.toSignificant(mantissa + field.decimals);
  int exponent = rounded.pointPosition - mantissa;

  out.put('%');
  int spare = field.positions - (mantissa + (negative ? 1 : 0));
  if (spare < 0) {
    out.put('%');
    spare = 0;
  }
  bool zeroBeforePoint = spare >= 1 && mantissa == 0;
  if (zeroBeforePoint) --spare;
  out.repeat(' ', spare);
  if (negative) out.put('-');
  if (zeroBeforePoint) out.put('0');
  for (int i = 0; i < mantissa; ++i) out.put(rounded.at(i));
  if (field.hasPoint) {
    out.put('.');
    for (int i = 0; i < field.decimals; ++i) out.put(rounded.at(mantissa + i));
  }

  out.put('D');
  out.put(exponent < 0 ? '-' : '+');
  int magnitude = exponent < 0 ? -exponent : exponent;
  // Only two places: from 100 on the tens place shows "%".
  out.put(magnitude >= 100 ? '%' : static_cast<char>('0' + magnitude / 10));
  out.put(static_cast<char>('0' + magnitude % 10));
}

// The field of `whole` units of its last decimal, written into the
// field's place; false (nothing usable written) for one too wide for it.
bool writeUnits(const Field& field, bool negative, std::uint64_t whole, char* out) {
  // From the right: the decimals, the point, the integer digits, then a
  // zero before the point, the sign and blanks in the positions left.
  char* at = out + (field.end - field.begin);
  int decimals = field.decimals;
  for (; decimals >= 2; decimals -= 2, whole /= 100) {
    const auto pair = static_cast<unsigned>(whole % 100);
    *--at = static_cast<char>('0' + pair % 10);
    *--at = static_cast<char>('0' + pair / 10);
  }
  if (decimals == 1) {
    *--at = static_cast<char>('0' + whole % 10);
    whole /= 10;
  }
  if (field.hasPoint) *--at = '.';
  const char* const point = at;
  for (; whole != 0; whole /= 10) {
    if (at == out) return false;  // too wide: the marked forms
    *--at = static_cast<char>('0' + whole % 10);
  }
  const bool integerDigits = at != point;
  const long spare = (at - out) - (negative ? 1 : 0);
  if (spare < 0) return false;
  if (spare >= 1 && !integerDigits) *--at = '0';
  if (negative) *--at = '-';
  while (at != out) *--at = ' ';
  return true;
}

// The field for a value that fits it and lies clearly off a halfway point
// of its last decimal, straight from s = |value| * 10^decimals; false
// (nothing written) for every other value.
//
// The digit generation rounds to 16 significant digits first and then to
// the field. Below 10^14, s has at most 14 digits before its point, so the
// first rounding moves it by at most 5e-16 s, and the product, rounded to a
// double, is off by at most 1.2e-16 s: wherever s lies more than 1e-15 s
// from a halfway point, both ways give the whole number nearest to it.
bool writeFieldFast(const Field& field, double value, char* out) {
  constexpr double kLimit = 1e14;
  constexpr double kRelativeMargin = 1e-15;
  if (!(value != 0) || field.decimals >= static_cast<int>(std::size(kExactTens))) return false;
  const bool negative = value < 0;
  const double scaled = std::fabs(value) * kExactTens[field.decimals];
  if (!(scaled < kLimit)) return false;
  auto whole = static_cast<std::uint64_t>(scaled);
  const double fraction = scaled - static_cast<double>(whole);  // exact below 2^53
  if (std::fabs(fraction - 0.5) <= kRelativeMargin * scaled) return false;
  if (fraction > 0.5) ++whole;
  return writeUnits(field, negative, whole, out);
}

void writeFieldByDigits(const Field& field, const DigitSource& source, FieldText& out) {
  bool negative = source.negative();
  RoundedDigits rounded = source.toDecimals(field.decimals);

  int integerDigits = rounded.pointPosition > 0 ? rounded.pointPosition : 0;
  int over = integerDigits + (negative ? 1 : 0) - field.positions;
  if (over >= 5) {
    writeExponentForm(field, source, out);
    return;
  }

  int spare = 0;
  bool zeroBeforePoint = false;
  if (over <= 0) {
    spare = -over;
    zeroBeforePoint = spare >= 1 && rounded.pointPosition <= 0;
    if (zeroBeforePoint) --spare;
  } else {
    out.put('%');
  }
  out.repeat(' ', spare);
  if (negative) out.put('-');
  if (zeroBeforePoint) out.put('0');
  for (int i = 0; i < integerDigits; ++i) out.put(rounded.at(i));
  if (!field.hasPoint) return;

  out.put('.');
  int written = 0;
  if (rounded.pointPosition < 0) {
    written = -rounded.pointPosition < field.decimals ? -rounded.pointPosition : field.decimals;
    out.repeat('0', written);
  }
  for (; written < field.decimals; ++written) {
    int index = integerDigits + written + (rounded.pointPosition < 0 ? rounded.pointPosition : 0);
    out.put(rounded.at(index));
  }
}

void appendFieldOfDigits(std::string& out, const Pattern& pattern, const DigitSource& digits) {
  const Field& field = pattern.field();
  FieldText text;
  writeFieldByDigits(field, digits, text);
  out.append(pattern.text().substr(0, field.begin));
  out.append(text.view());
  out.append(pattern.text().substr(field.end));
}

void appendPatternThrough(std::string& out, const Pattern& pattern, double value, bool fast) {
  const Field& field = pattern.field();

  // The arithmetic never hands over an infinity or a NaN; should one come,
  // it shows as the largest double of its sign, marked as too wide.
  if (!std::isfinite(value)) {
    value = std::copysign(std::numeric_limits<double>::max(), value);
  }

  // A value that fits takes the field's place in a copy of the pattern.
  const std::size_t start = out.size();
  if (fast) {
    out.append(pattern.text());
    if (writeFieldFast(field, value, out.data() + start + field.begin)) return;
    out.resize(start);
  }

  const DecimalDigits digits = decimalDigits(value);
  appendFieldOfDigits(out, pattern, DoubleDigits(digits));
}

}  // namespace

Pattern::Pattern(std::string_view text) : text_(text), field_(findField(text)) {}

void appendPattern(std::string& out, const Pattern& pattern, double value) {
  appendPatternThrough(out, pattern, value, true);
}

void appendPattern(std::string& out, std::string_view pattern, double value) {
  appendPatternThrough(out, Pattern(pattern), value, true);
}

void appendPattern(std::string& out, const Pattern& pattern, const TrueValue& magnitude,
                   bool negative) {
  // A value that fits takes the field's place in a copy of the pattern.
  const Field& field = pattern.field();
  const std::optional<std::int64_t> units = roundedWhole(magnitude, field.decimals);
  if (units && *units >= 0) {
    const std::size_t start = out.size();
    out.append(pattern.text());
    const auto whole = static_cast<std::uint64_t>(*units);
    if (writeUnits(field, negative, whole, out.data() + start + field.begin)) return;
    out.resize(start);
  }
  appendFieldOfDigits(out, pattern, TrueDigits(magnitude, negative));
}

void appendPattern(std::string& out, const Pattern& pattern, const Decimal& value) {
  appendFieldOfDigits(out, pattern, ExactDigits(value));
}

std::string formatPattern(std::string_view pattern, double value) {
  std::string result;
  appendPattern(result, pattern, value);
  return result;
}

std::string formatPatternByDigits(std::string_view pattern, double value) {
  std::string result;
  appendPatternThrough(result, Pattern(pattern), value, false);
  return result;
}

}  // namespace brasswick
