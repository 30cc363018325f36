// The values that live for the whole run, and what an activity works with.
#pragma once

#include <string>

#include "console/console.h"
#include "numeric/decimal.h"

namespace brasswick {

struct CalculatorState {
  double menuChoice = 1;
  // The angle's degrees and minutes as the prompts show them, and exactly
  // as they were typed: the page is computed from these.
  double angleDegrees = 30;
  double angleMinutes = 0;
  Decimal typedDegrees = decimalOf(30);
  Decimal typedMinutes;
  double decimalPlaces = 5;
  std::string fractionPattern = ".#####";
};

// What an activity works with.
struct Calculator {
  Console& console;
  CalculatorState state;
};

}  // namespace brasswick
