// A common logarithm in the signed-characteristic and the tabular notation:
// "-1. .69897 OR (9) .69897".
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace brasswick {

// The pieces of the two notations as they are written: the signed
// characteristic ("-1. "), the mantissa (".69897") and the tabular
// characteristic ("(9) ").
struct LogarithmText {
  std::string characteristic;
  std::string mantissa;
  std::string tabular;
};
LogarithmText logarithmText(double logarithm, std::string_view fractionPattern);

// The characteristic and the mantissa, " OR ", the tabular characteristic and
// the mantissa again, on the current line.
void showLogarithm(Console& console, double logarithm, std::string_view fractionPattern);

}  // namespace brasswick
