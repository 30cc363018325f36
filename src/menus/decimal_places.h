// Menu choice 3: the number of decimal places of every result, 5 to 11.
#pragma once

#include "dialogue/calculator.h"
#include "dialogue/fraction_pattern.h"

namespace brasswick {

// Asks until a value from 5 to 11 is entered, then rebuilds fractionPattern:
// "." and one "#" per whole decimal place.
void setDecimalPlaces(Calculator& calculator);

}  // namespace brasswick
