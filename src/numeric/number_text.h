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

// Typed text read as a number, or the error that reading it finds given as
// a value, for a caller that answers the error instead of stopping on it.
struct NumberReading {
  ParsedNumber number;    // when there is no error
  int error = 0;          // kOverflow, kTypeMismatch, or 0 for a number read
  std::string_view step;  // the step that found the error
};

// Reads one number from text[start...]. Text without a number gives 0. A
// number beyond the double range gives "Overflow", a type mark that does not
// fit its number "Type mismatch".
NumberReading readNumberText(std::string_view text, std::size_t start = 0);

// The whole text as one number that has its digits: in its mantissa,
// after an exponent mark and after a radix mark ("&H1F", "&O17", "&17"), so
// that "-", ".", "+" and "1e" are none. Nothing for text that is not one
// such number (blanks around it are the caller's to trim).
std::optional<NumberReading> readWholeNumberText(std::string_view text);

// The reading's number; its error is raised in the current section.
ParsedNumber numberOrRaise(const NumberReading& reading);

// readNumberText and readWholeNumberText, raising their errors.
ParsedNumber parseNumber(std::string_view text, std::size_t start = 0);
std::optional<ParsedNumber> parseWholeNumber(std::string_view text);

}  // namespace brasswick
