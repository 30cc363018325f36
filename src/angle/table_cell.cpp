/*
 * Writes one table cell at the end of the caller's string, testing the approximation for infinity
 * before any digits are rounded.
 */
#include "angle/table_cell.h"

#include <cmath>

#include "angle/show_logarithm.h"

namespace brasswick {

void appendInfinity(std::string& out, bool negative, std::string_view infinity) {
  if (negative) out += '-';
  out += infinity;
}

void appendTableCell(std::string& out, const Pattern& pattern, const TrueValue& natural,
                     bool negative, std::string_view infinity) {
  if (std::isinf(natural.approximation)) {
    appendInfinity(out, negative, infinity);
    return;
  }
  appendPattern(out, pattern, natural, negative);
}

void appendTabularCell(std::string& out, const TrueValue& logarithm, const Pattern& fraction,
                       std::string_view infinity) {
  if (std::isinf(logarithm.approximation)) {
    appendInfinity(out, logarithm.approximation < 0, infinity);
    return;
  }
  std::string mantissa;
  // The mantissa is made first, in its own string, because rounding may carry into the
  // characteristic that is printed before it.
  const std::int64_t characteristic = appendMantissa(mantissa, logarithm, fraction);
  std::string tabular;
  appendTabularCharacteristic(tabular, characteristic);  // "(9) "
  // Drops the brackets and the blank: "(9) " has 4 characters, so 1 is copied from index 1; "(10)
  // " gives 2.
  out.append(tabular, 1, tabular.size() - 3);
  out += mantissa;
}

}  // namespace brasswick
