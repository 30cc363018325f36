// Menu choice 3: the number of decimal places of every result, 5 to 11.
#pragma once

#include <string>

#include "dialogue/calculator.h"

namespace brasswick {

// "." and one "#" per whole decimal place: ".#####" for 5.
std::string fractionPatternFor(double decimalPlaces);

// Asks until a value from 5 to 11 is entered, then rebuilds fractionPattern:
// "." and one "#" per whole decimal place.
void setDecimalPlaces(Calculator& calculator);

}  // namespace brasswick
