// Numeric patterns: one double written through a pattern of a literal
// prefix, one field of "#" positions with an optional point and decimals,
// and a literal suffix. A number too wide for its field is marked with "%".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "numeric/correct_rounding.h"
#include "numeric/decimal.h"

namespace brasswick {

// A pattern taken apart once, for writing many values through it. It refers
// to the text it was made from, which must outlive it.
class Pattern {
 public:
  // Where the numeric field lies in the text and what it holds.
  struct Field {
    std::size_t begin = 0;  // first character of the field
    std::size_t end = 0;    // first character of the suffix
    int positions = 0;      // "#" before the point
    bool hasPoint = false;
    int decimals = 0;  // "#" after the point
  };

  // A pattern without a field, an empty pattern, or a field of 25 characters
  // or more raises "Illegal function call".
  explicit Pattern(std::string_view text);

  std::string_view text() const { return text_; }
  const Field& field() const { return field_; }

 private:
  std::string_view text_;
  Field field_;
};

// The value written through the pattern, appended to `out`.
void appendPattern(std::string& out, const Pattern& pattern, double value);
void appendPattern(std::string& out, std::string_view pattern, double value);

std::string formatPattern(std::string_view pattern, double value);

// The true value of a computed number written through the pattern, every
// digit correctly rounded (halves up): its magnitude, and whether it is
// negative. Any finite magnitude, also one beyond the double range.
void appendPattern(std::string& out, const Pattern& pattern, const TrueValue& magnitude,
                   bool negative = false);

// A decimal held exactly, written through the pattern: its halves round up.
void appendPattern(std::string& out, const Pattern& pattern, const Decimal& value);

// The same text, always made from the 16 significant digits of
// decimalDigits. formatPattern and appendPattern take a shorter way for most
// values that fit their field; this is what they must agree with.
std::string formatPatternByDigits(std::string_view pattern, double value);

}  // namespace brasswick
