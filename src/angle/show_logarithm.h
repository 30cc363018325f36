// A common logarithm in the signed-characteristic and the tabular notation:
// "-1. .69897 OR (9) .69897".
#pragma once

#include <string_view>

#include "console/console.h"

namespace brasswick {

void showLogarithm(Console& console, double logarithm, std::string_view fractionPattern);

}  // namespace brasswick
