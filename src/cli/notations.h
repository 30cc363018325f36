// The notations a function value is given in on the command line: the
// dialogue's three, the plain common logarithm of comma-separated tables,
// and the two forms the page writes its logarithms in.
#pragma once

#include <optional>
#include <string_view>

#include "inverse/number_entry.h"
#include "inverse/true_angles.h"
#include "numeric/decimal.h"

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
  Decimal written = {};  // the same, every digit kept; the sign of an infinity
  bool infinite = false;
  ExactValue exact = {};  // the natural value or the logarithm it stands for
};

// A value as the page writes a logarithm, "-1. .69897" (log) or "(9) .69897"
// (tabular), is read in that notation; its characteristic may carry the mark
// of a field too narrow, "(%-1) .27963". Any other text is a number in
// `given`, natural when no notation is given: also one marked "%" as too
// wide ("%114591.55903", "% 5729.57795D+11"), and "inf", "-inf", "∞" and
// "-∞". A page form in another notation than the one given is a UsageError.
NotatedValue readNotatedValue(std::string_view text, std::optional<ValueNotation> given);

// The entry the inverse path takes: the number as written and its natural
// value, in extended precision: a logarithm beyond the double range still
// has its angle.
InverseEntry inverseEntryFor(const NotatedValue& value);

}  // namespace brasswick
