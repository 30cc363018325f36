// Numeric patterns: one double written through a pattern of a literal
// prefix, one field of "#" positions with an optional point and decimals,
// and a literal suffix. A number too wide for its field is marked with "%".
#pragma once

#include <string>
#include <string_view>

namespace brasswick {

// A pattern without a field, an empty pattern, or a field of 25 characters or
// more raises "Illegal function call".
std::string formatPattern(std::string_view pattern, double value);

// The same text, always made from the 16 significant digits of
// decimalDigits. formatPattern takes a shorter way for most values that fit
// their field; this is what it must agree with.
std::string formatPatternByDigits(std::string_view pattern, double value);

}  // namespace brasswick
