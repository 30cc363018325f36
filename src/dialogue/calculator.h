// The values that live for the whole run, and what an activity works with.
#pragma once

#include <string>

#include "console/console.h"

namespace brasswick {

struct CalculatorState {
  double menuChoice = 1;
  // The angle's degrees and minutes as the prompts show them, and as they
  // were typed, to the 18 digits a long double keeps: the page is computed
  // from these.
  double angleDegrees = 30;
  double angleMinutes = 0;
  long double typedDegrees = 30;
  long double typedMinutes = 0;
  double decimalPlaces = 5;
  std::string fractionPattern = ".#####";
};

// What an activity works with.
struct Calculator {
  Console& console;
  CalculatorState state;
};

}  // namespace brasswick
