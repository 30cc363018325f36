// The values that live for the whole run, and the dialogue routines that
// every activity shares.
#pragma once

#include <string>

#include "console/console.h"
#include "numeric/arithmetic.h"

namespace brasswick {

struct TrigConstants {
  double pi = kPi;
  double log10e = 0.4342944819032518;
  double degreesPerRadian = 0;  // 180 / pi, set at start
};

TrigConstants makeTrigConstants();

struct CalculatorState {
  double menuChoice = 1;
  double angleDegrees = 30;
  double angleMinutes = 0;
  double decimalPlaces = 5;
  std::string fractionPattern = ".#####";
};

// What an activity works with.
struct Calculator {
  Console& console;
  TrigConstants trig;
  CalculatorState state;
};

// Empties the type-ahead, shows " [<value> ] ? " and reads a line; an empty
// field keeps `value`, anything else is read as a number (an error there
// stops the program).
void enterNumber(Console& console, double& value);

// The same prompt and line, whose field is returned as typed (empty when
// nothing was typed), for an entry that reads it in its own way. A field
// that `refuse` rejects gets "Redo from start", as a line that does not fit.
std::string enterField(Console& console, double value,
                       bool (*refuse)(std::string_view text) = nullptr);

// "PRESS ENTER TO CONTINUE ? " and a line that is thrown away.
void waitForEnter(Console& console);

}  // namespace brasswick
