// The notations a function value is given in on the command line: the
// dialogue's three, the plain common logarithm of comma-separated tables,
// and the two forms the page writes its logarithms in.
#pragma once

#include <optional>
#include <string_view>

#include "inverse/number_entry.h"

namespace brasswick {

enum class ValueNotation {
  kNatural,  // 0.5
  kLog,      // signed characteristic, positive mantissa: -1.69897
  kTabular,  // characteristic + 10: 9.69897
  kLog10,    // the common logarithm itself: -0.30103
};

// "natural", "log", "tabular" or "log10"; anything else is a UsageError.
ValueNotation readNotation(std::string_view name);
std::string_view notationName(ValueNotation notation);

struct NotatedValue {
  double number = 0;  // as written, in its notation
  ValueNotation notation = ValueNotation::kNatural;
};

// A value as the page writes a logarithm, "-1. .69897" (log) or "(9) .69897"
// (tabular), is read in that notation; any other text is a number in
// `given`, natural when no notation is given. A page form in another
// notation than the one given is a UsageError.
NotatedValue readNotatedValue(std::string_view text, std::optional<ValueNotation> given);

// The entry the inverse path takes: the number as written and its natural
// value, in extended precision: a logarithm beyond the double range still
// has its angle.
InverseEntry inverseEntryFor(NotatedValue value);

}  // namespace brasswick
