// A common logarithm in the signed-characteristic and the tabular notation:
// "-1. .69897 OR (9) .69897".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "numeric/correct_rounding.h"
#include "numeric/pattern.h"

namespace brasswick {

// Appends the text of the logarithm's mantissa (".69897"), its true value
// correctly rounded to the places of `fractionPattern`, to `out` and
// returns the characteristic that it is added to, negative below 0. A
// mantissa that rounds up to 1 at the places shown has carried into the
// characteristic.
std::int64_t appendMantissa(std::string& out, const TrueValue& logarithm,
                            const Pattern& fractionPattern);

// The characteristic in the two notations, as they are written: signed
// ("-1. ") and tabular ("(9) ").
void appendSignedCharacteristic(std::string& out, std::int64_t characteristic);
void appendTabularCharacteristic(std::string& out, std::int64_t characteristic);

// The characteristic and the mantissa, " OR ", the tabular characteristic and
// the mantissa again, on the current line.
void showLogarithm(Console& console, const TrueValue& logarithm, std::string_view fractionPattern);

}  // namespace brasswick
