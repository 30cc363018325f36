/*
 * Counts whole places upwards, so 2.7 gives ".##" and 0 gives ".".
 */
#include "dialogue/fraction_pattern.h"

namespace brasswick {

std::string fractionPatternFor(double decimalPlaces) {
  std::string pattern(1, '.');
  for (double counter = 1; counter <= decimalPlaces; counter += 1) pattern += '#';
  return pattern;
}

}  // namespace brasswick
