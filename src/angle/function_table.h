// Menu choice 1: an angle in degrees and minutes in, the page of its seven
// functions out.
#pragma once

#include "angle/arc_minutes.h"
#include "dialogue/calculator.h"
#include "dialogue/trig_functions.h"

namespace brasswick {

// A function's value at an angle, from the exact reduction of the angle in
// long double. The natural value is positive (the page's functions are taken
// of the angle reduced to the first quadrant, the haversine of it reduced to
// 0..180 degrees) and may lie beyond the double range; the logarithm is
// taken of it in long double, never of a value rounded to a double first.
struct FunctionValue {
  long double natural;
  double logarithm;  // common logarithm of `natural`
};
FunctionValue pageFunctionValue(TrigFunction function, const QuadrantValues& values);

// The page of pageAngle(degrees, minutes) from "ANGLE =" to the empty line
// after the cosine's rows, on the current screen: no clearing and no pause.
// The heading shows the angle the values are of; a huge one is shown as
// typed, not reduced. No angle stops the page with a fault.
void showFunctionPage(Calculator& calculator, long double degrees, long double minutes);

// Asks for the angle, clears the screen, shows the page, pauses for Enter and
// clears the screen.
void showFunctionTable(Calculator& calculator);

}  // namespace brasswick
