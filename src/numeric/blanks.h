// The three kinds of blank in typed text. Each rule holds in its own place,
// so each has its own name.
#pragma once

namespace brasswick {

// Skipped before a number and around the fields of a line: space, tab, line
// feed.
constexpr bool isBlankBetween(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Passed over inside a decimal number, wherever it stands ("1 000" is 1000):
// the blanks between, and the carriage return.
constexpr bool isBlankInNumber(char c) { return isBlankBetween(c) || c == '\r'; }

// Dropped from the end of a text field: the space alone.
constexpr bool isTrailingBlank(char c) { return c == ' '; }

}  // namespace brasswick
