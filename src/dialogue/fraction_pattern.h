// The pattern of the decimals every result is written with.
#pragma once

#include <string>

namespace brasswick {

// "." and one "#" per whole decimal place: ".#####" for 5.
std::string fractionPatternFor(double decimalPlaces);

}  // namespace brasswick
