// The two text forms of a number: the free-form text of a double, and the
// reading of typed text as a double. Both start from the same decimal digits.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/decimal.h"

namespace brasswick {

// |value| = 0.d1d2...dn * 10^pointPosition, with d1...dn = text().
struct DecimalDigits {
  char sign = ' ';  // '-' for a negative non-zero value, else ' '
  std::array<char, 16> digits{};
  int count = 1;          // 1 to 16; no trailing zeros; "0" for zero
  int pointPosition = 0;  // 0 for zero

  std::string_view text() const { return {digits.data(), static_cast<std::size_t>(count)}; }
};

// The value rounded to 16 significant digits, computed in 64-bit fixed point.
// Never given an infinity or a NaN.
DecimalDigits decimalDigits(double value);

// The sign character and the number text: " 5", "-2", " .1", " 1D+16".
std::string formatFree(double value);

struct ParsedNumber {
  double value = 0;
  std::size_t next = 0;  // first character not taken
  // The number exactly as typed, every digit kept, for a computation that
  // must not lose the digits a double drops; `value` itself for a radix
  // number.
  Decimal decimal;
};

// The whole text as one number that has its digits: in its mantissa,
// after an exponent mark and after a radix mark ("&H1F", "&O17", "&17"), so
// that "-", ".", "+" and "1e" are none. Nothing for text that is not one
// such number (blanks around it are the caller's to trim). Raises what
// parseNumber raises.
std::optional<ParsedNumber> parseWholeNumber(std::string_view text);

// Reads one number from text[start...]. Text without a number gives 0.
// Raises "Overflow" for a number beyond the double range and "Type mismatch"
// for a type mark that does not fit its number.
ParsedNumber parseNumber(std::string_view text, std::size_t start = 0);

}  // namespace brasswick
